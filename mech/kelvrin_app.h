// The application object of Kelvrin.dll, one per loaded library.
#pragma once

#include "platform/app.h"

class CFerrodynApp : public CWinApp {
 public:
  CFerrodynApp();
  BOOL InitInstance() override;
};

CFerrodynApp& FerrodynApp();
