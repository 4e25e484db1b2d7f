// The structure view's balloon for the selected part, through command 117's placement of one balloon.
#include "mech/structure/structure_balloon.h"

#include <memory>
#include <string>
#include <vector>

#include "hostapi/host_functions.h"
#include "mech/positions/balloon_command.h"
#include "mech/positions/work_files.h"
#include "mech/positionssymbol_form.h"

namespace kelvrin {

void PlaceStructureBalloon(int32_t group) {
  auto dialog = std::make_unique<CPositionssymbol>(nullptr);
  if (dialog->DoModal() == IDCANCEL) return;
  if (group == 0) return;
  const BalloonSettings settings = ReadBalloonSettings();
  ElementRecord& record = WalkRecord();
  record = ElementRecord{};
  HostReadElement(group, &record, WalkInfoBuffer(), kWalkInfoBytes, nullptr);
  if (record.head.type != kTypeGroupHeader) return;
  const auto& header = record.As<MacroHeaderData>();
  const std::vector<std::string> lines = InfoLines(header.infoText, header.infoCount, kWalkInfoBytes);
  if (lines.empty() || lines[0].find("POS") == std::string::npos) return;
  // Ends after this one balloon, also when its centre input is cancelled.
  PlacePartBalloon(settings, BalloonNumberOf(lines[0]), header.infoCount, header.infoText);
}

}  // namespace kelvrin
