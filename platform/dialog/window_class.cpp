// Window classes registered by name.
#include "platform/dialog/window_class.h"

#include <cstdio>
#include <deque>

namespace {

std::deque<qv::WindowClass>& Classes() {
  static std::deque<qv::WindowClass> classes;  // a deque keeps every name where it is
  return classes;
}

}  // namespace

LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
  char name[96];
  std::snprintf(name, sizeof name, "Afx:%x:%lx:%lx:%lx", classStyle,
                static_cast<unsigned long>(reinterpret_cast<uintptr_t>(cursor)),
                static_cast<unsigned long>(reinterpret_cast<uintptr_t>(background)),
                static_cast<unsigned long>(reinterpret_cast<uintptr_t>(icon)));
  if (const qv::WindowClass* known = qv::FindWindowClass(name)) return known->name.c_str();
  Classes().push_back({name, classStyle, cursor, background});
  return Classes().back().name.c_str();
}

namespace qv {

const WindowClass* FindWindowClass(const std::string& name) {
  for (const WindowClass& windowClass : Classes()) {
    if (windowClass.name == name) return &windowClass;
  }
  return nullptr;
}

}  // namespace qv
