// The application object of a plug-in library, in the manner of MFC, and the switch of the current module.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win_types.h"

// One per plug-in library, usually a static object of the library. Construction registers it with the platform,
// destruction unregisters it. The profile helpers read and write the file named by profileName (a Windows path
// as GetPrivateProfileStringA takes it; a bare name lies in the Windows folder); while profileName is empty
// reads yield their default and writes fail.
class QV_PLATFORM_API CWinApp {
 public:
  explicit CWinApp(const char* appName = nullptr);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  virtual BOOL InitInstance();
  virtual int ExitInstance();
  // Takes the next message of the thread's queue, translates and dispatches it (platform/message_queue.h);
  // FALSE when it was WM_QUIT.
  virtual BOOL PumpMessage();

  // The value of a key (a null section or key gives def); def null reads as "".
  std::string GetProfileString(const char* section, const char* key, const char* def = nullptr);
  int GetProfileInt(const char* section, const char* key, int def);
  // key null deletes the section, value null deletes the key, as WritePrivateProfileStringA.
  BOOL WriteProfileString(const char* section, const char* key, const char* value);
  // Writes the number as decimal text.
  BOOL WriteProfileInt(const char* section, const char* key, int value);

  // The application's help is HTML help: its help file becomes the library's path with the extension "chm"
  // (now when a Windows help file ".hlp" is named already, else when the library names it at load), and F1 in
  // its dialogs asks the HTML help viewer.
  void EnableHtmlHelp();
  bool HtmlHelpEnabled() const { return htmlHelp_; }
  // Asks the HTML help viewer for the application's help file with the command and its data.
  void HtmlHelp(uintptr_t data, UINT command = HH_HELP_CONTEXT);

  std::string moduleName;    // the library's name as its object was made ("Pormeda"); the application name may change
  std::string appName;       // caption of the library's message boxes
  std::string profileName;   // the settings file in effect
  std::string helpFilePath;  // the help file (F1 of the dialogs): Windows help, or HTML help once enabled

 private:
  bool htmlHelp_ = false;
};

// The application object of the module whose state is current: the innermost AfxModuleScope's, or with no
// scope active the most recently registered one still alive (null when there is none).
QV_PLATFORM_API CWinApp* AfxGetApp();

// Makes a library's application object current for the length of a scope and restores the previous one after,
// so that a command which makes the host run another library's command gets its own settings back. Scopes nest;
// a null application is allowed (AfxGetApp() then answers null inside the scope).
class QV_PLATFORM_API AfxModuleScope {
 public:
  explicit AfxModuleScope(CWinApp* app);
  ~AfxModuleScope();
  AfxModuleScope(const AfxModuleScope&) = delete;
  AfxModuleScope& operator=(const AfxModuleScope&) = delete;
};
