// The save of settings a user chose (a dialog whose purpose is saving them, or a command that adds to a list the
// later commands offer): its writes to one settings file held and written once, and a file that could not be
// written said once, in the running library's message box. The file then stays as it was, so the user must learn
// that the next run will not find what was entered. A command that only remembers its dialog's last entries for the
// next run (RememberedEntries) says only a write that lost its replacement to another process.
#pragma once

#include <string>

#include "platform/profile.h"

// What is said, with the file's name, when the file could not be written: an options dialog speaks of its options,
// another settings dialog of its settings, a dialog that edits a file of its own (a transfer profile) of that file.
enum class SettingsWording { Settings, Options, File };

inline constexpr const char* kSettingsNotWrittenMessage = "Die Einstellungen können nicht gespeichert werden:\n";
inline constexpr const char* kOptionenNotWrittenMessage = "Die Optionen können nicht gespeichert werden:\n";

// The message for the file in that wording: "Die Optionen können nicht gespeichert werden:\n<file>", or
// "Die Datei \"<file>\" kann nicht geschrieben werden."
std::string SettingsNotWrittenText(const std::string& file, SettingsWording wording);
// Says that message in the running library's message box (MB_OK, exclamation icon).
void SayNotWritten(const std::string& file, SettingsWording wording);

// Holds every write of the profile functions to the file from its construction (a qv::ProfileWriteBatch; reads see
// the writes at once) until Commit writes the file. Without a Commit the writes reach the file, unsaid, when it
// ends; a dialog calls Commit.
class SettingsSave {
 public:
  // file: the settings file as the dialog names it, which the message shows.
  explicit SettingsSave(const std::string& file, SettingsWording wording = SettingsWording::Settings);
  // For a writer that says in its own words what the file did not take: `leader`, then the file's name.
  SettingsSave(const std::string& file, const std::string& leader);
  SettingsSave(const SettingsSave&) = delete;
  SettingsSave& operator=(const SettingsSave&) = delete;

  // Writes the file; false when it could not be written, which is then said and, for the rest of the command,
  // keeps the steps that read the file as a hand-over from it (HandOverUsable, foundation/hand_over.h). Later calls
  // give the same answer without saying it again. Inside another batch of the same file the writes wait for that
  // one, and this answers true.
  bool Commit();

 private:
  std::string file_;
  std::string notWrittenText_;
  qv::ProfileWriteBatch batch_;
  bool committed_ = false;
  bool written_ = false;
};

// The save of a command that only remembers its dialog's last entries for the next run (a generator's values, a
// symbol's texts, a list's columns and window): its writes to the file held from its construction and written once, at
// Commit or when it ends. A file that could not be written stays unsaid: it holds the older entries, which the next run
// offers. A write that lost its replacement to another process (qv::ProfileWriteBatch::Lost: another workstation or
// host took its new file away before the rename) is said as SettingsSave says a failed save, for the file then holds
// another writer's entries, not the ones the user just confirmed.
class RememberedEntries {
 public:
  // file: the settings file as the command names it, which the message shows; "" for a command that writes none.
  explicit RememberedEntries(const std::string& file, SettingsWording wording = SettingsWording::Settings);
  ~RememberedEntries();
  RememberedEntries(const RememberedEntries&) = delete;
  RememberedEntries& operator=(const RememberedEntries&) = delete;

  // Writes the file; false when it could not be written. A lost write is said once. Inside another batch of the
  // same file the writes wait for that one, and this answers true.
  bool Commit();

 private:
  std::string file_;
  SettingsWording wording_;
  qv::ProfileWriteBatch batch_;
  bool committed_ = false;
  bool written_ = false;
};
