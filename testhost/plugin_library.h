// One plug-in library loaded by the stand-in host: its module, its entry and the path it knows itself by.
#pragma once

#include <string>

#include "hostapi/host_callback.h"
#include "platform/win_types.h"
#include "testhost/test_host.h"

namespace qv {

struct TestHost::Library {
  std::string windowsPath;  // the library's own path as it is handed to it ("C:\QUORVIS\Strevo.dll")
  HMODULE module = nullptr;
  EntryFunction entry = nullptr;

  Library() = default;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  // Tells the library it is released (request 7), then unloads it.
  ~Library();
};

}  // namespace qv
