// The application object of Gradivo.dll, created when the library is loaded.
#include "stairs/gradivo_app.h"

#include "foundation/module_app.h"

namespace {
CGradivoApp theApp;
ModuleLifetime lifetime(theApp);
}  // namespace

CGradivoApp& GradivoApp() { return theApp; }

CGradivoApp::CGradivoApp() : CWinApp("Gradivo") {}
