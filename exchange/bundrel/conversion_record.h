// The conversions the wizard left beside the drawings, recorded in the library's settings file (section
// [Konvertierungen]) so that a later run, in this host or a new one, tells its own conversion from a file of that
// name the user keeps: its own is replaced by the next conversion, the user's is not touched unless the user says so.
// A conversion is recorded as begun before the converter writes it, with the run that began it and the file it made
// for the converter to write into, so that what a killed converter or host left is known as the ended run's (that file
// unchanged or emptied, or a file torn in the format's form), and as written once the run ends, with its size and a
// hash of its bytes: a file the user put there or changed since is no longer the suite's. One key per conversion (a hash of its full path), so that two hosts
// that save the record at once keep each other's entries.
#pragma once

#include <string>
#include <vector>

namespace bundrel {

// A conversion this run began: the converted file and the drawing or macro it was made of (Windows paths).
struct BegunConversion {
  std::string path;
  std::string source;
  bool converted = false;  // the converter answered that it wrote the file
};

class ConversionRecord {
 public:
  // The record in that settings file (a Windows path, as the profile functions take it).
  explicit ConversionRecord(std::string settingsFile);

  // Whether the file the path names is a conversion of the suite's: one begun by a run that has provably ended (a
  // process of this system that no longer runs) and still what that run left, or one written and still of the size
  // and bytes recorded. False for a folder, and for a begun conversion of a run that may still run (another
  // workstation's, an older version's entry, which names no run).
  bool IsOwn(const std::string& path) const;

  // Notes the conversion as begun, before the converter writes it: the file is made here, empty (its name is free and
  // claimed), for the converter to write into; false when the settings file cannot take it (the run goes on: its file
  // then counts as the user's in a later run).
  bool Begin(const BegunConversion& conversion);

  // At the run's end: each conversion begun is recorded as its file now is (written, or dropped where none is left);
  // and an earlier conversion of the suite's of a drawing converted now, under another name ("plan.prt.DXF" beside
  // the new "plan.DXF"), is removed, so that at most one conversion stays beside a drawing.
  void Settle(const std::vector<BegunConversion>& begun);

  // What runs that ended left: a begun conversion no running wizard holds (qv::FileClaim) whose run has provably
  // ended is removed where its file is still what that run left, and its entry dropped either way (a file put there
  // since is the user's); an entry whose file is gone is dropped.
  void ClearTorn();

 private:
  std::string settingsFile_;
};

}  // namespace bundrel
