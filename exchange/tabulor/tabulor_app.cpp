// The application object of Tabulor.dll, created when the library is loaded.
#include "exchange/tabulor/tabulor_app.h"

#include "exchange/tabulor/tabulor_files.h"
#include "foundation/module_app.h"
#include "platform/message_box.h"
#include "platform/ole_init.h"

namespace {
CTabulorApp theApp;
ModuleLifetime lifetime(theApp);
}  // namespace

CTabulorApp& TabulorApp() { return theApp; }

CTabulorApp::CTabulorApp() : CWinApp("Tabulor") {}

BOOL CTabulorApp::InitInstance() {
  oleReady = AfxOleInit() != FALSE;
  if (!oleReady) {
    AfxModuleScope scope(this);
    AfxMessageBox(tabulor::Text("0", "1"), MB_OK);
    return FALSE;
  }
  return TRUE;
}
