// The application object of Ruvarodazizoru.dll, created when the library is loaded.
#include "componentdb/ruvarodazizoru_app.h"

#include "foundation/module_app.h"
#include "hostapi/math_errors.h"
#include "platform/heap.h"

namespace {
CRuvarodazizoruApp theApp;
ModuleLifetime lifetime(theApp);
}  // namespace

CRuvarodazizoruApp& RuvarodazizoruApp() { return theApp; }

CRuvarodazizoruApp::CRuvarodazizoruApp() : CWinApp("Ruvarodazizoru") {}

BOOL CRuvarodazizoruApp::InitInstance() {
  // The hosting of the outside toolbar needs no set-up on this platform; the library's math functions yield 0.0
  // on a domain or range error.
  InstallMathErrorHandler();
  return CWinApp::InitInstance();
}

int CRuvarodazizoruApp::ExitInstance() {
  CWinApp::ExitInstance();
  _heapmin();
  return 0;
}
