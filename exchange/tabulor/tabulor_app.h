// The application object of Tabulor.dll, one per loaded library. The library needs OLE: when it cannot be started
// the library says so once and every call does nothing.
#pragma once

#include "platform/app.h"

class CTabulorApp : public CWinApp {
 public:
  CTabulorApp();
  BOOL InitInstance() override;

  bool oleReady = false;
};

CTabulorApp& TabulorApp();
