// An INI file in memory, section by section, so that an edit leaves every other line as it was and a lookup
// costs the same for the ten-thousandth key as for the first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text_arena.h"

namespace qv {

// The value a key line reads back as, given the text written after its '=': without the blanks around it and one
// pair of surrounding quotes (" or ').
std::string ValueAsRead(std::string_view written);

// Lines are kept without their line ends; everything else, comments and odd lines included, stays as read.
// Section and key names compare without case over code page 1252; where a name occurs twice the first counts.
class IniDocument {
 public:
  // Splits at LF; a CR before the LF belongs to the line end.
  static IniDocument Parse(const std::string& bytes);
  // Every line followed by CR LF.
  std::string Serialize() const;

  // The value as written after '=', trimmed of blanks and of one pair of surrounding quotes (" or ').
  std::optional<std::string> Value(const std::string& section, const std::string& key) const;
  std::vector<std::string> Sections() const;
  // The number of names Sections gives.
  std::size_t SectionCount() const { return sections_.count; }
  std::vector<std::string> Keys(const std::string& section) const;
  // Every key of the section with its value (as Value gives it), in file order; a repeated key each time.
  std::vector<std::pair<std::string, std::string>> Entries(const std::string& section) const;

  void Set(const std::string& section, const std::string& key, const std::string& value);
  // Each returns whether something was removed.
  bool DeleteKey(const std::string& section, const std::string& key);
  bool DeleteSection(const std::string& section);

 private:
  // Every line's text lies in the arena: a line read from the file in the copy of the file's bytes, a line
  // written in a piece of its own. A deleted line or block stays as a gap (erased) until the block is tidied, so
  // the indexes stay valid. Once the bytes no line uses any more outweigh the rest, the lines move to a fresh
  // arena (Compact).
  struct Line {
    const char* text = nullptr;
    std::uint32_t size = 0;
    std::uint32_t keySize = 0;
    const char* key = nullptr;  // the name the key index knows the line by; none for other lines
    bool erased = false;
    std::string_view Text() const { return {text, size}; }
    std::string_view Key() const { return {key, keySize}; }
  };

  // An open-addressing index from a name's hash to a line or block; the name itself is compared where the slot
  // leads. Names hash and compare without case, so a lookup takes the name as given rather than a folded copy.
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t at = kEmpty;
  };
  static constexpr std::uint32_t kEmpty = static_cast<std::uint32_t>(-1);
  static constexpr std::uint32_t kRemoved = static_cast<std::uint32_t>(-2);
  struct NameTable {
    std::vector<Slot> slots;
    std::size_t used = 0;   // slots taken, removed ones included
    std::size_t count = 0;  // names in the table
  };

  struct Block {
    std::vector<Line> lines;  // the header line first, where there is one
    std::uint32_t nameAt = 0;  // the name within the header line
    std::uint32_t nameSize = 0;
    bool named = false;  // false for the lines before the first header
    bool erased = false;
    bool duplicateKeys = false;  // a key name occurs twice: deleting one uncovers the other
    std::size_t erasedLines = 0;
    NameTable keys;  // key name -> first line holding it
    std::string_view Name() const { return {lines.front().text + nameAt, nameSize}; }
  };

  static std::uint32_t HashOf(std::string_view name);
  static bool SameName(std::string_view a, std::string_view b);
  // The slot holding the name, or the free slot its search ended at; `nameAt` gives the name a slot leads to.
  template <class NameAt>
  static std::size_t Probe(const NameTable& table, std::uint32_t hash, std::string_view name, NameAt nameAt);
  // What the name leads to, or kEmpty.
  template <class NameAt>
  static std::uint32_t Find(const NameTable& table, std::string_view name, NameAt nameAt);
  // False, and nothing changed, where the name is there already: the first occurrence counts.
  template <class NameAt>
  static bool Insert(NameTable& table, std::string_view name, std::uint32_t at, NameAt nameAt);
  // Empties the table, with room for so many names.
  static void Reserve(NameTable& table, std::size_t names);

  std::uint32_t FindBlockIndex(std::string_view section) const;
  Block* FindBlock(const std::string& section);
  const Block* FindBlock(const std::string& section) const;
  static std::uint32_t FindKey(const Block& block, std::string_view key);
  static void IndexKeys(Block& block);
  static void Tidy(Block& block);
  void IndexBlocks();
  // A line of the three texts one after the other, in the arena.
  Line NewLine(std::string_view a, std::string_view b = {}, std::string_view c = {});
  void Compact();

  TextArena text_;
  std::size_t unusedBytes_ = 0;  // bytes of the arena that no line holds any more
  std::vector<Block> blocks_;
  NameTable sections_;  // section name -> first block of that name
  // The blocks found last: a caller reads or writes the keys of one or two sections after another, and the index
  // of a file with thousands of sections is not searched again for each. A section asked for with exactly a
  // remembered block's name is that block, while the index stays as it is.
  mutable std::uint32_t recent_[2] = {kEmpty, kEmpty};
};

}  // namespace qv
