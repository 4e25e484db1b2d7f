// What the three grid commands share between their geometry and the host: profile look-ups and the texts of a
// part's information block, and the element list that becomes one group.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "foundation/element_wrappers.h"
#include "foundation/info_block.h"
#include "foundation/profile_table.h"
#include "hostapi/records.h"
#include "metal/format_number.h"

namespace qv {

// The record whose matchcode equals the text exactly; when several do, the last. Null when none does.
const CQuorProfilliste* FindProfile(const CProfilTabelle& table, const std::string& matchcode);

// The profile texts of a part of length `length`: article number, weight (weightFormat), standard,
// manufacturer and price ("%.2f"); all empty without a record.
struct PartTexts {
  std::string idnr, gewicht, norm, hersteller, preis;
};
PartTexts ProfileTexts(const CQuorProfilliste* profile, double length, const char* weightFormat);


// The elements of one grid in drawing order. Records added by value are kept here, at fixed addresses, until
// the group has been inserted; records added by address must live as long.
class GridElementList {
 public:
  void Add(AttributeSet* attributes, void* data, int16_t type);
  void AddLine(AttributeSet* attributes, const LineData& line);
  void AddArc(AttributeSet* attributes, const ArcData& arc);
  // A point with the host's point style.
  void AddPoint(AttributeSet* attributes, double x, double y);
  // A sub-group: header with the name and the block's entries (the block must live until the insertion).
  void OpenGroup(AttributeSet* attributes, const char* name, const CQuorInfo& info);
  void CloseGroup(AttributeSet* attributes);

  const std::vector<ElementEntry>& Entries() const { return entries_; }
  // Entries of a type, for tests and checks.
  int Count(int16_t type) const;

  // Inserts the list as one group named `name` with the block's entries (none when null), scaled to the
  // drawing's unit and placed by the user; then ends the host's changes. Returns the group's handle (0 =
  // failed). Throws std::bad_alloc when the entries cannot be copied.
  int32_t Insert(const char* name, const CQuorInfo* info) const;

 private:
  std::vector<ElementEntry> entries_;
  std::deque<LineData> lines_;
  std::deque<ArcData> arcs_;
  std::deque<PointData> points_;
  std::deque<MacroHeaderData> headers_;
  std::deque<std::string> names_;
};

// The message shown when the element array cannot be allocated.
inline constexpr const char* kElementMemoryMessage = "Fehler beim mk.Speicher bereitstellen";

}  // namespace qv
