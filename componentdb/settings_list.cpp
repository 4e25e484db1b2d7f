// Settings lists with their bound, read trimmed and added to.
#include "componentdb/settings_list.h"

#include <cstdlib>

#include "foundation/settings_save.h"
#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/profile.h"

std::string ClassListSection(const std::string& manufacturer) { return "Klassen_" + manufacturer; }

std::string TrimmedEntry(const std::string& text) {
  // Only blanks, tabs, carriage returns and line feeds are stripped; a text of these alone gives
  // "".
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  // For "  ab ", first is 2 and last is 3, so substr(2, 2) gives "ab".
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string EntryAsRead(const std::string& written) { return TrimmedEntry(qv::ProfileValueAsRead(written)); }

std::optional<int> ListCount(const std::string& section, const char* countDefault, int zeroAs) {
  CWinApp* app = AfxGetApp();
  const std::string text = app->GetProfileString(section.c_str(), "Anz", countDefault);
  // atoi gives 0 for text that is not a number. A negative count passes through, and then no
  // entries are read.
  int count = std::atoi(text.c_str());
  // A missing key read with the default "0" ends up as zeroAs.
  if (count == 0) count = zeroAs;
  // Only the upper bound is checked.
  if (count > kMaxListEntries) {
    AfxMessageBox("Liste zu lang: " + app->profileName + ", [" + section + "] \"Anz\"=" + text + " (höchstens " +
                      std::to_string(kMaxListEntries) + ")",
                  MB_OK | MB_ICONEXCLAMATION);
    return std::nullopt;
  }
  return count;
}

std::vector<std::string> ReadSettingsList(const std::string& section, const char* countDefault,
                                          const char* entryDefault, int zeroAs) {
  std::vector<std::string> entries;
  const std::optional<int> count = ListCount(section, countDefault, zeroAs);
  // A refused count gives the same empty vector as an empty list; callers that must tell the two
  // apart test ListCount themselves.
  if (!count) return entries;
  for (int i = 1; i <= *count; ++i) {
    entries.push_back(AfxGetApp()->GetProfileString(section.c_str(), std::to_string(i).c_str(), entryDefault));
  }
  return entries;
}

std::optional<std::vector<std::string>> TrimmedSettingsList(const std::string& section) {
  // The count is tested first so that a refused count yields nothing instead of an empty list.
  // ReadSettingsList then reads the count a second time.
  if (!ListCount(section, "0")) return std::nullopt;
  std::vector<std::string> entries = ReadSettingsList(section, "0", "");
  for (std::string& entry : entries) entry = TrimmedEntry(entry);
  return entries;
}

void AppendToSettingsList(const std::string& section, std::vector<std::string>& entries, const std::string& entry) {
  // The entry is pushed first, so the new size is its key: with 3 entries, it is written as "4"
  // and "Anz" becomes 4.
  entries.push_back(entry);
  CWinApp* app = AfxGetApp();
  const std::string number = std::to_string(entries.size());
  // The count and the entry in one write of the file: a host ended between them leaves no count past the entries.
  const RememberedEntries save(app->profileName);
  app->WriteProfileString(section.c_str(), "Anz", number.c_str());
  app->WriteProfileString(section.c_str(), number.c_str(), entry.c_str());
}
