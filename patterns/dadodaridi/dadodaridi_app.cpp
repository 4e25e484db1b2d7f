// The application object of Dadodaridi.dll, created when the library is loaded.
#include "patterns/dadodaridi/dadodaridi_app.h"

#include "foundation/module_app.h"
#include "hostapi/math_errors.h"

namespace {
CDadodaridiApp theApp;
ModuleLifetime lifetime(theApp);
}  // namespace

CDadodaridiApp& DadodaridiApp() { return theApp; }

// The library's help is HTML help: its help file is the library's path with "chm".
CDadodaridiApp::CDadodaridiApp() : CWinApp("Dadodaridi") { EnableHtmlHelp(); }

BOOL CDadodaridiApp::InitInstance() {
  // The (empty) class factories need no registration on this platform; the library's math functions yield 0.0
  // on a domain or range error.
  InstallMathErrorHandler();
  return CWinApp::InitInstance();
}
