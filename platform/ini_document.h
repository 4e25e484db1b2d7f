// An INI file in memory, section by section, so that an edit leaves every other line as it was and a lookup
// costs the same for the ten-thousandth key as for the first.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qv {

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
  std::size_t SectionCount() const { return sections_.size(); }
  std::vector<std::string> Keys(const std::string& section) const;
  // Every key of the section with its value (as Value gives it), in file order; a repeated key each time.
  std::vector<std::pair<std::string, std::string>> Entries(const std::string& section) const;

  void Set(const std::string& section, const std::string& key, const std::string& value);
  // Each returns whether something was removed.
  bool DeleteKey(const std::string& section, const std::string& key);
  bool DeleteSection(const std::string& section);

 private:
  // The lines before the first header form a block without a name; every "[name]" line opens the next block.
  // A deleted line or block stays as a gap (erased) until the block is tidied, so the indexes stay valid.
  // Names hash and compare without case, so that a lookup takes the name as given rather than a folded copy.
  // Not noexcept: the standard library then keeps each name's hash in the index instead of hashing the names of
  // a bucket again while it looks through it.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
  };
  struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
  };
  using NameIndex = std::unordered_map<std::string, std::size_t, NameHash, NameEqual>;

  struct Line {
    std::string text;
    bool erased = false;
  };
  struct Block {
    std::optional<std::string> name;  // none for the lines before the first header
    std::vector<Line> lines;          // the header line first, where there is one
    bool erased = false;
    std::size_t erasedLines = 0;
    bool duplicateKeys = false;                      // a key name occurs twice: deleting one uncovers the other
    NameIndex keys;                                  // key name -> first line holding it
  };

  Block* FindBlock(const std::string& section);
  const Block* FindBlock(const std::string& section) const;
  static void IndexKeys(Block& block);
  static void Tidy(Block& block);
  void IndexBlocks();

  std::vector<Block> blocks_;
  NameIndex sections_;  // section name -> first block of that name
  // The section found last, as it was asked for, and its block: a caller reads or writes the keys of one section
  // after another, and the index of a file with thousands of sections is not searched again for each.
  mutable std::string lastSection_;
  mutable std::size_t lastBlock_ = kNoBlock;
  static constexpr std::size_t kNoBlock = static_cast<std::size_t>(-1);
};

}  // namespace qv
