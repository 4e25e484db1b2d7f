// A virtual drive in a temporary folder: "C:\QUORVIS" is the work folder, "C:\WINDOWS" the Windows folder.
#pragma once

#include <filesystem>

#include "platform/paths.h"
#include "tests/support/temp_folder.h"

namespace qv::test {

class WindowsDrive {
 public:
  WindowsDrive() {
    std::filesystem::create_directories(work());
    std::filesystem::create_directories(drive() / "WINDOWS");
    PathConfig config;
    config.mounts = {{"C:\\", drive().string()}, {"C:\\QUORVIS", work().string()}};
    config.workFolder = "C:\\QUORVIS";
    config.windowsFolder = "C:\\WINDOWS";
    ConfigurePaths(config);
  }

  // Where C:\ lies, and where C:\QUORVIS lies (outside C:\, so that only the mount leads there).
  std::filesystem::path drive() const { return folder_.path() / "c"; }
  std::filesystem::path work() const { return folder_.path() / "quorvis"; }

 private:
  TempFolder folder_;
};

}  // namespace qv::test
