// The application object of Pictavo.dll, one per loaded library.
#pragma once

#include "platform/app.h"

class CPictavoApp : public CWinApp {
 public:
  CPictavoApp();
};

CPictavoApp& PictavoApp();
