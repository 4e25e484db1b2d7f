// The shaft drawing file that the shaft-interface library writes: its parts ("MacroStart" ... "MacroEND"), their
// "REM " information lines, the parts it does not draw ("REM Beginn nicht Zeichnen" ... "REM Ende nicht
// Zeichnen") and its records "LINE    ", "ARC     " and "CIRCLE  ". Read without a host: the lines in, the
// entries of the shaft's group out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace shaft {

struct Entry {
  enum Kind { kLine, kArc, kCircle, kPartStart, kPartEnd } kind = kLine;
  // Line: x1, y1, x2, y2. Arc: centre x, y, radius, start and end angle in radians. Circle: centre x, y, radius.
  double v[5] = {0, 0, 0, 0, 0};
  int part = -1;  // part start and end: the part's number, counted from 0
};

struct Part {
  std::string name;                     // "<stem><n>.mac", or the text of its first "REM " line and ".mac"
  std::size_t nameChars = 0;            // characters of the name its first "REM " line gives, before any cut
  std::vector<std::string> information;  // its "REM " lines, each without "REM ", leading blanks and line end
  bool ended = false;
};

struct Drawing {
  int partStarts = 0;  // lines that contain "MacroStart"
  bool subGroups = false;  // more than one part: each part is a sub-group
  std::vector<Entry> entries;
  std::vector<Part> parts;
  std::vector<std::string> looseInformation;  // "REM " lines outside a part
};

// A part's name takes at most this many characters before ".mac"; a longer one is cut (Part::nameChars tells).
constexpr std::size_t kMaxPartNameChars = 124;

// Reads the whole file. `stem` starts the default name of each part ("Welle").
Drawing ReadShaftDrawing(std::string_view text, const std::string& stem);

// The text of an information line: its first four characters removed, then leading blanks and the line end.
std::string InformationText(std::string_view line);
// The name a part's first information line gives: the text after the first colon (all of it without one), trimmed
// at both ends.
std::string PartNameText(const std::string& information);
// The part's name from its first information line: PartNameText cut to kMaxPartNameChars, and ".mac".
std::string PartNameFrom(const std::string& information);

// The characters information lines take in a group's information, each ended by a NUL.
std::size_t InformationChars(const std::vector<std::string>& lines);

}  // namespace shaft
