// A fresh temporary folder mounted as drive "C:\", which is also the work folder, for tests of settings files.
#pragma once

#include <filesystem>
#include <string>

#include "platform/paths.h"
#include "tests/support/temp_folder.h"

namespace qv::test {

// Mounts on construction; the folder goes with the object, the mount stays until the next test mounts its own.
class TempDrive {
 public:
  TempDrive() {
    PathConfig config;
    config.mounts = {{"C:\\", root().string()}};
    config.workFolder = "C:\\";
    ConfigurePaths(config);
  }

  // Where "C:\" lies.
  const std::filesystem::path& root() const { return folder_.path(); }

  // The file at `relative` below "C:\" ("plugins/Strevo.ini"), with exactly these bytes.
  void Write(const std::string& relative, const std::string& bytes) const { WriteBytes(root() / relative, bytes); }

 private:
  TempFolder folder_;
};

}  // namespace qv::test
