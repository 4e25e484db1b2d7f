// Reader of the shaft drawing file: parts, information lines, skipped passages and records.
#include "mech/shaft_drawing.h"

#include <cmath>
#include <cstdlib>

#include "platform/number_text.h"

namespace shaft {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

bool Contains(std::string_view line, std::string_view part) { return line.find(part) != std::string_view::npos; }

std::string_view TrimLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

// Field n (from 1) of a record: after its first seven characters, separated by commas; missing or empty is 0.
std::vector<double> Fields(std::string_view line) {
  // Seven slots so that fields 1 to 6 can be indexed by their own numbers; slot 0 is never filled,
  // and a record with fewer fields leaves the rest at 0.
  std::vector<double> fields(7, 0.0);
  if (line.size() <= 7) return fields;
  const std::string rest(line.substr(7));
  std::size_t start = 0;
  // Reads at most six comma-separated fields: text after a sixth comma is ignored, and the loop
  // stops early at the last field when the line has fewer commas.
  for (std::size_t n = 1; n < fields.size(); ++n) {
    const std::size_t comma = rest.find(',', start);
    const std::string field = rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    fields[n] = qv::Atof(field.c_str());
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return fields;
}

bool Finite(const Entry& entry) {
  for (double value : entry.v) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

}  // namespace

std::string InformationText(std::string_view line) {
  line = TrimLineEnd(line);
  // The min keeps remove_prefix within the line, so a line shorter than four characters becomes
  // empty.
  line.remove_prefix(std::min<std::size_t>(4, line.size()));
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(line.substr(first));
}

std::string PartNameText(const std::string& information) {
  const std::size_t colon = information.find(':');
  const std::string name = colon == std::string::npos ? information : information.substr(colon + 1);
  const std::size_t first = name.find_first_not_of(" \t");
  const std::size_t last = name.find_last_not_of(" \t");
  // A name of only blanks and tabs gives the empty string; otherwise last - first + 1 keeps both
  // end characters.
  return first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
}

std::string PartNameFrom(const std::string& information) {
  std::string name = PartNameText(information);
  // A 130-character name keeps 124 characters and becomes 128 with ".mac".
  if (name.size() > kMaxPartNameChars) name.resize(kMaxPartNameChars);
  return name + ".mac";
}

std::size_t InformationChars(const std::vector<std::string>& lines) {
  std::size_t chars = 0;
  // The + 1 is each line's NUL: the lines "ab" and "cde" take 3 + 4 = 7 characters.
  for (const std::string& line : lines) chars += line.size() + 1;
  return chars;
}

Drawing ReadShaftDrawing(std::string_view text, const std::string& stem) {
  std::vector<std::string_view> lines;
  // Each line keeps its '\n'; a last line without one is still taken, and empty text gives no
  // lines.
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }

  Drawing drawing;
  // Counted in a pass of its own so that subGroups is known before the first part start is met;
  // with at most one part, no start or end entries are written.
  for (std::string_view line : lines) drawing.partStarts += Contains(line, "MacroStart") ? 1 : 0;
  drawing.subGroups = drawing.partStarts > 1;

  bool skipping = false;
  // The parts whose end is not yet met, innermost last, each with the count of its "REM " lines: parts nest,
  // and an end closes the innermost one.
  struct OpenPart {
    int part;
    int remLines;
  };
  std::vector<OpenPart> open;
  for (std::string_view raw : lines) {
    std::string_view line = raw;
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (Contains(line, "MacroStart")) {
      Part part;
      // The default name uses the part's index: with stem "Welle", the third part is "Welle2.mac"
      // until a "REM " line renames it.
      part.name = stem + std::to_string(drawing.parts.size()) + ".mac";
      drawing.parts.push_back(part);
      const int current = static_cast<int>(drawing.parts.size()) - 1;
      open.push_back({current, 0});
      if (drawing.subGroups) {
        Entry start;
        start.kind = Entry::kPartStart;
        start.part = current;
        drawing.entries.push_back(start);
      }
      continue;
    }
    if (Contains(line, "MacroEND")) {
      // An end closes the innermost open part; a stray end adds nothing.
      if (!open.empty()) {
        const int current = open.back().part;
        open.pop_back();
        drawing.parts[static_cast<std::size_t>(current)].ended = true;
        if (drawing.subGroups) {
          Entry end;
          end.kind = Entry::kPartEnd;
          end.part = current;
          drawing.entries.push_back(end);
        }
      }
      continue;
    }
    // Part markers are tested first, so "MacroStart" and "MacroEND" inside a skipped passage still
    // open and close parts.
    if (Contains(line, "REM Beginn nicht Zeichnen")) {
      skipping = true;
      continue;
    }
    // The end line falls through: it also contains "REM ", so it is kept as an information line.
    if (Contains(line, "REM Ende nicht Zeichnen")) skipping = false;
    if (skipping) continue;
    if (Contains(line, "REM ")) {
      const std::string information = InformationText(line);
      if (open.empty()) {
        drawing.looseInformation.push_back(information);
        continue;
      }
      Part& part = drawing.parts[static_cast<std::size_t>(open.back().part)];
      // The post-increment makes only the first "REM " line of the innermost open part name it;
      // later lines are only added to its information.
      if (open.back().remLines++ == 0) {
        part.name = PartNameFrom(information);
        part.nameChars = PartNameText(information).size();
      }
      part.information.push_back(information);
      continue;
    }
    // A line shorter than eight characters cannot hold a record head.
    if (line.size() < 8) continue;
    const std::string_view head = line.substr(0, 8);
    Entry entry;
    const std::vector<double> f = Fields(TrimLineEnd(line));
    if (head == "LINE    ") {
      // A line record gives a start (f1, f2), a length f4 and an angle f5 in degrees, and f3 is
      // not used: start 0,0 with length 10 and angle 90 ends at about (0, 10).
      const double angle = f[5] * kRadiansPerDegree;
      entry = {Entry::kLine, {f[1], f[2], f[1] + f[4] * std::cos(angle), f[2] + f[4] * std::sin(angle), 0}, -1};
    } else if (head == "ARC     ") {
      // An arc's two angles are turned from degrees to radians; the part number -1 marks a drawn
      // element.
      entry = {Entry::kArc, {f[1], f[2], f[4], f[5] * kRadiansPerDegree, f[6] * kRadiansPerDegree}, -1};
    } else if (head == "CIRCLE  ") {
      entry = {Entry::kCircle, {f[1], f[2], f[4], 0, 0}, -1};
    } else {
      continue;
    }
    // A number the file cannot mean (infinite, not a number) draws nothing.
    if (Finite(entry)) drawing.entries.push_back(entry);
  }
  return drawing;
}

}  // namespace shaft
