// The application object of Pictavo.dll, created when the library is loaded.
#include "exchange/pictavo/pictavo_app.h"

#include "foundation/module_app.h"

namespace {
CPictavoApp theApp;
ModuleLifetime lifetime(theApp);
}  // namespace

CPictavoApp& PictavoApp() { return theApp; }

CPictavoApp::CPictavoApp() : CWinApp("Pictavo") {}
