// What the commands of Dimvor share, and what the library keeps from the moment it is loaded.
#include "drafting/dimvor/dimvor_state.h"

#include <dlfcn.h>

#include <cstring>

#include "platform/dialog/window_functions.h"

namespace dimvor {
namespace {

// Takes the module instance (the address the library is loaded at) and the window that has the focus when the
// library is loaded.
struct LoadTime {
  LoadTime() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&State), &info) != 0) {
      State().moduleInstance = static_cast<HINSTANCE>(info.dli_fbase);
    }
    State().parentWindow = GetFocus();
  }
};
const LoadTime g_loadTime;

}  // namespace

LibraryState& State() {
  static LibraryState state;
  return state;
}

void ClearInfo() { std::memset(State().info, 0, sizeof State().info); }

}  // namespace dimvor
