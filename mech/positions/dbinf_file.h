// The work file "dbinf.tmp": the information lines a Kelvrin command gives a group (or, for the shaft, a
// parameter block). Each writer writes it afresh, one line per entry, values in the OEM code page, and reads it
// back at once with the host's text-file reader, which makes one entry of each line. The file is not deleted; the
// next writer writes it over (the part capture and the shaft coupling whole beside it and renamed, the position
// dialog's write-back in place through the file it keeps open).
//
// Writers: the part capture (command 118, CaptureLines), the position dialog's write-back (PositionLines), and the
// shaft coupling ("[119]" and the shaft program's lines; per shaft part its "REM " lines) through WriteDbInfLines.
// A group Kelvrin did not make alone (a component, a grid member) holds the entries of other libraries too: the
// lines go into such a group through PartBlockWithLines, which keeps them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/info_merge.h"

namespace qv {
class ScratchFile;
}

namespace kelvrin {

// The folder of [Standards] "TEMP" followed by "\dbinf.tmp".
std::string DbInfPath();

// Writes the lines afresh, each as one line (WorkFileLine: a line break in it as a blank) followed by a line break
// (CR LF), bytes as given otherwise, the first form through qv::ReplaceFile; false when the file cannot be written. A writer that writes the file part by
// part keeps it open (opened at its first write, through the path taken once) and writes it over for each part.
bool WriteDbInfLines(const std::vector<std::string>& lines);
bool WriteDbInfLines(qv::ScratchFile& file, const std::string& path, const std::vector<std::string>& lines);
// Reads the file back with the host's reader into the buffer; the number of entries.
int32_t ReadDbInfBack(char* buffer, int32_t bufferBytes);
int32_t ReadDbInfBack(const std::string& path, char* buffer, int32_t bufferBytes);

// The part capture's fields, in the Windows code page.
struct CaptureValues {
  std::string position, unit, productType, level, name, norm, articleNumber, material, weight, remark, drawing,
      partsList;
  int32_t quantity = 0;
};
// The 13 lines of command 118, values converted to OEM: "POS: ", "Einheit: ", "Typ: ", "Anzahl: %i", "Ebene: ",
// "Bezeichnung: ", "Norm: ", "IDNR: " (the article number), "Werkstoff: ", "Gewicht: ", "Bemerkung: ",
// "Zeichnung: ", "Stueckliste: ".
std::vector<std::string> CaptureLines(const CaptureValues& values);

// One part of the position dialog, as its section of "Macros.txt" holds it (Windows code page).
struct PositionValues {
  std::string pos, unit, type, level, designation, norm, size, material, weight, remark, drawing, partsList, idnr;
  int32_t quantity = 0;
  bool lockedInDialog = false;  // "Gesperrt-1" is 1
  bool operator==(const PositionValues&) const = default;
};
// The position dialog's lines, values converted to OEM: "POS: ", "Einheit: ", "Typ: ", "Ebene: ",
// "Bezeichnung: ", "Norm: ", "Größe: " (the label in OEM), "Werkstoff: ", "Gewicht: ", "Bemerkung: ",
// "Zeichnung: ", "Stueckliste: ", "Anzahl:%i", with GAIN "AnzahlGAIN:%i" (gainCount), "IDNR: ", and when locked
// in the dialog "Gesperrt:1 " with the IDNR value.
std::vector<std::string> PositionLines(const PositionValues& values, bool gain, int32_t gainCount);

// Every name the position dialog's lines may bear, "AnzahlGAIN" and the lock line's "Gesperrt" included whether a
// part gets them or not (a line no longer due goes from the block), in the Windows code page. The part capture's
// lines bear only names of these.
const std::vector<std::string>& PositionLineNames();

// A part's block once the work file's lines go into its group: the group's own entries (`count` in `text`, read
// within `capacity` bytes) without those that bear one of PositionLineNames, in their order, then the lines read
// back whole; entries of other libraries that no longer fit are cut (`cut` set). A block of Kelvrin's names alone
// comes out as the lines read back, byte for byte, but for a line that stands for the group's own entry of its
// name (the first), which holds a line break (StandsForEntryWithLineBreaks): that entry stays as it was.
qv::MergedInfo PartBlockWithLines(const char* text, int32_t count, std::size_t capacity,
                                  const std::vector<std::string>& linesReadBack);

}  // namespace kelvrin
