// The library's application object and its load and unload.
#include "foundation/module_app.h"

#include <dlfcn.h>

#include <string>

#include "hostapi/binding.h"
#include "platform/held_while_working.h"
#include "platform/paths.h"

namespace {
CWinApp* g_moduleApp = nullptr;

// The framework names a library's help file after the library: its path with the extension "hlp", or "chm" for
// an application that enabled HTML help.
std::string HelpFileOfThisModule(bool htmlHelp) {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ModuleApp), &info) == 0 || info.dli_fname == nullptr) return {};
  std::string path = qv::ToWindowsPath(info.dli_fname);
  const std::size_t dot = path.find_last_of(".\\");
  if (dot != std::string::npos && path[dot] == '.') path.erase(dot);
  return path + (htmlHelp ? ".chm" : ".hlp");
}
// Before the host waits for the user, the library lets go of what others would wait on meanwhile.
void LetGoBeforeHostWaits(int32_t code) { qv::LetGoBeforeAsking("host function " + std::to_string(code)); }

}  // namespace

CWinApp* ModuleApp() { return g_moduleApp; }
void SetModuleApp(CWinApp* app) { g_moduleApp = app; }

ModuleLifetime::ModuleLifetime(CWinApp& app) : app_(app) {
  SetModuleApp(&app);
  SetBeforeUserWaitsHandler(&LetGoBeforeHostWaits);
  app.helpFilePath = HelpFileOfThisModule(app.HtmlHelpEnabled());
  AfxModuleScope scope(&app);
  app.InitInstance();
}

ModuleLifetime::~ModuleLifetime() {
  AfxModuleScope scope(&app_);
  app_.ExitInstance();
}
