// The application object of Strevo.dll, created when the library is loaded.
#include "metal/strevo_app.h"

#include "foundation/module_app.h"
#include "hostapi/math_errors.h"
#include "platform/heap.h"

namespace {
CStrevoApp theApp;
ModuleLifetime lifetime(theApp);
}  // namespace

CStrevoApp& StrevoApp() { return theApp; }

CStrevoApp::CStrevoApp() : CWinApp("Strevo") {}

BOOL CStrevoApp::InitInstance() {
  // Object linking and the hosting of outside controls need no set-up on this platform; the library's math
  // functions yield 0.0 on a domain or range error.
  InstallMathErrorHandler();
  return CWinApp::InitInstance();
}

int CStrevoApp::ExitInstance() {
  CWinApp::ExitInstance();
  _heapmin();
  return 0;
}
