// Application objects: their registry, the module-state switch and the profile helpers.
#include "platform/app.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/help.h"
#include "platform/profile.h"

namespace {

// Registered application objects in the order they were made.
std::vector<CWinApp*>& Registered() {
  // A function-local static is built on first use. An application object constructed during any
  // library's static initialisation can therefore register without depending on the order in which
  // translation units start.
  static std::vector<CWinApp*> apps;
  return apps;
}

// The current module of each active AfxModuleScope, innermost last.
std::vector<CWinApp*>& Scopes() {
  static std::vector<CWinApp*> scopes;
  return scopes;
}

}  // namespace

// appName is copied from moduleName, which works only because moduleName is declared first. A null
// name gives both an empty string.
CWinApp::CWinApp(const char* name) : moduleName(name ? name : ""), appName(moduleName) {
  Registered().push_back(this);
}

CWinApp::~CWinApp() {
  auto& apps = Registered();
  apps.erase(std::remove(apps.begin(), apps.end(), this), apps.end());
  // A scope that outlives its application must not hand out a dead object.
  for (CWinApp*& app : Scopes()) {
    // The entry is set to null rather than erased, so that each scope's destructor still pops
    // exactly its own entry.
    if (app == this) app = nullptr;
  }
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

std::string CWinApp::GetProfileString(const char* section, const char* key, const char* def) {
  const std::string fallback = def ? def : "";
  if (profileName.empty() || section == nullptr || key == nullptr) return fallback;
  return qv::ReadProfileString(profileName, section, key, fallback);
}

int CWinApp::GetProfileInt(const char* section, const char* key, int def) {
  if (profileName.empty()) return def;
  return static_cast<int>(GetPrivateProfileIntA(section, key, def, profileName.c_str()));
}

BOOL CWinApp::WriteProfileString(const char* section, const char* key, const char* value) {
  if (profileName.empty()) return FALSE;
  return WritePrivateProfileStringA(section, key, value, profileName.c_str());
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* key, int value) {
  return WriteProfileString(section, key, std::to_string(value).c_str());
}

void CWinApp::EnableHtmlHelp() {
  htmlHelp_ = true;
  constexpr std::string_view kWindowsHelp = ".hlp";
  // The suffix check is case-sensitive: "app.hlp" becomes "app.chm", while "APP.HLP" and a path
  // without ".hlp" stay as they are.
  if (helpFilePath.size() >= kWindowsHelp.size() &&
      helpFilePath.compare(helpFilePath.size() - kWindowsHelp.size(), kWindowsHelp.size(), kWindowsHelp) == 0) {
    helpFilePath.replace(helpFilePath.size() - kWindowsHelp.size(), kWindowsHelp.size(), ".chm");
  }
}

void CWinApp::HtmlHelp(uintptr_t data, UINT command) { HtmlHelpA(nullptr, helpFilePath.c_str(), command, data); }

CWinApp* AfxGetApp() {
  // The innermost scope wins even when it holds null, so no registered application is consulted
  // while such a scope is active.
  if (!Scopes().empty()) return Scopes().back();
  return Registered().empty() ? nullptr : Registered().back();
}

AfxModuleScope::AfxModuleScope(CWinApp* app) { Scopes().push_back(app); }

AfxModuleScope::~AfxModuleScope() { Scopes().pop_back(); }
