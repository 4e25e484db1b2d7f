// Hand-overs: a file or settings keys written so that a later step acts on the user's choice (a step of the same
// command, the host, an outside program or another library). When the write fails, the file still holds what an
// earlier run left there, and the step that would act on it must not take that for the user's choice: the failure
// is said once, in the running library's message box, and the step is left out.
#pragma once

#include <string>

#include "platform/profile.h"

// Holds every write of the profile functions to the hand-over file from its construction (a qv::ProfileWriteBatch)
// until Commit writes them in one go, so that the file never holds half of this run's choice.
class HandOver {
 public:
  // file: the file as the library names it, which the message shows and HandOverUsable is asked with.
  explicit HandOver(const std::string& file);
  HandOver(const HandOver&) = delete;
  HandOver& operator=(const HandOver&) = delete;

  // Writes the file and answers whether it was written (HandOverWritten). Later calls give the same answer.
  // Inside another batch of the same file the writes wait for that one, and this answers true.
  bool Commit();

 private:
  std::string file_;
  qv::ProfileWriteBatch batch_;
};

// What a hand-over says when its file could not be written: "Die Datei \"<file>\" kann nicht geschrieben werden."
std::string FileNotWrittenText(const std::string& file);

// The outcome of a hand-over's write, for a file written otherwise than through the profile functions (or with
// the outcome of HandOver::Commit): answers `written`. A failure is said ("Die Datei \"<file>\" kann nicht
// geschrieben werden.", MB_OK with the exclamation icon) unless this command has said it for the file already and
// no write of it succeeded since; until then HandOverUsable answers false for the file.
bool HandOverWritten(const std::string& file, bool written);

// For a writer that says its own failure (a settings save, foundation/settings_save.h, whose settings a later step
// of the command may read): the outcome of its write, so that HandOverUsable answers for the file and HandOverWritten does not say
// the failure a second time in this command.
void RememberWriteOutcome(const std::string& file, bool written);

// Whether the step that acts on the hand-over may read the file: false when the last write of it in this command
// failed (which was said then); true when it succeeded, or when this command did not write it, so that the file
// holds the last choice that was saved. Names compare without case.
bool HandOverUsable(const std::string& file);
