// Paths between double quotes in host commands and command lines.
#include "foundation/command_paths.h"

#include "platform/message_box.h"

namespace qv {

bool FitsBetweenQuotes(const std::string& path) {
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

std::string QuotedPath(const std::string& path) { return "\"" + path + "\""; }

bool CommandPathUsable(const char* what, const std::string& path) {
  if (FitsBetweenQuotes(path)) return true;
  // "enthält", "Anführungszeichen" with byte escapes (code page 1252): the fuzz targets' compiler keeps UTF-8.
  AfxMessageBox(std::string("Der Eintrag \"") + what + "\" enth\xE4lt ein Anf\xFChrungszeichen oder Steuerzeichen:\n" +
                    path,
                MB_OK);
  return false;
}

std::string ProgramNotStartedText(const std::string& program) {
  return "Das Programm \"" + program + "\" kann nicht gestartet werden.";
}

void SayProgramNotStarted(const std::string& program) { AfxMessageBox(ProgramNotStartedText(program), MB_OK); }

}  // namespace qv
