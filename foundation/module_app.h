// The application object of the library this code is linked into, and its life from load to unload.
#pragma once

#include "platform/app.h"

// Each library links the foundation statically, so this names the object of the library at hand, whatever
// module state is current.
CWinApp* ModuleApp();
void SetModuleApp(CWinApp* app);

// Runs the application object's InitInstance when the library is loaded and its ExitInstance when the library
// is unloaded, as the framework does for a library on the host's platform. From the load on, the library lets go of
// what it holds before each host function that waits for the user (platform/held_while_working.h). Define one, right after the
// application object, in the library's own source.
class ModuleLifetime {
 public:
  explicit ModuleLifetime(CWinApp& app);
  ~ModuleLifetime();
  ModuleLifetime(const ModuleLifetime&) = delete;
  ModuleLifetime& operator=(const ModuleLifetime&) = delete;

 private:
  CWinApp& app_;
};
