// INI file in memory: reading names and values, and editing one key or section in place.
#include "platform/ini_document.h"

#include "platform/codepage.h"

namespace qv {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// The section name of a "[name]" line, or nothing for other lines. A header without its closing bracket still
// opens a section, named by the rest of the line.
std::optional<std::string> SectionName(const std::string& line) {
  const std::string text = Trim(line);
  if (text.empty() || text[0] != '[') return std::nullopt;
  const std::size_t close = text.find(']');
  return Trim(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

bool IsComment(const std::string& line) {
  const std::string text = Trim(line);
  return !text.empty() && text[0] == ';';
}

// The key of a "key=value" line, or nothing for other lines.
std::optional<std::string> KeyName(const std::string& line) {
  if (IsComment(line) || SectionName(line)) return std::nullopt;
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return std::nullopt;
  return Trim(line.substr(0, equals));
}

// The value of a "key=value" line: trimmed of blanks and of one pair of surrounding quotes.
std::string ValueOf(const std::string& line) {
  std::string value = Trim(line.substr(line.find('=') + 1));
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

IniDocument IniDocument::Parse(const std::string& bytes) {
  IniDocument doc;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    doc.lines_.push_back(std::move(line));
    start = end + 1;
  }
  return doc;
}

std::string IniDocument::Serialize() const {
  std::string bytes;
  for (const std::string& line : lines_) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

std::optional<IniDocument::Range> IniDocument::FindSection(const std::string& section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::optional<std::string> name = SectionName(lines_[i]);
    if (!name || !AnsiEqualNoCase(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines_.size() && !SectionName(lines_[end])) ++end;
    return Range{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniDocument::FindKey(const Range& range, const std::string& key) const {
  for (std::size_t i = range.header + 1; i < range.end; ++i) {
    const std::optional<std::string> name = KeyName(lines_[i]);
    if (name && AnsiEqualNoCase(*name, key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> IniDocument::Value(const std::string& section, const std::string& key) const {
  const std::optional<Range> range = FindSection(section);
  if (!range) return std::nullopt;
  const std::optional<std::size_t> line = FindKey(*range, key);
  if (!line) return std::nullopt;
  return ValueOf(lines_[*line]);
}

std::vector<std::string> IniDocument::Sections() const {
  std::vector<std::string> names;
  for (const std::string& line : lines_) {
    const std::optional<std::string> name = SectionName(line);
    if (!name) continue;
    bool known = false;
    for (const std::string& seen : names) known = known || AnsiEqualNoCase(seen, *name);
    if (!known) names.push_back(*name);
  }
  return names;
}

std::vector<std::string> IniDocument::Keys(const std::string& section) const {
  std::vector<std::string> names;
  const std::optional<Range> range = FindSection(section);
  if (!range) return names;
  for (std::size_t i = range->header + 1; i < range->end; ++i) {
    const std::optional<std::string> name = KeyName(lines_[i]);
    if (!name) continue;
    bool known = false;
    for (const std::string& seen : names) known = known || AnsiEqualNoCase(seen, *name);
    if (!known) names.push_back(*name);
  }
  return names;
}

std::vector<std::pair<std::string, std::string>> IniDocument::Entries(const std::string& section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  const std::optional<Range> range = FindSection(section);
  if (!range) return entries;
  for (std::size_t i = range->header + 1; i < range->end; ++i) {
    if (std::optional<std::string> name = KeyName(lines_[i])) entries.emplace_back(std::move(*name), ValueOf(lines_[i]));
  }
  return entries;
}

void IniDocument::Set(const std::string& section, const std::string& key, const std::string& value) {
  const std::optional<Range> range = FindSection(section);
  if (!range) {
    lines_.push_back("[" + section + "]");
    lines_.push_back(key + "=" + value);
    return;
  }
  if (const std::optional<std::size_t> line = FindKey(*range, key)) {
    lines_[*line] = *KeyName(lines_[*line]) + "=" + value;
    return;
  }
  // A new key follows the section's last line that is not blank, so the blank line before the next section stays.
  std::size_t insertAt = range->end;
  while (insertAt > range->header + 1 && Trim(lines_[insertAt - 1]).empty()) --insertAt;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), key + "=" + value);
}

bool IniDocument::DeleteKey(const std::string& section, const std::string& key) {
  const std::optional<Range> range = FindSection(section);
  if (!range) return false;
  const std::optional<std::size_t> line = FindKey(*range, key);
  if (!line) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
  return true;
}

bool IniDocument::DeleteSection(const std::string& section) {
  const std::optional<Range> range = FindSection(section);
  if (!range) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
               lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
  return true;
}

}  // namespace qv
