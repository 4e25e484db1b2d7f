// The save of settings: one write of the file, a failure said once.
#include "foundation/settings_save.h"

#include "foundation/hand_over.h"
#include "platform/message_box.h"

namespace {

void Say(const std::string& text) { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); }

}  // namespace

std::string SettingsNotWrittenText(const std::string& file, SettingsWording wording) {
  switch (wording) {
    case SettingsWording::Options: return kOptionenNotWrittenMessage + file;
    case SettingsWording::File: return FileNotWrittenText(file);
    case SettingsWording::Settings: break;
  }
  return kSettingsNotWrittenMessage + file;
}

void SayNotWritten(const std::string& file, SettingsWording wording) { Say(SettingsNotWrittenText(file, wording)); }

SettingsSave::SettingsSave(const std::string& file, SettingsWording wording)
    : file_(file), notWrittenText_(SettingsNotWrittenText(file, wording)), batch_(file) {}

SettingsSave::SettingsSave(const std::string& file, const std::string& leader)
    : file_(file), notWrittenText_(leader + file), batch_(file) {}

bool SettingsSave::Commit() {
  if (committed_) return written_;
  committed_ = true;
  written_ = batch_.Commit();
  if (!written_) Say(notWrittenText_);
  // A later step of the command that reads these settings must not take the file's older ones for them.
  RememberWriteOutcome(file_, written_);
  return written_;
}

RememberedEntries::RememberedEntries(const std::string& file, SettingsWording wording)
    : file_(file), wording_(wording), batch_(file) {}

RememberedEntries::~RememberedEntries() { Commit(); }

bool RememberedEntries::Commit() {
  if (committed_) return written_;
  committed_ = true;
  written_ = batch_.Commit();
  if (!written_ && batch_.Lost()) SayNotWritten(file_, wording_);
  return written_;
}
