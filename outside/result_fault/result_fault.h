// How a test makes a stand-in leave a broken result, as a crash, the task manager or a faulty program would leave
// one: the environment variable QV_RESULT_FAULT, applied once the stand-in has written its result whole.
//   "half"      the result cut to half its bytes; the program ends without an error
//   "killed"    the result cut to half its bytes, then the program is ended by a signal (SIGKILL)
//   "hostkilled" the result cut to half its bytes, then the host that started the program is ended (SIGKILL: a
//               power cut, the task manager) while the program runs, and the program with it
//   "empty"     the result emptied; no error
//   "headless"  the result without its first line; no error
//   "fails"     the result whole; the program ends with exit code kFaultExitCode
// and, for the forms a writer may leave that are whole all the same:
//   "blankfirst"  a blank line before the first
//   "unended"     the last line without its line break
//   "ctrlz"       an end-of-file mark (Ctrl-Z, as older writers end a file) after the last byte
// The fault is for the program's result; "<fault>@<part>" ("half@view") for the files the stand-in names so (the
// stair program's views). Without the variable (or with another value) the result stays as written.
#pragma once

#include <string>

namespace outside {

constexpr const char* kResultFaultVariable = "QV_RESULT_FAULT";
constexpr int kFaultExitCode = 3;

// Applies the fault asked for to the result at the file-system path (a file of the part named, or the program's
// result when `part` is empty) and returns the exit code the stand-in ends with: `exitCode` as it was,
// kFaultExitCode for "fails". "killed" does not return.
int LeaveResult(const std::string& path, int exitCode, const std::string& part = {});

}  // namespace outside
