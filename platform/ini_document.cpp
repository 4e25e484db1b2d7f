// INI file in memory: reading names and values through an index of sections and keys, and editing one key or
// section in place.
#include "platform/ini_document.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/codepage.h"

namespace qv {

namespace {

bool IsLineBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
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
std::optional<std::string> SectionName(std::string_view line) {
  std::size_t first = 0;
  while (first < line.size() && IsLineBlank(line[first])) ++first;
  if (first == line.size() || line[first] != '[') return std::nullopt;
  const std::string_view text = Trim(line);
  const std::size_t close = text.find(']');
  return std::string(Trim(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
}

bool IsComment(std::string_view line) {
  std::size_t first = 0;
  while (first < line.size() && IsLineBlank(line[first])) ++first;
  return first < line.size() && line[first] == ';';
}

bool IsSectionHeader(std::string_view line) {
  std::size_t first = 0;
  while (first < line.size() && IsLineBlank(line[first])) ++first;
  return first < line.size() && line[first] == '[';
}

// The key of a "key=value" line, or nothing for other lines.
std::optional<std::string_view> KeyName(std::string_view line) {
  if (IsComment(line) || IsSectionHeader(line)) return std::nullopt;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(0, equals));
}

// The value of a "key=value" line: trimmed of blanks and of one pair of surrounding quotes.
std::string LineValue(std::string_view line) {
  std::string_view value = Trim(line.substr(line.find('=') + 1));
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

// Names compare without case over code page 1252: each byte's lower-case form, made once.
const std::array<unsigned char, 256>& LowerCase() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> lower{};
    for (int c = 0; c < 256; ++c) {
      lower[static_cast<std::size_t>(c)] = static_cast<unsigned char>(AnsiToLower(static_cast<char>(c)));
    }
    return lower;
  }();
  return table;
}

}  // namespace

std::size_t IniDocument::NameHash::operator()(std::string_view name) const {
  const auto& lower = LowerCase();
  // FNV-1a over the lower-case bytes.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : name) {
    hash ^= lower[static_cast<unsigned char>(c)];
    hash *= 1099511628211ull;
  }
  return static_cast<std::size_t>(hash);
}

bool IniDocument::NameEqual::operator()(std::string_view a, std::string_view b) const noexcept {
  if (a.size() != b.size()) return false;
  const auto& lower = LowerCase();
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower[static_cast<unsigned char>(a[i])] != lower[static_cast<unsigned char>(b[i])]) return false;
  }
  return true;
}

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
  std::size_t size = 0;
  for (const Block& block : blocks_) {
    if (block.erased) continue;
    for (const Line& line : block.lines) size += line.erased ? 0 : line.text.size() + 2;
  }
  std::string bytes;
  bytes.reserve(size);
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
    const std::optional<std::string_view> key = KeyName(block.lines[i].text);
    if (!key) continue;
    if (!block.keys.emplace(std::string(*key), i).second) block.duplicateKeys = true;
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
  lastBlock_ = kNoBlock;
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    if (blocks_[i].name && !blocks_[i].erased) sections_.emplace(*blocks_[i].name, i);
  }
}

const IniDocument::Block* IniDocument::FindBlock(const std::string& section) const {
  if (lastBlock_ != kNoBlock && section == lastSection_) return &blocks_[lastBlock_];
  const auto found = sections_.find(std::string_view(section));
  if (found == sections_.end()) return nullptr;
  lastSection_ = section;
  lastBlock_ = found->second;
  return &blocks_[found->second];
}

IniDocument::Block* IniDocument::FindBlock(const std::string& section) {
  return const_cast<Block*>(std::as_const(*this).FindBlock(section));
}

std::optional<std::string> IniDocument::Value(const std::string& section, const std::string& key) const {
  const Block* block = FindBlock(section);
  if (block == nullptr) return std::nullopt;
  const auto found = block->keys.find(std::string_view(key));
  if (found == block->keys.end()) return std::nullopt;
  return LineValue(block->lines[found->second].text);
}

std::vector<std::string> IniDocument::Sections() const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    const Block& block = blocks_[i];
    // A name is listed where it first occurs, the block its index points at.
    if (!block.name || block.erased) continue;
    if (sections_.find(std::string_view(*block.name))->second == i) names.push_back(*block.name);
  }
  return names;
}

std::vector<std::string> IniDocument::Keys(const std::string& section) const {
  std::vector<std::string> names;
  const Block* block = FindBlock(section);
  if (block == nullptr) return names;
  for (std::size_t i = 1; i < block->lines.size(); ++i) {
    if (block->lines[i].erased) continue;
    const std::optional<std::string_view> name = KeyName(block->lines[i].text);
    // A name is listed at the line its index points at, the first occurrence.
    if (name && block->keys.find(*name)->second == i) names.emplace_back(*name);
  }
  return names;
}

std::vector<std::pair<std::string, std::string>> IniDocument::Entries(const std::string& section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  const Block* block = FindBlock(section);
  if (block == nullptr) return entries;
  for (std::size_t i = 1; i < block->lines.size(); ++i) {
    if (block->lines[i].erased) continue;
    if (const std::optional<std::string_view> name = KeyName(block->lines[i].text)) {
      entries.emplace_back(std::string(*name), LineValue(block->lines[i].text));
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
    sections_.emplace(section, blocks_.size() - 1);
    return;
  }
  if (const auto found = block->keys.find(std::string_view(key)); found != block->keys.end()) {
    Line& line = block->lines[found->second];
    // The key keeps its spelling in the file.
    const std::string_view name = *KeyName(line.text);
    std::string text;
    text.reserve(name.size() + 1 + value.size());
    text.append(name).append(1, '=').append(value);
    line.text = std::move(text);
    return;
  }
  // A new key follows the section's last line that is not blank, so the blank line before the next section stays.
  Tidy(*block);
  std::size_t insertAt = block->lines.size();
  while (insertAt > 1 && IsBlankLine(block->lines[insertAt - 1].text)) --insertAt;
  // Only blank lines lie behind the new one: the key index keeps its line numbers.
  block->lines.insert(block->lines.begin() + static_cast<std::ptrdiff_t>(insertAt), {key + "=" + value});
  block->keys.emplace(key, insertAt);
}

bool IniDocument::DeleteKey(const std::string& section, const std::string& key) {
  Block* block = FindBlock(section);
  if (block == nullptr) return false;
  const auto found = block->keys.find(std::string_view(key));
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
