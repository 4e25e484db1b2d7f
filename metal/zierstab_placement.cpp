// Decorative-bar placement: reading the hand-over, and after a grid's insertion a walk that replaces each marker
// group by the chosen macro file with the article's information.
#include "metal/zierstab_placement.h"

#include <array>
#include <cstring>

#include "foundation/hand_over.h"
#include "foundation/input_functions.h"
#include "hostapi/host_functions.h"
#include "hostapi/shared_buffer.h"
#include "metal/zierstab_uebergabe.h"
#include "platform/codepage.h"
#include "platform/profile.h"

namespace {

// The entries written onto each decorative bar: the hand-over key read, the entry name written.
struct InfoEntry {
  const char* key;
  const char* entry;
};
constexpr InfoEntry kInfoEntries[] = {
    {"Bezeichnung", "Bezeichnung"},
    {"Werkstoff", "Werkstoff"},
    {"Hersteller", "Hersteller"},
    {"Stablaenge", "Laenge"},
    {"Norm", "Norm"},
    {"Preis", "Preis"},
    {"Gewicht", "Gewicht"},
    {"Bemerkung", "Bemerkung"},
    {"Einheit", "Einheit"},
    {"Klasse", "Klasse"},
    {"Herstellerartikelnr", "HerstellerArtnr"},
    {"Artikelnr", "IDNR"},
    {"Artikelnr", "Artikelnr"},
};

// The walk's type mask (lines; the host hands every group header and end besides) and its information size.
constexpr int32_t kWalkTypeMask = 8;
constexpr int16_t kWalkInfoSize = 0x7fff;

std::array<DecorativeBarState, 3>& States() {
  static std::array<DecorativeBarState, 3> states;
  return states;
}

// The state of the completion step running: the callback receives nothing but the element record.
DecorativeBarState* running = nullptr;

std::string HandOverText(const char* section, const char* key, const char* defaultText) {
  char text[kHandOverTextChars + 1] = {};
  GetPrivateProfileStringA(section, key, defaultText, text, sizeof text, kHandOverFile);
  return text;
}

double HandOverNumber(const char* key) {
  double value = 0.0;
  HostEvaluateNumber(HandOverText(kHandOverArticle, key, "0").c_str(), &value);
  return value;
}

int32_t IgnoreInsertedElement(void*) { return 0; }

LineData LineOf(const ElementRecord& record) {
  LineData line;
  std::memcpy(&line, record.data, sizeof line);
  return line;
}

void PlaceAtMarker(DecorativeBarState& state, const LineData& axis) {
  // The macro file and the hand-over's lengths are millimetres, like the grid: both go in at its unit scale.
  const double unitScale = GetDrawingUnitScale();
  const PointXY point = DecorativeBarInsertionPoint(state, axis, unitScale);
  PlacementBlock placement{};
  placement.scale = unitScale;
  placement.rotation = 0.0;
  placement.x = point.x;
  placement.y = point.y;
  placement.z = 0.0;
  placement.flags = kPlaceAtPointUnrotated;
  alignas(8) static ElementRecord inserted{};
  const int32_t done = HostInsertMacroFile(state.macroFile.c_str(), &IgnoreInsertedElement, &inserted, nullptr,
                                           nullptr, 0, &placement, state.gridGroup);
  // A macro file that could not be inserted leaves its marker, and no other group gets the article's entries.
  if (static_cast<int16_t>(done) == 0) return;
  int32_t newest = 0;
  if (HostGetLastCreatedElements(&newest, 1, kTypeGroupHeader) > 0) {
    state.lastDecorativeBar = newest;
    state.info->WriteToElement(newest);
  }
  HostDeleteGroup(state.markerGroup);
}

}  // namespace

DecorativeBarState& DecorativeBarStateOf(GridGenerator generator) {
  return States()[static_cast<std::size_t>(generator)];
}

DecorativeBarMarkers ReadDecorativeBars(GridGenerator generator) {
  // The user's choice of this command did not reach the file: what it holds is an earlier one's, so no bar is
  // marked (the failure was said when the picker wrote it).
  if (!HandOverUsable(kHandOverFile)) return DecorativeBarMarkers();
  DecorativeBarState& state = DecorativeBarStateOf(generator);
  const auto first = static_cast<int32_t>(GetPrivateProfileIntA(kHandOverArrangement, "Zierstab1", 1, kHandOverFile));
  const auto next = static_cast<int32_t>(GetPrivateProfileIntA(kHandOverArrangement, "Zierstab2", 2, kHandOverFile));
  state.alignment = static_cast<int32_t>(GetPrivateProfileIntA(kHandOverArrangement, "Ausrichtung", 1, kHandOverFile));
  state.macroFile = HandOverText(kHandOverArticle, "Datei", "Fehler!");
  state.offsetX = HandOverNumber("StabDX");
  state.offsetY = HandOverNumber("StabDY");
  state.barLength = HandOverNumber("Stablaenge");
  return DecorativeBarMarkers(first, next);
}

void CompleteDecorativeBars(GridGenerator generator, int32_t gridGroup) {
  DecorativeBarState& state = DecorativeBarStateOf(generator);
  state.info = std::make_unique<CQuorInfo>();
  for (const InfoEntry& entry : kInfoEntries) {
    const std::string value = qv::AnsiToOem(HandOverText(kHandOverArticle, entry.key, " "));
    state.info->AddEntry(entry.entry, value.c_str());
  }
  state.gridGroup = gridGroup;
  // A marker header of an earlier walk that met no line must not make this walk's first line an axis.
  state.markerSeen = 0;
  alignas(8) ElementRecord record{};
  running = &state;
  HostForEachElementFrom(kWalkTypeMask, 0, 0, &PlaceDecorativeBarsCallback, &record, GetSharedBuffer(), 0,
                         kWalkInfoSize);
  running = nullptr;
  HostFinishChanges();
}

int32_t PlaceDecorativeBarsCallback(void* data) {
  if (running == nullptr || data == nullptr) return 0;
  DecorativeBarState& state = *running;
  const auto& record = *static_cast<const ElementRecord*>(data);
  if (record.head.type == kTypeGroupHeader) {
    MacroHeaderData header;
    std::memcpy(&header, record.data, sizeof header);
    if (header.name != nullptr && std::strcmp(header.name, kMarkerGroupName) == 0) {
      state.markerGroup = record.head.handle;
      state.markerSeen = 1;
    }
    return 0;
  }
  if (record.head.type == kTypeLine && state.markerSeen == 1) {
    state.markerSeen = 0;
    PlaceAtMarker(state, LineOf(record));
  }
  return 0;
}

PointXY DecorativeBarInsertionPoint(const DecorativeBarState& state, const LineData& axis, double unitScale) {
  switch (state.alignment) {
    case 1: return {axis.x1, axis.y1};
    case 2:
      return {(axis.x1 + axis.x2) / 2 + state.offsetX * unitScale,
              (axis.y1 + axis.y2) / 2 - state.offsetY * unitScale};
    case 3: return {axis.x2, axis.y2 - state.barLength * unitScale};
    default: return {0.0, 0.0};
  }
}
