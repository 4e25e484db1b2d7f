// Effective unixODBC files for a work folder: data-source paths and driver files resolved, environment set.
#include "testhost/odbc_setup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/profile.h"

#ifndef QV_SQLITE_ODBC_DRIVER
#define QV_SQLITE_ODBC_DRIVER ""
#endif

namespace qv {
namespace fs = std::filesystem;

namespace {

constexpr const char* kShippedDataSources = "C:\\QUORVIS\\odbc\\odbc.ini";
constexpr const char* kShippedDrivers = "C:\\QUORVIS\\odbc\\odbcinst.ini";

// Rewrites one settings file for unixODBC (plain LF lines, UTF-8 paths), each value passed through `resolve`.
template <class Resolve>
void WriteEffective(const std::string& shipped, const fs::path& target, Resolve resolve) {
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  for (const std::string& section : ProfileSections(shipped)) {
    out << "[" << AnsiToUtf8(section) << "]\n";
    for (const std::string& key : ProfileKeys(shipped, section)) {
      out << AnsiToUtf8(key) << "=" << resolve(key, ReadProfileString(shipped, section, key, "")) << "\n";
    }
  }
}

}  // namespace

void ConfigureOdbcSources(const std::string& workFolder) {
  std::error_code error;
  const fs::path folder = fs::path(workFolder) / ".odbc";
  fs::create_directories(folder, error);
  const fs::path driverFolder = fs::path(QV_SQLITE_ODBC_DRIVER).parent_path();

  WriteEffective(kShippedDrivers, folder / "odbcinst.ini", [&](const std::string& key, const std::string& value) {
    const bool driverFile = AnsiEqualNoCase(key, "Driver") || AnsiEqualNoCase(key, "Setup");
    if (driverFile && value.find('/') == std::string::npos && !driverFolder.empty()) {
      return (driverFolder / value).string();
    }
    return AnsiToUtf8(value);
  });
  WriteEffective(kShippedDataSources, folder / "odbc.ini", [](const std::string& key, const std::string& value) {
    return AnsiEqualNoCase(key, "Database") ? MapToFileSystem(value) : AnsiToUtf8(value);
  });
  setenv("ODBCSYSINI", folder.c_str(), 1);
  setenv("ODBCINI", (folder / "odbc.ini").c_str(), 1);
}

}  // namespace qv
