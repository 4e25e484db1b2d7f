// The application object of Dadodaridi.dll, one per loaded library.
#pragma once

#include "platform/app.h"

class CDadodaridiApp : public CWinApp {
 public:
  CDadodaridiApp();
  BOOL InitInstance() override;
};

CDadodaridiApp& DadodaridiApp();
