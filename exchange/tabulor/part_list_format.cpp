// The part-list format file, the field list and the transfer file.
#include "exchange/tabulor/part_list_format.h"

#include <cstdio>

#include "exchange/tabulor/tabulor_files.h"
#include "platform/codepage.h"
#include "platform/profile.h"
#include "platform/utf16_text.h"

namespace tabulor {
namespace {

constexpr const char* kHeader = "!Quorvis Partlist Format 2.0\n";

std::string FormattedFieldKey(const char* format, int number) {
  char text[32];
  // A result longer than 31 characters is cut by snprintf so that it fits the buffer.
  std::snprintf(text, sizeof text, format, number);
  return text;
}

}  // namespace

std::vector<std::string> ProfileFieldNames(const std::string& profilePath) {
  std::vector<std::string> names;
  const int tables = ProfileTableCount(profilePath, 0);
  for (int t = 1; t <= tables; ++t) {
    const std::string section = FormattedFieldKey("Tabelle %i", t);
    const int fields = TableFieldCount(profilePath, section);
    for (int i = 1; i <= fields; ++i) {
      // A missing Feld key yields an empty name, so each field still holds its place in the order.
      names.push_back(qv::ReadProfileString(profilePath, section, FormattedFieldKey("Feld_%i", i), ""));
    }
  }
  return names;
}

std::string FieldKey(std::string name) {
  for (char& c : name) {
    if (c == '=') c = '^';
  }
  return name;
}

std::string PartListFormatText(const std::vector<std::string>& oemNames, bool twoD) {
  std::string text = twoD ? "" : kHeader;
  text += "FORMAT: ?\nSORT:   1\nREPEAT: \n";
  for (const std::string& name : oemNames) {
    // For example, "Name" becomes "SEARCH: Name:", while "MAT_KENN=" and "$(BG:NAME)" stay as they
    // stand.
    const bool asItStands = name.find_first_of("%:=") != std::string::npos;
    text += "SEARCH: " + name + (asItStands ? "" : ":") + "\n";
  }
  return text + "END   :\n";
}

std::string FieldListText(const std::vector<std::string>& oemNames) {
  std::string text = "[Felder]\n";
  int k = 0;
  // For example, the names "A=B" and "C" give "1=A^B", "2=C" and "Anz=2".
  for (const std::string& name : oemNames) text += std::to_string(++k) + "=" + FieldKey(name) + "\n";
  return text + "Anz=" + std::to_string(k) + "\n";
}

std::string TransferFileText(const std::vector<std::string>& keys, const std::vector<std::string>& lines,
                             int* parts) {
  std::string text;
  int r = 0;
  std::size_t next = 0;
  // Without fields no line belongs to a part: the output holds none.
  while (!keys.empty() && next < lines.size()) {
    for (std::size_t k = 0; k < keys.size(); ++k) {
      if (next >= lines.size()) break;
      std::string value = lines[next++];
      // Turning the line end into a blank keeps each value on its own INI line.
      if (!value.empty() && value.back() == '\n') value.back() = ' ';
      if (k == 0) text += "[" + std::to_string(++r) + "]\n";
      text += keys[k] + "=" + qv::AnsiToOem(value) + "\n";
    }
  }
  text += "[Anzahl]\nAnzahl=" + std::to_string(r) + "\n";
  if (parts != nullptr) *parts = r;
  return text;
}

std::vector<std::string> OutputLines(const std::string& utf16Bytes) {
  const std::string text = qv::Utf8ToAnsi(qv::Utf16LeToUtf8(utf16Bytes));
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A final "\n" adds no empty last line, because start then equals the size. For example,
  // "a\r\nb" gives "a\n" and "b".
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool ended = end != std::string::npos;
    if (!ended) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The cut comes before the "\n" is added back, so a kept line holds at most 255 characters
    // with its end.
    if (line.size() > kMaxOutputLine) line.resize(kMaxOutputLine);
    if (ended) line += '\n';
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace tabulor
