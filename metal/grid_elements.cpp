// Profile look-ups, information texts and the element list of the grid commands.
#include "metal/grid_elements.h"

#include <cstdio>
#include <algorithm>
#include <memory>

#include "foundation/input_functions.h"
#include "hostapi/host_functions.h"

namespace qv {

// Scans the whole table without stopping and skips null slots, so a later equal matchcode replaces
// an earlier find.
const CQuorProfilliste* FindProfile(const CProfilTabelle& table, const std::string& matchcode) {
  const CQuorProfilliste* found = nullptr;
  for (int i = 0; i < static_cast<int>(table.GetSize()); ++i) {
    const CQuorProfilliste* record = table.GetAt(i);
    if (record != nullptr && matchcode == record->matchcode) found = record;
  }
  return found;
}

PartTexts ProfileTexts(const CQuorProfilliste* profile, double length, const char* weightFormat) {
  PartTexts texts;
  if (profile == nullptr) return texts;
  // The length is divided by 1000 and multiplied by the weight per metre, and the price per kg is
  // multiplied by that weight. A weight of 2.5 per metre over 1200 gives 3.0, and a price of 1.5
  // per kg then gives "4.50".
  const double weight = profile->gewichtProMeter * length / 1000.0;
  texts.idnr = profile->artikelnummer;
  texts.gewicht = FormatNumber(weightFormat, weight);
  texts.norm = profile->norm;
  texts.hersteller = profile->hersteller;
  texts.preis = FormatNumber("%.2f", profile->preisProKg * weight);
  return texts;
}

void GridElementList::Add(AttributeSet* attributes, void* data, int16_t type) {
  // Entries keep the data pointer as given; the third field starts at 0.
  entries_.push_back(ElementEntry{attributes, data, 0, type});
}

void GridElementList::AddLine(AttributeSet* attributes, const LineData& line) {
  // Records go into deques, whose push_back never moves earlier elements, so the addresses held by
  // earlier entries stay valid until Insert.
  lines_.push_back(line);
  Add(attributes, &lines_.back(), kTypeLine);
}

void GridElementList::AddArc(AttributeSet* attributes, const ArcData& arc) {
  arcs_.push_back(arc);
  Add(attributes, &arcs_.back(), kTypeArc);
}

void GridElementList::AddPoint(AttributeSet* attributes, double x, double y) {
  PointData point{};
  point.x = x;
  point.y = y;
  HostGetPointStyle(point.style);
  points_.push_back(point);
  Add(attributes, &points_.back(), kTypePoint);
}

void GridElementList::OpenGroup(AttributeSet* attributes, const char* name, const CQuorInfo& info) {
  // The name is copied into names_, so the header's pointer outlives the caller's string; the info
  // block's text is only pointed to.
  names_.emplace_back(name);
  headers_.push_back(MacroHeaderData{names_.back().c_str(), 0, static_cast<int16_t>(info.Count()), info.Text()});
  Add(attributes, &headers_.back(), kTypeGroupHeader);
}

// A group end carries no data.
void GridElementList::CloseGroup(AttributeSet* attributes) { Add(attributes, nullptr, kTypeGroupEnd); }

int GridElementList::Count(int16_t type) const {
  int count = 0;
  for (const ElementEntry& entry : entries_) count += entry.type == type ? 1 : 0;
  return count;
}

int32_t GridElementList::Insert(const char* name, const CQuorInfo* info) const {
  // One contiguous array of as many entries as were collected.
  std::unique_ptr<ElementEntry[]> array(new ElementEntry[entries_.size()]);
  std::copy(entries_.begin(), entries_.end(), array.get());
  MacroHeaderData nameBlock{name, 0, static_cast<int16_t>(info != nullptr ? info->Count() : 0),
                            info != nullptr ? info->Text() : nullptr};
  PlacementBlock placement{};
  // The group is scaled to the drawing's unit, not rotated, and placed interactively by the user.
  placement.scale = GetDrawingUnitScale();
  placement.rotation = 0.0;
  placement.flags = kPlaceInteractiveScaled;
  const int32_t group = HostInsertElementGroup(&nameBlock, array.get(), static_cast<int32_t>(entries_.size()),
                                               &placement, 0, 0);
  // The host's changes are finished whether or not the insertion returned a handle.
  HostFinishChanges();
  return group;
}

}  // namespace qv
