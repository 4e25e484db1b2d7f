// The save of a settings dialog: one write of the file, a failure said once.
#include "foundation/settings_save.h"

#include "foundation/hand_over.h"
#include "platform/message_box.h"

std::string SettingsNotWrittenText(const std::string& file, SettingsWording wording) {
  switch (wording) {
    case SettingsWording::Options: return kOptionenNotWrittenMessage + file;
    case SettingsWording::File: return "Die Datei \"" + file + "\" kann nicht geschrieben werden.";
    case SettingsWording::Settings: break;
  }
  return kSettingsNotWrittenMessage + file;
}

void SayNotWritten(const std::string& file, SettingsWording wording) {
  AfxMessageBox(SettingsNotWrittenText(file, wording), MB_OK | MB_ICONEXCLAMATION);
}

SettingsSave::SettingsSave(const std::string& file, SettingsWording wording)
    : file_(file), wording_(wording), batch_(file) {}

bool SettingsSave::Commit() {
  if (committed_) return written_;
  committed_ = true;
  written_ = batch_.Commit();
  if (!written_) SayNotWritten(file_, wording_);
  // A later step of the command that reads these settings must not take the file's older ones for them.
  RememberWriteOutcome(file_, written_);
  return written_;
}
