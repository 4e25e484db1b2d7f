// The position dialog's work on "Macros.txt" (command 116), apart from the dialog: the equal-part key and pass,
// the numbering pass, the rows the dialog shows (order, designation and norm, quantities), the structure and
// grouped views, and the values the write-back takes of a part.
//
// Equal parts share one extra section named by their key; the first part with a key in walk order is its
// representative, the others and the balloons are marked "Doppel" and written through the representative's list
// of handles ("mac_1" ... "MacAnzahl").
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mech/partlist/work_list.h"
#include "mech/positions/dbinf_file.h"
#include "platform/profile.h"

namespace kelvrin {

// The list columns of the position dialog.
enum PositionColumn {
  kColPos = 0,
  kColQuantity = 1,
  kColUnit = 2,
  kColDesignation = 3,
  kColNorm = 4,
  kColIdnr = 5,
  kColMaterial = 6,
  kColWeight = 7,
  kColRemark = 8,
  kColDrawing = 9,
  kColPartsList = 10,
  kColLevel = 11,
  kColType = 12,
  kColCounted = 13,
};

// A part section or an equal-part section of "Macros.txt" read and written through the profile functions.
// The Windows path is mapped to the file system once, when the object is made: the passes read and write
// dozens of keys a part, and each would otherwise map the path again.
class MacrosFile {
 public:
  explicit MacrosFile(const std::string& windowsPath);
  // The file-system path.
  const std::string& path() const { return path_; }

  // Every key of the part section with its value, from one look at the file (ValueOf takes a key from them): for
  // a step that takes a dozen keys of a part.
  EntryText Entries(int section) const;
  EntryText Entries(const std::string& section) const;
  std::string Get(int section, const char* key, const char* def = "") const;
  std::string Get(const std::string& section, const char* key, const char* def = "") const;
  int GetInt(int section, const char* key, int def = 0) const;
  int GetInt(const std::string& section, const char* key, int def = 0) const;
  void Set(int section, const char* key, const std::string& value) const;
  void Set(const std::string& section, const char* key, const std::string& value) const;
  void SetInt(int section, const char* key, int value) const;
  void SetInt(const std::string& section, const char* key, int value) const;
  // Holds the writes made while it lives and writes the file once: a pass that sets keys part by part would
  // otherwise rewrite the whole file for each key.
  qv::ProfileWriteBatch Batch() const { return qv::ProfileWriteBatch(path_); }

 private:
  std::string path_;
};

// The number of part sections: [Anzahl] "Anzahl", never more than the file has sections (a damaged count does not
// make the dialog walk sections that are not there).
int PartCount(const MacrosFile& file);

// A text as a section name: '[', ']', '=', ';', '%', control characters and blanks at either end written as "%XX"
// (upper-case hex), so that a part's values cannot end the section head or start a key, and the name reads back
// as written.
std::string SectionNameOf(std::string_view text);

// The equal-part key of a part section: "Bezeichnung" + " " + "Norm" + "Größe" + "Bemerkung" + "Werkstoff" +
// "IDNR"; shorter than 3 characters: the part's "Name". As a section name: "Gleichteil:" and the key through
// SectionNameOf, apart from the numbered part sections and [Anzahl] whatever the key holds.
std::string EqualPartKey(const MacrosFile& file, int section);
std::string EqualPartKey(const EntryText& part);

// What the equal-part pass learns of a part for the numbering pass: its equal-part section and its "POS" as the
// walk wrote it (empty when it has none).
struct PartKeyAndNumber {
  std::string key;
  std::string number;
};

// Counts equal parts and gathers their handles in the equal-part sections; marks balloons and equal parts
// "Doppel". Returns each part's equal-part section and number ([0] for part 1), which the pass does not change.
std::vector<PartKeyAndNumber> RunEqualPartPass(const MacrosFile& file, int count);
// Gives every unlocked part its counts, handles, type "N" when it has none and a number when it has none; the
// counter runs from start by step over every unlocked part. A part the write-back goes through (no "Doppel") takes
// the counter's number only where no part of another equal-part key holds it, else the next free one by the step
// (PositionNumbers); its equal parts and balloons take the counter's, as their groups take the part's number.
// `parts` are what RunEqualPartPass returned. Returns the number of unlocked parts.
int RunNumberingPass(const MacrosFile& file, int count, int start, int step,
                     const std::vector<PartKeyAndNumber>& parts);

// Designation and norm as the dialog shows them: the designation cut before " DIN" (at index 2 or more) and
// then before " ISO" (at index 2 or more); a norm taken from the designation when the part has none.
struct DesignationAndNorm {
  std::string designation;
  std::string norm;
  bool normTaken = false;
};
DesignationAndNorm SplitDesignation(const std::string& designation, const std::string& norm);

// One row of the dialog.
struct PositionRow {
  int section = 0;
  std::array<std::string, 14> cells;
};

// The rows the dialog shows, in its order (by "POS" as a real number, stable, or in walk order in the structure
// view); writes back each shown part's designation, a norm it took from the designation, and the counted quantity
// as "Anzahl" when autoQuantity is 1 or "Anzahl" is 0.
std::vector<PositionRow> ReadPositionRows(const MacrosFile& file, int autoQuantity);
// The columns of a part as a row shows them after a swap: quantity "Anzahl", or "Anzahlgez" when 0.
PositionRow RowOfSection(const MacrosFile& file, int section);
PositionRow RowOfSection(const EntryText& part, int section);

// The structure view: every part section numbered start + (j - 1) * step with quantity 1.
void NumberForStructureView(const MacrosFile& file, int start, int step);
// The grouped view: every part section with the number " " and quantity 0.
void ClearForGroupedView(const MacrosFile& file);

// The values the write-back writes for a part section, or for its keys as Entries gave them.
PositionValues WriteBackValues(const MacrosFile& file, int section);
PositionValues WriteBackValues(const EntryText& part);

}  // namespace kelvrin
