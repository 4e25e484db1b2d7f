// The application object of Rurirudova.dll, one per loaded library.
#pragma once

#include "platform/app.h"

class CRurirudovaApp : public CWinApp {
 public:
  CRurirudovaApp();
  BOOL InitInstance() override;
};

CRurirudovaApp& RurirudovaApp();
