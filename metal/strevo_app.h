// The application object of Strevo.dll, one per loaded library.
#pragma once

#include "platform/app.h"

class CStrevoApp : public CWinApp {
 public:
  CStrevoApp();
  BOOL InitInstance() override;
  int ExitInstance() override;
};

CStrevoApp& StrevoApp();
