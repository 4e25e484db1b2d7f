// A library's own entries written into the information block of a group that other libraries write into too: the
// entries bearing a name the writer may write give way to its new ones, every other entry stays with its name and
// value, in its order. Where the whole does not fit the block, the writer's entries stay whole and the others are
// cut at the limit; the command names the parts that lost entries once, at its end.
//
// A component placed from the database, a grid member or a captured part carries the entries of the library
// that made it; the parts lists add positions and quantities to the same block. A writer that replaced the whole
// block would take the others' entries with it, and nothing but placing the part again brings them back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "hostapi/records.h"

namespace qv {

// The names a writer may write, in the Windows code page. An entry (OEM, as the host keeps it) bears one of them
// when the text before its first ':', blanks and tabs around it taken off, is that name without regard to case
// over the code page's letters: as Kelvrin's work files read an entry back (its first ':' made '=', the key
// trimmed), so that no stale entry of such a name stays in front of the new one and is read instead of it. An
// entry without ':' bears no name.
class InfoEntryNames {
 public:
  explicit InfoEntryNames(const std::vector<std::string>& ansiNames);
  bool Bears(std::string_view oemEntry) const;

 private:
  std::vector<std::string> folded_;  // each name as an entry holds it (OEM), folded byte by byte
};

// The merged block: its entries back to back, each ended by its NUL, as the host takes a block.
struct MergedInfo {
  std::string text;
  int32_t count = 0;
  bool cut = false;  // entries of other writers were left out: the block could not hold them beside the new ones
};

// The group's block (`count` entries in `text`, never read beyond `capacity` bytes) without the entries that bear
// one of `names`, the others in their order, then `written` whole. When they do not fit `limit` bytes together,
// the kept entries are taken in order as long as they fit beside `written`: the first that does not and every one
// after it are left out, so each name that stays reads the value it read before. `written` is expected to fit
// the limit on its own (a writer's lines read back through a block's buffer do); what does not is left out.
MergedInfo MergeInfoEntries(const char* text, int32_t count, std::size_t capacity, const InfoEntryNames& names,
                            const std::vector<std::string>& written, std::size_t limit = kInfoBlockBytes);

// The parts a command names at its end because their blocks lost entries: the entries of others left out beside
// the writer's, or values of the writer's own that a block refused (CQuorInfo::Refused) or that were cut to fit an
// entry. Each text once, in the order met. A message box shows a screen of lines: at most kLostPartsListed are
// listed, then how many more there were. Every writer into information blocks says its losses so, once, after its
// last write, in the library's own words and box.
constexpr std::size_t kLostPartsListed = 20;
class LostEntryParts {
 public:
  void Add(const std::string& part);
  bool Empty() const { return parts_.empty(); }
  // One line per part, each ended by "\n"; beyond kLostPartsListed one line "und <n> weitere".
  std::string Lines() const;
  // The message: `lead` on a line of its own, then Lines().
  std::string Message(const std::string& lead) const;
  // Says Message(lead) in the running library's message box (MB_OK), where a part was added.
  void Say(const std::string& lead) const;

 private:
  std::vector<std::string> parts_;
  std::unordered_set<std::string> seen_;
};

}  // namespace qv
