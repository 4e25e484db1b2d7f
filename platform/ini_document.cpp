// INI file in memory: reading names and values through an index of sections and keys, and editing one key or
// section in place.
#include "platform/ini_document.h"

#include "platform/codepage.h"

namespace qv {

namespace {

bool IsLineBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsLineBlank(text[begin])) ++begin;
  while (end > begin && IsLineBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

bool IsBlankLine(const std::string& line) {
  for (char c : line) {
    if (!IsLineBlank(c)) return false;
  }
  return true;
}

// The section name of a "[name]" line, or nothing for other lines. A header without its closing bracket still
// opens a section, named by the rest of the line.
std::optional<std::string> SectionName(const std::string& line) {
  std::size_t first = 0;
  while (first < line.size() && IsLineBlank(line[first])) ++first;
  if (first == line.size() || line[first] != '[') return std::nullopt;
  const std::string text = Trim(line);
  const std::size_t close = text.find(']');
  return Trim(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

bool IsComment(const std::string& line) {
  std::size_t first = 0;
  while (first < line.size() && IsLineBlank(line[first])) ++first;
  return first < line.size() && line[first] == ';';
}

// The key of a "key=value" line, or nothing for other lines.
std::optional<std::string> KeyName(const std::string& line) {
  if (IsComment(line) || SectionName(line)) return std::nullopt;
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return std::nullopt;
  return Trim(line.substr(0, equals));
}

// A name as the indexes hold it: lower case over code page 1252, so that names compare without case.
std::string Folded(const std::string& name) {
  std::string folded = name;
  for (char& c : folded) c = AnsiToLower(c);
  return folded;
}

// The value of a "key=value" line: trimmed of blanks and of one pair of surrounding quotes.
std::string LineValue(const std::string& line) {
  std::string value = Trim(line.substr(line.find('=') + 1));
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

IniDocument IniDocument::Parse(const std::string& bytes) {
  IniDocument doc;
  doc.blocks_.emplace_back();
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (std::optional<std::string> name = SectionName(line)) {
      doc.blocks_.emplace_back();
      doc.blocks_.back().name = std::move(name);
    }
    doc.blocks_.back().lines.push_back({std::move(line)});
    start = end + 1;
  }
  for (Block& block : doc.blocks_) IndexKeys(block);
  doc.IndexBlocks();
  return doc;
}

std::string IniDocument::Serialize() const {
  std::string bytes;
  for (const Block& block : blocks_) {
    if (block.erased) continue;
    for (const Line& line : block.lines) {
      if (line.erased) continue;
      bytes += line.text;
      bytes += "\r\n";
    }
  }
  return bytes;
}

void IniDocument::IndexKeys(Block& block) {
  block.keys.clear();
  block.duplicateKeys = false;
  for (std::size_t i = block.name ? 1 : 0; i < block.lines.size(); ++i) {
    if (block.lines[i].erased) continue;
    const std::optional<std::string> key = KeyName(block.lines[i].text);
    if (!key) continue;
    if (!block.keys.emplace(Folded(*key), i).second) block.duplicateKeys = true;
  }
}

void IniDocument::Tidy(Block& block) {
  if (block.erasedLines == 0) return;
  std::vector<Line> kept;
  kept.reserve(block.lines.size() - block.erasedLines);
  for (Line& line : block.lines) {
    if (!line.erased) kept.push_back(std::move(line));
  }
  block.lines = std::move(kept);
  block.erasedLines = 0;
  IndexKeys(block);
}

void IniDocument::IndexBlocks() {
  sections_.clear();
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    if (blocks_[i].name && !blocks_[i].erased) sections_.emplace(Folded(*blocks_[i].name), i);
  }
}

const IniDocument::Block* IniDocument::FindBlock(const std::string& section) const {
  const auto found = sections_.find(Folded(section));
  return found == sections_.end() ? nullptr : &blocks_[found->second];
}

IniDocument::Block* IniDocument::FindBlock(const std::string& section) {
  const auto found = sections_.find(Folded(section));
  return found == sections_.end() ? nullptr : &blocks_[found->second];
}

std::optional<std::string> IniDocument::Value(const std::string& section, const std::string& key) const {
  const Block* block = FindBlock(section);
  if (block == nullptr) return std::nullopt;
  const auto found = block->keys.find(Folded(key));
  if (found == block->keys.end()) return std::nullopt;
  return LineValue(block->lines[found->second].text);
}

std::vector<std::string> IniDocument::Sections() const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    const Block& block = blocks_[i];
    // A name is listed where it first occurs, the block its index points at.
    if (!block.name || block.erased) continue;
    if (sections_.at(Folded(*block.name)) == i) names.push_back(*block.name);
  }
  return names;
}

std::vector<std::string> IniDocument::Keys(const std::string& section) const {
  std::vector<std::string> names;
  const Block* block = FindBlock(section);
  if (block == nullptr) return names;
  for (std::size_t i = 1; i < block->lines.size(); ++i) {
    if (block->lines[i].erased) continue;
    const std::optional<std::string> name = KeyName(block->lines[i].text);
    // A name is listed at the line its index points at, the first occurrence.
    if (name && block->keys.at(Folded(*name)) == i) names.push_back(*name);
  }
  return names;
}

std::vector<std::pair<std::string, std::string>> IniDocument::Entries(const std::string& section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  const Block* block = FindBlock(section);
  if (block == nullptr) return entries;
  for (std::size_t i = 1; i < block->lines.size(); ++i) {
    if (block->lines[i].erased) continue;
    if (std::optional<std::string> name = KeyName(block->lines[i].text)) {
      entries.emplace_back(std::move(*name), LineValue(block->lines[i].text));
    }
  }
  return entries;
}

void IniDocument::Set(const std::string& section, const std::string& key, const std::string& value) {
  Block* block = FindBlock(section);
  if (block == nullptr) {
    blocks_.emplace_back();
    blocks_.back().name = section;
    blocks_.back().lines = {{"[" + section + "]"}, {key + "=" + value}};
    IndexKeys(blocks_.back());
    sections_.emplace(Folded(section), blocks_.size() - 1);
    return;
  }
  if (const auto found = block->keys.find(Folded(key)); found != block->keys.end()) {
    Line& line = block->lines[found->second];
    line.text = *KeyName(line.text) + "=" + value;
    return;
  }
  // A new key follows the section's last line that is not blank, so the blank line before the next section stays.
  Tidy(*block);
  std::size_t insertAt = block->lines.size();
  while (insertAt > 1 && IsBlankLine(block->lines[insertAt - 1].text)) --insertAt;
  // Only blank lines lie behind the new one: the key index keeps its line numbers.
  block->lines.insert(block->lines.begin() + static_cast<std::ptrdiff_t>(insertAt), {key + "=" + value});
  block->keys.emplace(Folded(key), insertAt);
}

bool IniDocument::DeleteKey(const std::string& section, const std::string& key) {
  Block* block = FindBlock(section);
  if (block == nullptr) return false;
  const auto found = block->keys.find(Folded(key));
  if (found == block->keys.end()) return false;
  block->lines[found->second].erased = true;
  ++block->erasedLines;
  block->keys.erase(found);
  if (block->duplicateKeys) IndexKeys(*block);
  return true;
}

bool IniDocument::DeleteSection(const std::string& section) {
  Block* block = FindBlock(section);
  if (block == nullptr) return false;
  block->erased = true;
  IndexBlocks();
  return true;
}

}  // namespace qv
