// A library found by ordinal, with an application object of its own, as the plug-ins and outside libraries have.
#include "platform/app.h"

namespace {

class OrdinalTestApp : public CWinApp {
 public:
  OrdinalTestApp() : CWinApp("OrdinalTest") {}
  BOOL InitInstance() override {
    profileName = "OrdinalTest.ini";
    return TRUE;
  }
};

OrdinalTestApp g_app;

}  // namespace

// Ordinal 1 doubles its argument, ordinal 2 names the application the platform thinks is current.
extern "C" __attribute__((visibility("default"))) int QvOrdinal1(int value) { return 2 * value; }

extern "C" __attribute__((visibility("default"))) const char* QvOrdinal2() {
  const CWinApp* app = AfxGetApp();
  return app ? app->appName.c_str() : "";
}

// The library's own application object, for a scope that selects it.
extern "C" __attribute__((visibility("default"))) CWinApp* ModuleApplication() { return &g_app; }
