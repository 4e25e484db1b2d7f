// Effective unixODBC files for a work folder: data-source paths and driver files resolved, environment set.
#include "testhost/odbc_setup.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/codepage.h"
#include "platform/file_replace.h"
#include "platform/new_file_beside.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "testhost/file_bytes.h"

#ifndef QV_SQLITE_ODBC_DRIVER
#define QV_SQLITE_ODBC_DRIVER ""
#endif

namespace qv {
namespace fs = std::filesystem;

namespace {

constexpr const char* kShippedDataSources = "C:\\QUORVIS\\odbc\\odbc.ini";
constexpr const char* kShippedDrivers = "C:\\QUORVIS\\odbc\\odbcinst.ini";

// The effective text of one settings file for unixODBC (plain LF lines, UTF-8 paths), each value passed through
// `resolve`.
template <class Resolve>
std::string EffectiveText(const std::string& shipped, Resolve resolve) {
  std::string text;
  for (const std::string& section : ProfileSections(shipped)) {
    text += "[" + AnsiToUtf8(section) + "]\n";
    for (const std::string& key : ProfileKeys(shipped, section)) {
      text += AnsiToUtf8(key) + "=" + resolve(section, key, ReadProfileString(shipped, section, key, "")) + "\n";
    }
  }
  return text;
}

// Whether the data source's driver is SQLite's, which keeps the tables in the file "Database" names; any other
// driver's "Database" is a name its server knows. The driver is named by a section of the drivers' file or by its
// own file.
bool KeepsTablesInAFile(const std::string& dataSource) {
  std::string driver = ReadProfileString(kShippedDataSources, dataSource, "Driver", "");
  const std::string file = ReadProfileString(kShippedDrivers, driver, "Driver", "");
  if (!file.empty()) driver = file;
  for (char& c : driver) c = AnsiToLower(c);
  return driver.find("sqlite") != std::string::npos;
}

// Hosts started at the same moment in one folder write the same files, and each reads them back through
// unixODBC: a file is put in place whole (the old one or the new one is read, never a part), and one that holds
// the text already is left as it is.
void PutEffective(const fs::path& target, const std::string& text) {
  const FileBytes current = ReadFileBytes(target.string());
  if (current.opened && !current.folder && current.bytes == text) {
    // What a host ended while it put the file in place left beside it goes all the same.
    RemoveLeftNewFiles(target.string());
    return;
  }
  ReplaceFileAtPath(target.string(), text);
}

}  // namespace

void ConfigureOdbcSources(const std::string& workFolder) {
  std::error_code error;
  const fs::path folder = fs::path(workFolder) / ".odbc";
  fs::create_directories(folder, error);
  const fs::path driverFolder = fs::path(QV_SQLITE_ODBC_DRIVER).parent_path();

  const auto drivers = [&](const std::string&, const std::string& key, const std::string& value) {
    const bool driverFile = AnsiEqualNoCase(key, "Driver") || AnsiEqualNoCase(key, "Setup");
    if (driverFile && value.find('/') == std::string::npos && !driverFolder.empty()) {
      return (driverFolder / value).string();
    }
    return AnsiToUtf8(value);
  };
  const auto dataSources = [](const std::string& section, const std::string& key, const std::string& value) {
    const bool file = AnsiEqualNoCase(key, "Database") && KeepsTablesInAFile(section);
    return file ? MapToFileSystem(value) : AnsiToUtf8(value);
  };
  PutEffective(folder / "odbcinst.ini", EffectiveText(kShippedDrivers, drivers));
  PutEffective(folder / "odbc.ini", EffectiveText(kShippedDataSources, dataSources));
  setenv("ODBCSYSINI", folder.c_str(), 1);
  setenv("ODBCINI", (folder / "odbc.ini").c_str(), 1);
}

}  // namespace qv
