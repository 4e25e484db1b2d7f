// The application object of Ruvarodazizoru.dll, one per loaded library.
#pragma once

#include "platform/app.h"

class CRuvarodazizoruApp : public CWinApp {
 public:
  CRuvarodazizoruApp();
  BOOL InitInstance() override;
  int ExitInstance() override;
};

CRuvarodazizoruApp& RuvarodazizoruApp();
