// INI file in memory: reading names and values through an index of sections and keys, and editing one key or
// section in place.
#include "platform/ini_document.h"

#include <array>
#include <cstdint>
#include <functional>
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

bool IsBlankLine(std::string_view line) {
  for (char c : line) {
    if (!IsLineBlank(c)) return false;
  }
  return true;
}

// The section name of a "[name]" line, within the line, or nothing for other lines. A header without its closing
// bracket still opens a section, named by the rest of the line.
std::optional<std::string_view> SectionName(std::string_view line) {
  std::size_t first = 0;
  while (first < line.size() && IsLineBlank(line[first])) ++first;
  if (first == line.size() || line[first] != '[') return std::nullopt;
  const std::string_view text = Trim(line);
  const std::size_t close = text.find(']');
  return Trim(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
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
std::string LineValue(std::string_view line) { return ValueAsRead(line.substr(line.find('=') + 1)); }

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

// Sizes of lines and names in 32 bits: no settings file comes near their limit.
constexpr std::uint32_t SizeOf(std::size_t size) { return static_cast<std::uint32_t>(size); }

// Room for `names` names with a quarter of the slots free at least: a power of two, so a hash finds its slot by
// a mask.
std::size_t SlotsFor(std::size_t names) {
  std::size_t slots = 8;
  while (slots * 3 < names * 4 + 4) slots *= 2;
  return slots;
}

// Room for so many more lines in each section read from a file.
constexpr std::size_t kKeysToCome = 4;

// The arena is compacted once this much of it is unused, and more than is used.
constexpr std::size_t kCompactBytes = 1 << 20;

}  // namespace

std::string ValueAsRead(std::string_view written) {
  std::string_view value = Trim(written);
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

std::uint32_t IniDocument::HashOf(std::string_view name) {
  const auto& lower = LowerCase();
  // FNV-1a over the lower-case bytes, folded to 32 bits.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : name) {
    hash ^= lower[static_cast<unsigned char>(c)];
    hash *= 1099511628211ull;
  }
  return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

bool IniDocument::SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto& lower = LowerCase();
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower[static_cast<unsigned char>(a[i])] != lower[static_cast<unsigned char>(b[i])]) return false;
  }
  return true;
}

template <class NameAt>
std::size_t IniDocument::Probe(const NameTable& table, std::uint32_t hash, std::string_view name, NameAt nameAt) {
  const std::size_t mask = table.slots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = table.slots[i];
    if (slot.at == kEmpty) return i;
    if (slot.at != kRemoved && slot.hash == hash && SameName(nameAt(slot.at), name)) return i;
  }
}

template <class NameAt>
std::uint32_t IniDocument::Find(const NameTable& table, std::string_view name, NameAt nameAt) {
  if (table.count == 0) return kEmpty;
  return table.slots[Probe(table, HashOf(name), name, nameAt)].at;
}

template <class NameAt>
bool IniDocument::Insert(NameTable& table, std::string_view name, std::uint32_t at, NameAt nameAt) {
  if ((table.used + 1) * 4 > table.slots.size() * 3) {
    // Grown (or cleared of removed slots) in one go; the hashes are kept, so no name is read again.
    std::vector<Slot> old = std::move(table.slots);
    table.slots.assign(SlotsFor(table.count + 1), Slot{});
    const std::size_t mask = table.slots.size() - 1;
    for (const Slot& slot : old) {
      if (slot.at == kEmpty || slot.at == kRemoved) continue;
      std::size_t i = slot.hash & mask;
      while (table.slots[i].at != kEmpty) i = (i + 1) & mask;
      table.slots[i] = slot;
    }
    table.used = table.count;
  }
  const std::uint32_t hash = HashOf(name);
  Slot& slot = table.slots[Probe(table, hash, name, nameAt)];
  if (slot.at != kEmpty) return false;
  slot = {hash, at};
  ++table.used;
  ++table.count;
  return true;
}

void IniDocument::Reserve(NameTable& table, std::size_t names) {
  table.slots.assign(SlotsFor(names), Slot{});
  table.used = 0;
  table.count = 0;
}

IniDocument::Line IniDocument::NewLine(std::string_view a, std::string_view b, std::string_view c) {
  const std::string_view text = text_.Add(a, b, c);
  Line line;
  line.text = text.data();
  line.size = SizeOf(text.size());
  return line;
}

IniDocument IniDocument::Parse(const std::string& bytes) {
  IniDocument doc;
  const std::string_view all = doc.text_.Add(bytes);
  const auto lineAt = [&](std::size_t& start) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    std::string_view line = all.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    return line;
  };
  // The lines of each block counted first, so that each block's lines are taken in one go.
  std::vector<std::size_t> counts(1, 0);
  for (std::size_t start = 0; start < all.size();) {
    if (IsSectionHeader(lineAt(start))) counts.push_back(0);
    ++counts.back();
  }
  doc.blocks_.resize(counts.size());
  // With room for a few keys more: a section is read to have keys added to it, and a block of a dozen lines that
  // grows by one would otherwise be moved whole.
  for (std::size_t b = 0; b < counts.size(); ++b) doc.blocks_[b].lines.reserve(counts[b] + kKeysToCome);
  std::size_t block = 0;
  for (std::size_t start = 0; start < all.size();) {
    const std::string_view text = lineAt(start);
    if (const std::optional<std::string_view> name = SectionName(text)) {
      Block& opened = doc.blocks_[++block];
      opened.named = true;
      opened.nameAt = SizeOf(static_cast<std::size_t>(name->data() - text.data()));
      opened.nameSize = SizeOf(name->size());
    }
    Line line;
    line.text = text.data();
    line.size = SizeOf(text.size());
    doc.blocks_[block].lines.push_back(line);
  }
  for (Block& each : doc.blocks_) IndexKeys(each);
  doc.IndexBlocks();
  return doc;
}

std::string IniDocument::Serialize() const {
  std::size_t size = 0;
  for (const Block& block : blocks_) {
    if (block.erased) continue;
    for (const Line& line : block.lines) size += line.erased ? 0 : line.size + 2;
  }
  std::string bytes;
  bytes.reserve(size);
  for (const Block& block : blocks_) {
    if (block.erased) continue;
    for (const Line& line : block.lines) {
      if (line.erased) continue;
      bytes += line.Text();
      bytes += "\r\n";
    }
  }
  return bytes;
}

void IniDocument::IndexKeys(Block& block) {
  block.duplicateKeys = false;
  // The lines before the first header are no section's: no lookup reaches them.
  if (!block.named) return;
  Reserve(block.keys, block.lines.size());
  const auto keyAt = [&block](std::uint32_t line) { return block.lines[line].Key(); };
  for (std::size_t i = 1; i < block.lines.size(); ++i) {
    Line& line = block.lines[i];
    if (line.erased) continue;
    const std::optional<std::string_view> key = KeyName(line.Text());
    line.key = key ? key->data() : nullptr;
    line.keySize = key ? SizeOf(key->size()) : 0;
    if (key && !Insert(block.keys, *key, SizeOf(i), keyAt)) block.duplicateKeys = true;
  }
}

std::uint32_t IniDocument::FindKey(const Block& block, std::string_view key) {
  return Find(block.keys, key, [&block](std::uint32_t line) { return block.lines[line].Key(); });
}

void IniDocument::Tidy(Block& block) {
  if (block.erasedLines == 0) return;
  std::size_t kept = 0;
  for (const Line& line : block.lines) {
    if (!line.erased) block.lines[kept++] = line;
  }
  block.lines.resize(kept);
  block.erasedLines = 0;
  IndexKeys(block);
}

void IniDocument::IndexBlocks() {
  recent_[0] = recent_[1] = kEmpty;
  Reserve(sections_, blocks_.size());
  const auto nameAt = [this](std::uint32_t block) { return blocks_[block].Name(); };
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    if (blocks_[i].named && !blocks_[i].erased) Insert(sections_, blocks_[i].Name(), SizeOf(i), nameAt);
  }
}

std::uint32_t IniDocument::FindBlockIndex(std::string_view section) const {
  for (const std::uint32_t block : recent_) {
    if (block != kEmpty && blocks_[block].Name() == section) return block;
  }
  const std::uint32_t found =
      Find(sections_, section, [this](std::uint32_t block) { return blocks_[block].Name(); });
  if (found != kEmpty) {
    recent_[1] = recent_[0];
    recent_[0] = found;
  }
  return found;
}

const IniDocument::Block* IniDocument::FindBlock(const std::string& section) const {
  const std::uint32_t found = FindBlockIndex(section);
  return found == kEmpty ? nullptr : &blocks_[found];
}

IniDocument::Block* IniDocument::FindBlock(const std::string& section) {
  return const_cast<Block*>(std::as_const(*this).FindBlock(section));
}

std::optional<std::string> IniDocument::Value(const std::string& section, const std::string& key) const {
  const Block* block = FindBlock(section);
  if (block == nullptr) return std::nullopt;
  const std::uint32_t found = FindKey(*block, key);
  if (found == kEmpty) return std::nullopt;
  return LineValue(block->lines[found].Text());
}

std::vector<std::string> IniDocument::Sections() const {
  std::vector<std::string> names;
  names.reserve(sections_.count);
  const auto nameAt = [this](std::uint32_t block) { return blocks_[block].Name(); };
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    const Block& block = blocks_[i];
    // A name is listed where it first occurs, the block its index points at.
    if (!block.named || block.erased) continue;
    if (Find(sections_, block.Name(), nameAt) == i) names.emplace_back(block.Name());
  }
  return names;
}

std::vector<std::string> IniDocument::Keys(const std::string& section) const {
  std::vector<std::string> names;
  const Block* block = FindBlock(section);
  if (block == nullptr) return names;
  for (std::size_t i = 1; i < block->lines.size(); ++i) {
    if (block->lines[i].erased) continue;
    const std::optional<std::string_view> name = KeyName(block->lines[i].Text());
    // A name is listed at the line its index points at, the first occurrence.
    if (name && FindKey(*block, *name) == i) names.emplace_back(*name);
  }
  return names;
}

std::vector<std::pair<std::string, std::string>> IniDocument::Entries(const std::string& section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  const Block* block = FindBlock(section);
  if (block == nullptr) return entries;
  entries.reserve(block->keys.count);
  for (std::size_t i = 1; i < block->lines.size(); ++i) {
    if (block->lines[i].erased) continue;
    const std::string_view text = block->lines[i].Text();
    if (const std::optional<std::string_view> name = KeyName(text)) entries.emplace_back(*name, LineValue(text));
  }
  return entries;
}

void IniDocument::Set(const std::string& section, const std::string& key, const std::string& value) {
  Block* block = FindBlock(section);
  if (block == nullptr) {
    const std::size_t index = blocks_.size();
    Block& added = blocks_.emplace_back();
    added.named = true;
    added.nameAt = 1;
    added.nameSize = SizeOf(section.size());
    added.lines.reserve(2);
    added.lines.push_back(NewLine("[", section, "]"));
    added.lines.push_back(NewLine(key, "=", value));
    IndexKeys(added);
    Insert(sections_, added.Name(), SizeOf(index), [this](std::uint32_t b) { return blocks_[b].Name(); });
    return;
  }
  if (const std::uint32_t found = FindKey(*block, key); found != kEmpty) {
    Line& line = block->lines[found];
    // The key keeps its spelling in the file.
    const std::string_view name = KeyName(line.Text()).value_or(line.Key());
    const Line written = NewLine(name, "=", value);
    unusedBytes_ += line.size;
    line.text = written.text;
    line.size = written.size;
    if (unusedBytes_ > kCompactBytes && unusedBytes_ * 2 > text_.Bytes()) Compact();
    return;
  }
  // A new key follows the section's last line that is not blank, so the blank line before the next section stays.
  Tidy(*block);
  std::size_t insertAt = block->lines.size();
  while (insertAt > 1 && IsBlankLine(block->lines[insertAt - 1].Text())) --insertAt;
  Line line = NewLine(key, "=", value);
  line.key = line.text;
  line.keySize = SizeOf(key.size());
  // Only blank lines lie behind the new one: the key index keeps its line numbers.
  block->lines.insert(block->lines.begin() + static_cast<std::ptrdiff_t>(insertAt), line);
  Insert(block->keys, key, SizeOf(insertAt), [block](std::uint32_t at) { return block->lines[at].Key(); });
}

bool IniDocument::DeleteKey(const std::string& section, const std::string& key) {
  Block* block = FindBlock(section);
  if (block == nullptr || block->keys.count == 0) return false;
  const auto keyAt = [block](std::uint32_t at) { return block->lines[at].Key(); };
  Slot& slot = block->keys.slots[Probe(block->keys, HashOf(key), key, keyAt)];
  if (slot.at == kEmpty) return false;
  Line& line = block->lines[slot.at];
  line.erased = true;
  unusedBytes_ += line.size;
  ++block->erasedLines;
  slot.at = kRemoved;
  --block->keys.count;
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

void IniDocument::Compact() {
  TextArena fresh;
  for (Block& block : blocks_) {
    for (Line& line : block.lines) {
      // An erased line is read no more: it keeps its place, not its text.
      if (line.erased) {
        line = Line{nullptr, 0, 0, nullptr, true};
        continue;
      }
      const std::less<const char*> before;
      const bool keyInText = line.key != nullptr && !before(line.key, line.text) &&
                             !before(line.text + line.size, line.key + line.keySize);
      const std::string_view text = fresh.Add(line.Text());
      if (keyInText) {
        line.key = text.data() + (line.key - line.text);
      } else if (line.key != nullptr) {
        line.key = fresh.Add(line.Key()).data();
      }
      line.text = text.data();
    }
  }
  text_ = std::move(fresh);
  unusedBytes_ = 0;
}

}  // namespace qv
