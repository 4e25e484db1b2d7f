// CQuorInfo: an information block of "name:value" entries, as groups and drawing files carry them.
//
// The entries lie back to back in one block, each ended by a NUL; the entry count is kept beside the text.
// The host stores information texts in the OEM code page: with OEM conversion on, entries are converted from
// ANSI when they are stored; with it off, they are stored as given and values are converted to ANSI when they
// are read.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/info_merge.h"
#include "hostapi/host_limits.h"
#include "hostapi/records.h"

// One entry of an information block holds at most this many characters (its NUL not counted): the host keeps an
// entry in a buffer of 256 bytes.
constexpr std::size_t kMaxInfoEntryChars = kHostTextChars;

namespace qv {
// The most characters a value may have in an entry named `name` ("name:value", the name as the entry holds it).
inline std::size_t InfoValueRoom(std::string_view name) {
  return kMaxInfoEntryChars - std::min(kMaxInfoEntryChars, name.size() + 1);
}
}  // namespace qv

// Result of AddEntry and SetValue when an entry would not fit the block or is longer than an entry may be:
// nothing is stored.
constexpr int16_t kInfoEntryRefused = -1;

class CQuorInfo {
 public:
  CQuorInfo();
  virtual ~CQuorInfo();
  CQuorInfo(const CQuorInfo&) = delete;
  CQuorInfo& operator=(const CQuorInfo&) = delete;

  void SetOemConversion();
  void ClearOemConversion();
  bool IsOemConversion() const { return oemFlag_ != 0; }

  // Appends "name:value". Returns 0, or kInfoEntryRefused when the entry does not fit.
  int16_t AddEntry(const char* name, const char* value);
  // Names are given in ANSI and found in the OEM entries (see NameEquals).
  // Finds the first entry whose name equals `name` without regard to case and copies its value, cut to
  // outSize - 1 characters and NUL-terminated, into `out`. Returns 1 when found, 0 when not (out untouched).
  int16_t GetValue(const char* name, char* out, std::size_t outSize) const;
  int16_t GetValue(const char* name, std::string& out) const;
  // Replaces every entry named `name` (without regard to case) by "name:value", in place; adds nothing when
  // no entry matches. Returns 1 when it replaced an entry, 0 when no entry has the name, kInfoEntryRefused
  // (block unchanged) when a replacement does not fit.
  int16_t SetValue(const char* name, const char* value);
  // Whether AddEntry or SetValue refused an entry since the block was made, or a write left an element's block as
  // it was (below): a value the writer meant to store is not in the drawing. A command that writes such a block
  // names the part once at its end (qv::LostEntryParts).
  bool Refused() const { return refused_; }

  // Reads or writes the information of a group header in the drawing. A group's block may hold more than a block
  // of the suite (kInfoBlockBytes; made by another program or an older host): such a block is read as far as whole
  // entries fit, and ReadCut() says so. Written back, it would lose the rest: a write of a block read cut leaves
  // the element's block whole instead, unchanged when nothing was changed since the read, and otherwise refused
  // (Refused()), so that what the user did not touch is never cut.
  int16_t ReadFromElement(int32_t handle);
  int16_t WriteToElement(int32_t handle);
  bool ReadCut() const { return readCut_; }
  // The component database's form: the element is read into a work buffer of the call's own (32000 bytes)
  // instead of the shared one.
  int16_t WriteToElementWithOwnBuffer(int32_t handle);
  // The same read, for a group other libraries write into too: the group's block keeps every entry that bears
  // none of `names`, in its order, and takes this block's entries behind them (qv::MergeInfoEntries). True when
  // entries it kept had to be left out for want of room.
  bool MergeIntoElementWithOwnBuffer(int32_t handle, const qv::InfoEntryNames& names);
  // Writes or reads the information of the drawing file being edited. After GetFromHost the block is meant
  // for lookups: the append position stays where it was.
  int16_t PutToHost();
  int16_t GetFromHost();
  // Collects the distinct entry names of all group headers of the drawing, in the order first met.
  // Returns 0, or 2 after a memory error. Names stay in the host's code page (OEM).
  int16_t CollectFieldNames();
  // The spreadsheet transfer's form: information read through a buffer of 16000 bytes, and names that hold a
  // blank, "[", "]" or a double quote left out.
  int16_t CollectPlainFieldNames();

  const char* Text() const { return text_; }
  int32_t Count() const { return count_; }
  int32_t AppendPosition() const { return appendPosition_; }
  const std::vector<std::string>& FieldNames() const { return fieldNames_; }
  int32_t LastNameIndex() const { return lastNameIndex_; }

 private:
  // Names compare in OEM, the code page of the entries, without regard to case over its letters ("größe"
  // finds "Größe"): `ComparableName` is the caller's ANSI name as an entry would hold it, and `NameEquals` says
  // whether the entry's name (the text before its first colon) is that name.
  static std::string ComparableName(const char* name);
  static bool NameEquals(const char* entry, const std::string& comparableName);
  std::string FormatEntry(const char* name, const char* value) const;
  // Replaces the text by at most `count` entries from `source`, taking only entries that end inside
  // `capacity` bytes and fit the block, so that count and text always agree.
  void TakeEntries(const char* source, std::size_t capacity, int32_t count);
  int16_t WriteToElementThrough(int32_t handle, char* buffer, int16_t capacity);
  int16_t CollectNames(char* buffer, std::size_t capacity, bool plainOnly);

  char text_[kInfoBlockBytes];
  int32_t count_;
  std::vector<std::string> fieldNames_;
  int32_t lastNameIndex_;
  int32_t appendPosition_;  // offset of the NUL ending the last entry; -1 when empty
  int32_t oemFlag_;
  bool refused_;
  bool readCut_;        // ReadFromElement left entries out
  int32_t readHandle_;  // the element read last
  bool changed_;        // an entry was added or replaced by another text since the block was made or read
};
