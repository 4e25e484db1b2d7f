// The running command's notes of what its readers cut, said once at its end.
#include "foundation/cut_on_reading.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/info_merge.h"
#include "hostapi/entry.h"
#include "hostapi/host_limits.h"
#include "platform/message_box.h"

namespace {

// The notes of one command, by file in the order first noted.
struct CutNotes {
  std::uint32_t command = 0;
  std::vector<std::pair<std::string, qv::LostEntryParts>> files;
};

CutNotes& RunningCommandCuts() {
  static CutNotes notes;
  return notes;
}

}  // namespace

namespace qv {

void NoteCutOnReading(const std::string& file, const std::string& note) {
  CutNotes& notes = RunningCommandCuts();
  if (notes.command != CommandRunNumber()) notes = CutNotes{CommandRunNumber(), {}};
  auto known = notes.files.begin();
  while (known != notes.files.end() && known->first != file) ++known;
  if (known == notes.files.end()) known = notes.files.insert(known, {file, LostEntryParts{}});
  known->second.Add(note);
}

void NoteCutOnReading(const std::string& file, const std::string& what, std::size_t length, std::size_t limit) {
  NoteCutOnReading(file, TooLongText(what, length, limit));
}

int CountReadUpTo(const std::string& file, int count, int limit) {
  if (count <= limit) return count;
  // "Datensätze" and "groß" in the Windows code page.
  NoteCutOnReading(file, "Die Zahl der Datens\xE4tze ist zu gro\xDF: " + std::to_string(count) + ", erlaubt sind " +
                             std::to_string(limit) + ".");
  return limit;
}

std::string TakeCutOnReadingText() {
  CutNotes notes = std::exchange(RunningCommandCuts(), CutNotes{});
  if (notes.command != CommandRunNumber()) return {};
  std::string text;
  for (const auto& [file, lines] : notes.files) {
    if (!text.empty()) text += "\n";
    // "gekürzt" in the Windows code page, written as a byte so that every compiler reads it alike.
    text += lines.Message("Die Datei \"" + file + "\" wurde nur gek\xFCrzt gelesen:");
  }
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

void SayCutOnReading() {
  const std::string text = TakeCutOnReadingText();
  if (!text.empty()) AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace qv
