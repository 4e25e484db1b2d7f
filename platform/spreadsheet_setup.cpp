// The spreadsheet stand-in's settings file: which versions resolve and can be created, a running instance, the
// main window and the sheets of a new workbook.
#include <cstdlib>
#include <sstream>

#include "platform/profile.h"
#include "platform/spreadsheet.h"

namespace {

// Every key of the setup file is read from this one section.
constexpr const char* kSection = "Spreadsheet";

// Splits at any one of the separator characters and trims spaces only at both ends of each piece;
// empty or all-space pieces are dropped, so SplitList("a, b,,", ",") gives "a" and "b". The loop
// runs while start equals the size so that a last piece after a trailing separator is still looked
// at; it ends only through the break.
std::vector<std::string> SplitList(const std::string& text, const char* separators) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find_first_of(separators, start);
    std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::size_t first = part.find_first_not_of(' ');
    const std::size_t last = part.find_last_not_of(' ');
    if (first != std::string::npos) parts.push_back(part.substr(first, last - first + 1));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

std::set<int> Versions(const std::string& file, const char* key, const std::set<int>& def) {
  // The "\x01" default tells a missing key from one that is present: missing keeps def, while a
  // key with no versions in it gives an empty set.
  const std::string text = qv::ReadProfileString(file, kSection, key, "\x01");
  if (text == "\x01") return def;
  std::set<int> versions;
  // Commas and spaces both separate; a part that is not a number becomes 0, and repeated versions
  // collapse, so "8, 9 ,8" gives {8, 9}.
  for (const std::string& part : SplitList(text, ", ")) versions.insert(std::atoi(part.c_str()));
  return versions;
}

bool Flag(const std::string& file, const char* key, bool def) {
  // Any nonzero number counts as true; a missing key gives def.
  return GetPrivateProfileIntA(kSection, key, def ? 1 : 0, file.c_str()) != 0;
}

}  // namespace

namespace qv {

const char* SpreadsheetSetupFileName() { return "spreadsheet.ini"; }

SpreadsheetSetup ReadSpreadsheetSetup(const std::string& windowsPath) {
  SpreadsheetSetup setup;
  // Each read passes the field's own initial value as the default, so a key missing from the file
  // leaves that field as SpreadsheetSetup starts it.
  setup.versionFreeResolves = Flag(windowsPath, "VersionFree", setup.versionFreeResolves);
  setup.resolvable = Versions(windowsPath, "Resolves", setup.resolvable);
  setup.creatable = Versions(windowsPath, "Creatable", setup.creatable);
  setup.running = Flag(windowsPath, "Running", setup.running);
  setup.runningVersion = static_cast<int>(GetPrivateProfileIntA(kSection, "RunningVersion", setup.runningVersion,
                                                                windowsPath.c_str()));
  // Split only at commas, so a workbook name keeps its inner spaces; a missing key gives no
  // workbooks.
  setup.runningWorkbooks = SplitList(ReadProfileString(windowsPath, kSection, "RunningWorkbooks", ""), ",");
  setup.window = Flag(windowsPath, "Window", setup.window);
  // The same "\x01" default as in Versions: a missing key keeps the default sheets, while a
  // present but empty value leaves none.
  const std::string sheets = ReadProfileString(windowsPath, kSection, "NewSheets", "\x01");
  if (sheets != "\x01") setup.newSheets = SplitList(sheets, ",");
  setup.addedSheetPrefix = ReadProfileString(windowsPath, kSection, "AddedSheetPrefix", setup.addedSheetPrefix.c_str());
  return setup;
}

}  // namespace qv
