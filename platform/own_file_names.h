// Names of a run's own files, made from another file's name: a work file and what an outside program makes of it
// beside it, a converted drawing. Each name is one no file has and no other run holds, so a file found under it
// afterwards is the run's own, and what the run removes is only what it made: never the user's file that happened
// to have the name, nor another input's result of the same name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_claim.h"
#include "platform/platform_api.h"

namespace qv {

class QV_PLATFORM_API OwnFileNames {
 public:
  // One name for each extension, all with one stem made from `from` (a Windows path, code page 1252), the first
  // of these whose every name is free:
  // - `from` with its extension replaced (qv::WithExtension): "prt\plan.prt" -> "prt\plan.BMP";
  // - `from` whole with the extension added, where it has one: "prt\plan.prt.BMP", which still names its source;
  // - `from` numbered: "prt\plan.prt (2).BMP", "prt\plan.prt (3).BMP", ...
  // A name is free when no file or folder has it (without case, as files are opened), it names none of `avoid`
  // (qv::SameFile: a file the run is yet to write) and no other claim holds it (qv::FileClaim, in this process or
  // another: another run's name, or one this run holds already). A file the caller may replace counts as no file
  // where `replaceable` answers true for its name (asked under the claim): the caller's own earlier result, which
  // the new one replaces. The names are claimed while the object lives.
  OwnFileNames(const std::string& from, const std::vector<std::string>& extensions,
               const std::vector<std::string>& avoid = {},
               const std::function<bool(const std::string&)>& replaceable = {});
  ~OwnFileNames();
  OwnFileNames(const OwnFileNames&) = delete;
  OwnFileNames& operator=(const OwnFileNames&) = delete;

  // False when no stem was free (every numbered one taken) or no claim could be made in the folder (it is not
  // there, or admits no new file, so no file could be made there either).
  bool Held() const { return !names_.empty(); }
  // The name with the extension at that index of the constructor's list; "" when not held.
  const std::string& Name(std::size_t index) const;
  // Records the file the run made under the name at that index as its own (FileClaim::Record), so that a later run,
  // should this one be ended before it removes the file, takes that file for this run's leftover, and only that one.
  bool Record(std::size_t index);

 private:
  std::vector<std::string> names_;  // one per extension given
  std::vector<std::unique_ptr<FileClaim>> claims_;
};

}  // namespace qv
