// Paths in host commands ("Exec", "PrtLoad", "MacIns", "CallDll", "LoadDll") and in programs' command lines: each
// stands between double quotes, so that the host or the program takes it as one argument with its blanks,
// parentheses, ampersands, apostrophes and umlauts; and the word for a program that could not be started.
#pragma once

#include <string>

namespace qv {

// Whether a path can stand between double quotes: it holds neither a double quote (which would end it and start
// further arguments) nor a control character. A path that cannot is refused by its caller with a message.
bool FitsBetweenQuotes(const std::string& path);

// The path between double quotes, as it goes into a host command or a command line.
std::string QuotedPath(const std::string& path);

// FitsBetweenQuotes for a path read from a setting: when it does not fit, the message
// "Der Eintrag "<what>" enthält ein Anführungszeichen oder Steuerzeichen:" with the path, and false.
bool CommandPathUsable(const char* what, const std::string& path);

// What the user is told when the host or the system could not start a program:
// "Das Programm "<path>" kann nicht gestartet werden."
std::string ProgramNotStartedText(const std::string& program);
// Shows that text in the running library's message box.
void SayProgramNotStarted(const std::string& program);

}  // namespace qv
