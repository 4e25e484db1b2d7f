// Command 118: a part made of loose elements.
#include "mech/positions/part_capture.h"

#include <cstring>
#include <memory>
#include <string>

#include "hostapi/host_functions.h"
#include "hostapi/host_limits.h"
#include "mech/positions/dbinf_file.h"
#include "mech/positions/part_walk.h"
#include "mech/positions/position_erfassen.h"
#include "mech/positions/position_texts.h"
#include "mech/positions/work_files.h"
#include "platform/codepage.h"

namespace kelvrin {
namespace {

// The information lines of the new group are read back into a buffer of this size.
constexpr int32_t kCaptureInfoBytes = 10000;
// The group's placement: the geometry is taken as absolute.
constexpr int32_t kCapturePlacementFlags = 218;
// The part's group is named after it with this behind.
constexpr const char* kGroupNameSuffix = ".mac";

#pragma pack(push, 1)
// The point the new group holds: at the origin, with its own point part.
struct CapturePoint {
  double x;
  double y;
  double size;
  int16_t style;
  uint8_t spare;
  uint8_t last;
};
#pragma pack(pop)
static_assert(sizeof(CapturePoint) == 28, "a point record is x, y and 12 bytes");

CaptureValues ValuesOf(const CPositionErfassen& dialog) {
  CaptureValues v;
  v.position = dialog.position;
  v.unit = dialog.unit;
  v.productType = dialog.productType;
  v.quantity = dialog.quantity;
  v.level = dialog.level;
  v.name = dialog.name;
  v.norm = dialog.norm;
  v.articleNumber = dialog.articleNumber;
  v.material = dialog.material;
  v.weight = dialog.weight;
  v.remark = dialog.remark;
  v.drawing = dialog.drawing;
  v.partsList = dialog.partsList;
  return v;
}

}  // namespace

int16_t RunPartCaptureCommand() {
  HostShowPrompt(PositionHostText("118", "1", "Bauteil erzeugen").c_str());
  auto dialog = std::make_unique<CPositionErfassen>(nullptr);
  dialog->hideLock = 1;
  dialog->unit = "Stck";
  if (dialog->DoModal() == IDCANCEL) return 0;

  const CaptureValues values = ValuesOf(*dialog);
  // The part's group is named "<Benennung>.mac": a name the host would cut is refused before anything is written.
  const std::size_t room = kHostTextChars - std::strlen(kGroupNameSuffix);
  if (!qv::KeptWhole(values.name.size(), room)) {
    HostMessageBox(PositionHostText("Generell", "5", "Fehler!").c_str(),
                   qv::TooLongText("Die Benennung", values.name.size(), room).c_str(), nullptr, nullptr, "OK", 3);
    return 0;
  }
  if (!WriteDbInfLines(CaptureLines(values))) {
    HostMessageBox(PositionHostText("Generell", "5", "Fehler!").c_str(),
                   PositionHostText("Generell", "6", "Konnte Datei nicht \x94" "ffnen").c_str(), nullptr, nullptr, "OK",
                   3);
    return 0;
  }
  auto info = std::make_unique<char[]>(kCaptureInfoBytes);
  const int32_t lines = ReadDbInfBack(info.get(), kCaptureInfoBytes);

  const std::string groupName = qv::AnsiToOem(values.name) + kGroupNameSuffix;
  MacroHeaderData header{};
  header.name = groupName.c_str();
  header.infoCount = static_cast<int16_t>(lines);
  header.infoText = info.get();

  CapturePoint point{0.0, 0.0, 0.0001, 2, 0, 1};
  ElementEntry entry{nullptr, &point, 0, kTypePoint};
  PlacementBlock placement{};
  placement.scale = 1.0;
  placement.flags = kCapturePlacementFlags;
  LastGroupHandle = HostInsertElementGroup(&header, &entry, 1, &placement, 0, 0);

  HostFinishChanges();
  HostSetSelectionFilter(-1, -1);
  SideBlock side{};
  HostSelectElementsEx(&MoveElementToGroupCallback, &WalkRecord(), WalkInfoBuffer(), &side, kWalkInfoBytes, 0);
  HostFinishChanges();
  HostExecuteCommand("RegenAll");
  return 0;
}

}  // namespace kelvrin
