// The application object of Kelvrin.dll, created when the library is loaded. It keeps nothing of its own: its
// name and settings file are set at every call.
#include "mech/kelvrin_app.h"

#include "foundation/module_app.h"
#include "hostapi/math_errors.h"

namespace {
CFerrodynApp theApp;
ModuleLifetime lifetime(theApp);
}  // namespace

CFerrodynApp& FerrodynApp() { return theApp; }

CFerrodynApp::CFerrodynApp() : CWinApp("Kelvrin") {}

BOOL CFerrodynApp::InitInstance() {
  // The library's math functions yield 0.0 on a domain or range error, without a message.
  InstallMathErrorHandler();
  return CWinApp::InitInstance();
}
