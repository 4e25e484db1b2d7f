// The work file "dbinf.tmp" and the formats of its writers.
#include "mech/positions/dbinf_file.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "hostapi/host_functions.h"
#include "mech/positions/work_files.h"
#include "platform/codepage.h"
#include "platform/file_replace.h"
#include "platform/line_text.h"
#include "platform/number_text.h"
#include "platform/scratch_file.h"

namespace kelvrin {
namespace {

// "Größe" in the OEM code page 850 (0x94 "ö", 0xE1 "ß"): the label is written as the host shows it.
constexpr const char* kOemSizeLabel = "Gr\x94\xE1" "e: ";

// The names of the position dialog's lines, in the Windows code page ("Größe": 0xF6 "ö", 0xDF "ß", 0x65 "e").
const char* const kPositionLineNames[] = {"POS",       "Einheit",     "Typ",    "Ebene",      "Bezeichnung", "Norm",
                                          "Gr\xF6\xDF\x65", "Werkstoff", "Gewicht", "Bemerkung", "Zeichnung",
                                          "Stueckliste", "Anzahl",    "AnzahlGAIN", "IDNR",       "Gesperrt"};

std::string Line(const char* label, const std::string& ansiValue) { return label + qv::AnsiToOem(ansiValue); }

// Each line as one line of the file (a line break in a value as a blank: the host's reader makes an entry of each
// line), ended by CR LF as in the text form of the host's platform.
std::string DbInfBytes(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& line : lines) {
    bytes += WorkFileLine(line);
    bytes += "\r\n";
  }
  return bytes;
}

std::string CountLine(const char* format, int32_t value) {
  char line[64];
  qv::PrintfInto(line, sizeof line, format, value);
  return line;
}

}  // namespace

std::string DbInfPath() { return WorkFilePath(kDbInfFile); }

// Written whole beside the file and renamed over it: a run ended during the write leaves the older lines or the new
// ones, never the new ones with the tail of the older.
bool WriteDbInfLines(const std::vector<std::string>& lines) { return qv::ReplaceFile(DbInfPath(), DbInfBytes(lines)); }

bool WriteDbInfLines(qv::ScratchFile& file, const std::string& path, const std::vector<std::string>& lines) {
  return file.Open(path) && file.Replace(DbInfBytes(lines));
}

int32_t ReadDbInfBack(char* buffer, int32_t bufferBytes) { return ReadDbInfBack(DbInfPath(), buffer, bufferBytes); }

int32_t ReadDbInfBack(const std::string& path, char* buffer, int32_t bufferBytes) {
  return HostReadTextFile(path.c_str(), buffer, bufferBytes);
}

std::vector<std::string> CaptureLines(const CaptureValues& v) {
  return {Line("POS: ", v.position),
          Line("Einheit: ", v.unit),
          Line("Typ: ", v.productType),
          CountLine("Anzahl: %i", v.quantity),
          Line("Ebene: ", v.level),
          Line("Bezeichnung: ", v.name),
          Line("Norm: ", v.norm),
          Line("IDNR: ", v.articleNumber),
          Line("Werkstoff: ", v.material),
          Line("Gewicht: ", v.weight),
          Line("Bemerkung: ", v.remark),
          Line("Zeichnung: ", v.drawing),
          Line("Stueckliste: ", v.partsList)};
}

std::vector<std::string> PositionLines(const PositionValues& v, bool gain, int32_t gainCount) {
  std::vector<std::string> lines = {Line("POS: ", v.pos),
                                    Line("Einheit: ", v.unit),
                                    Line("Typ: ", v.type),
                                    Line("Ebene: ", v.level),
                                    Line("Bezeichnung: ", v.designation),
                                    Line("Norm: ", v.norm),
                                    Line(kOemSizeLabel, v.size),
                                    Line("Werkstoff: ", v.material),
                                    Line("Gewicht: ", v.weight),
                                    Line("Bemerkung: ", v.remark),
                                    Line("Zeichnung: ", v.drawing),
                                    Line("Stueckliste: ", v.partsList),
                                    CountLine("Anzahl:%i", v.quantity)};
  if (gain) lines.push_back(CountLine("AnzahlGAIN:%i", gainCount));
  lines.push_back(Line("IDNR: ", v.idnr));
  if (v.lockedInDialog) lines.push_back(Line("Gesperrt:1 ", v.idnr));
  return lines;
}

const std::vector<std::string>& PositionLineNames() {
  static const std::vector<std::string> names(std::begin(kPositionLineNames), std::end(kPositionLineNames));
  return names;
}

qv::MergedInfo PartBlockWithLines(const char* text, int32_t count, std::size_t capacity,
                                  const std::vector<std::string>& linesReadBack) {
  static const qv::InfoEntryNames names(PositionLineNames());
  // Where the group's own entry of a line's name (the first, which the walk read) holds a line break and the line
  // is that entry with blanks for it, the group keeps its entry: a value the user did not change stays as it was.
  const std::vector<std::string> own = InfoLines(text, count, capacity);
  if (std::none_of(own.begin(), own.end(), [](const std::string& e) { return qv::HoldsLineBreak(e); })) {
    return qv::MergeInfoEntries(text, count, capacity, names, linesReadBack);
  }
  std::vector<std::string> lines = linesReadBack;
  for (std::string& line : lines) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const qv::InfoEntryNames name({qv::OemToAnsi(line.substr(0, colon))});
    const auto first = std::find_if(own.begin(), own.end(), [&](const std::string& e) { return name.Bears(e); });
    if (first != own.end() && StandsForEntryWithLineBreaks(line, *first)) line = *first;
  }
  return qv::MergeInfoEntries(text, count, capacity, names, lines);
}

}  // namespace kelvrin
