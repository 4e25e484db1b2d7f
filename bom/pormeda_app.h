// The application object of Pormeda.dll, one per loaded library.
#pragma once

#include "platform/app.h"

class CPormedaApp : public CWinApp {
 public:
  CPormedaApp();
  BOOL InitInstance() override;
};

CPormedaApp& PormedaApp();
