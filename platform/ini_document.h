// An INI file in memory, line by line, so that an edit leaves every other line as it was.
#pragma once

#include <optional>
#include <string>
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
  std::vector<std::string> Keys(const std::string& section) const;
  // Every key of the section with its value (as Value gives it), in file order; a repeated key each time.
  std::vector<std::pair<std::string, std::string>> Entries(const std::string& section) const;

  void Set(const std::string& section, const std::string& key, const std::string& value);
  // Each returns whether something was removed.
  bool DeleteKey(const std::string& section, const std::string& key);
  bool DeleteSection(const std::string& section);

 private:
  struct Range {
    std::size_t header;  // line of "[name]"
    std::size_t end;     // one past the section's last line
  };
  std::optional<Range> FindSection(const std::string& section) const;
  std::optional<std::size_t> FindKey(const Range& range, const std::string& key) const;

  std::vector<std::string> lines_;
};

}  // namespace qv
