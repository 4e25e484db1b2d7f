// Kelvrin's position work files: paths, module state, attribute lines as file lines, the column order file.
#include "mech/positions/work_files.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/file_replace.h"
#include "platform/line_text.h"
#include "platform/profile.h"
#include "platform/text_file.h"

namespace kelvrin {

// These globals live as long as the module is loaded and carry nothing between commands on their
// own; each walking command has to reset what it uses.
int32_t EntryCount = 0;
int32_t WalkLevel = 0;
std::vector<int32_t> ListedHandles;
int32_t LastGroupHandle = 0;
std::vector<int32_t> CollectedHandles;
int32_t CollectedCount = 0;
int32_t GroupDepth = 0;
bool ListPositionsLost = false;

namespace {
// The work folder's setting is read into a buffer of this size.
constexpr int kFolderBytes = 256;
}  // namespace

// Both are cleared together so that CollectedCount never counts handles left over from an earlier
// walk.
void ResetCollectedMembers() {
  CollectedHandles.clear();
  CollectedCount = 0;
}

// One record for the whole module, built on the first call; every caller gets the same object, so
// each walk overwrites what the last one left.
ElementRecord& WalkRecord() {
  static ElementRecord record;
  return record;
}

// This static buffer starts zeroed and is shared like the record; GroupInfoBytes recognises it by
// its address.
char* WalkInfoBuffer() {
  static char buffer[kWalkInfoBytes];
  return buffer;
}

std::string WorkFolder() {
  char folder[kFolderBytes] = {};
  const CWinApp* app = AfxGetApp();
  const std::string profile = app != nullptr ? app->profileName : std::string();
  // The folder is capped at 255 characters plus the NUL; the default ".\kelvrin" is relative to
  // the current directory.
  GetPrivateProfileStringA("Standards", "TEMP", ".\\kelvrin", folder, kFolderBytes, profile.c_str());
  return folder;
}

// With the default folder, WorkFilePath(kDbInfFile) gives ".\kelvrin\dbinf.tmp"; no backslash is
// trimmed from the folder.
std::string WorkFilePath(const char* fileName) { return WorkFolder() + "\\" + fileName; }

// This compares pointers, not text: only a text starting exactly at the module buffer gets 32000
// bytes, and any other pointer, even one into that buffer, gets kInfoBlockBytes.
std::size_t GroupInfoBytes(const char* infoText) {
  return infoText == WalkInfoBuffer() ? static_cast<std::size_t>(kWalkInfoBytes) : kInfoBlockBytes;
}

std::vector<std::string> InfoLines(const char* text, int count, std::size_t bufferBytes) {
  std::vector<std::string> lines;
  if (text == nullptr) return lines;
  std::size_t offset = 0;
  // For example, "A:1\0B:2\0" with count 2 gives "A:1" (offset 4), then "B:2" (offset 8); the end
  // of the buffer can stop it with fewer than `count` lines, and an unterminated last line is cut
  // at that end.
  for (int i = 0; i < count && offset < bufferBytes; ++i) {
    const std::size_t length = strnlen(text + offset, bufferBytes - offset);
    lines.emplace_back(text + offset, length);
    offset += length + 1;
  }
  return lines;
}

std::string WorkFileLine(std::string_view text) { return qv::LineBreaksAsBlanks(text); }

void WriteSectionFileLine(FILE* file, std::string_view text) {
  const std::string line = WorkFileLine(text);
  const std::size_t first = line.find_first_not_of(" \t");
  // The ';' makes the reader take the line as a comment, so "  [x]" is written as ";  [x]".
  if (first != std::string::npos && line[first] == '[') std::fputc(';', file);
  std::fwrite(line.data(), 1, line.size(), file);
  std::fputc('\n', file);
}

bool HoldsAsWorkFileKey(std::string_view name) {
  if (name.find('=') != std::string_view::npos) return false;
  const std::size_t first = name.find_first_not_of(" \t");
  // An empty or blank name still counts as a key; only '=' anywhere, or a leading '[' or ';',
  // rules it out.
  return first == std::string_view::npos || (name[first] != '[' && name[first] != ';');
}

std::string AttributeLineToFileLine(std::string_view oemLine) {
  std::string line = WorkFileLine(oemLine);
  const std::size_t colon = line.find(':');
  // With no ':', substr with npos takes the whole line, so the whole text is judged as the name.
  const bool key = HoldsAsWorkFileKey(std::string_view(line).substr(0, colon));
  if (colon != std::string::npos) line[colon] = '=';
  // The ';' goes in front after the conversion, so a rejected line still keeps its text, '='
  // included.
  return key ? qv::OemToAnsi(line) : ";" + qv::OemToAnsi(line);
}

void WriteAttributeLines(FILE* file, const std::vector<std::string>& oemLines) {
  for (const std::string& line : oemLines) WriteSectionFileLine(file, AttributeLineToFileLine(line));
}

namespace {

// A text without the blanks and tabs around it, as the work files' readers take a key or a value.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // find_last_not_of cannot be npos here, because a non-blank character was already found.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool StandsForEntryWithLineBreaks(std::string_view line, std::string_view ownEntry) {
  // An entry without a line break is never matched here and is left to the ordinary comparison.
  if (!qv::HoldsLineBreak(ownEntry)) return false;
  const std::string own = WorkFileLine(ownEntry);
  // An exact match of the whole converted line comes first; otherwise the names are compared
  // without case after OEM to ANSI, and the values exactly once trimmed, so "BEMERKUNG : a b"
  // matches an own entry "Bemerkung:a\r\nb ".
  if (own == line) return true;
  const std::size_t lineColon = line.find(':');
  const std::size_t ownColon = own.find(':');
  if (lineColon == std::string_view::npos || ownColon == std::string::npos) return false;
  const std::string_view ownText(own);
  return qv::AnsiEqualNoCase(qv::OemToAnsi(Trimmed(line.substr(0, lineColon))),
                             qv::OemToAnsi(Trimmed(ownText.substr(0, ownColon)))) &&
         Trimmed(line.substr(lineColon + 1)) == Trimmed(ownText.substr(ownColon + 1));
}

std::optional<std::vector<int>> ReadColumnOrder(const std::string& windowsPath) {
  FILE* file = qv::OpenFile(windowsPath, "r");
  if (file == nullptr) return std::nullopt;
  std::vector<int> order;
  char line[kColumnLineChars + 1];
  // The loop stops at 14 numbers even if the file has more lines; a line atoi cannot read gives 0,
  // which the check below rejects as soon as a second 0 appears.
  while (static_cast<int>(order.size()) < kPositionColumns && std::fgets(line, sizeof line, file) != nullptr) {
    order.push_back(std::atoi(line));
    // A line longer than the limit is read on as the next line, as a fixed-size line read does.
  }
  std::fclose(file);
  // Fewer than 14 lines means there is no order.
  if (static_cast<int>(order.size()) != kPositionColumns) return std::nullopt;
  std::vector<bool> seen(kPositionColumns, false);
  for (int column : order) {
    // "0" to "13", each once in any order, passes; a second "3" or a "14" rejects the whole file.
    if (column < 0 || column >= kPositionColumns || seen[column]) return std::nullopt;
    seen[column] = true;
  }
  return order;
}

bool WriteColumnOrder(const std::string& windowsPath, const std::vector<int>& order) {
  qv::FileReplacement file(windowsPath, "w");
  if (file.Stream() == nullptr) return false;
  // As many lines are written as `order` holds; the result of Commit decides between true and
  // false.
  for (int column : order) std::fprintf(file.Stream(), "%i\n", column);
  return file.Commit();
}

}  // namespace kelvrin
