// The lists of the library's settings file: a section's count "Anz" and its entries "1" to "Anz".
#pragma once

#include <optional>
#include <string>
#include <vector>

// The section of a manufacturer's class list.
std::string ClassListSection(const std::string& manufacturer);

// An entry as the settings file gives it back: without the blanks, tabs and line ends around it.
std::string TrimmedEntry(const std::string& text);

// A name as a settings list gives it back once written as an entry: its line breaks blanks, one pair of
// surrounding quotes gone, trimmed. A name the library registers is kept and compared in this form.
std::string EntryAsRead(const std::string& written);

// More entries than any list of the dialogs holds; a count beyond it is a damaged file.
constexpr int kMaxListEntries = 10000;

// The count "Anz" of the section, read as text with the default and converted with the C rules (" " counts 0),
// then `zeroAs` in place of 0 when given. A count above kMaxListEntries is refused: the message names the file and
// the key, and no list is returned.
std::optional<int> ListCount(const std::string& section, const char* countDefault, int zeroAs = 0);

// The entries "1" to n of the section, each with the default; none when the count is refused.
std::vector<std::string> ReadSettingsList(const std::string& section, const char* countDefault,
                                          const char* entryDefault, int zeroAs = 0);

// The entries of a settings list, each trimmed; none when its count is refused.
std::optional<std::vector<std::string>> TrimmedSettingsList(const std::string& section);
// Appends the entry as the section's next key and counts it; `entries` are the section's list, which takes it too.
void AppendToSettingsList(const std::string& section, std::vector<std::string>& entries, const std::string& entry);
