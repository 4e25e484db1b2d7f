// The structure view's balloon for the selected part, through command 117's placement of one balloon.
#include "mech/structure/structure_balloon.h"

#include <memory>

#include "bom/balloon_geometry.h"
#include "bom/balloon_settings.h"
#include "hostapi/host_functions.h"
#include "mech/positions/balloon_command.h"
#include "mech/positions/work_files.h"
#include "mech/positionssymbol_form.h"

namespace kelvrin {

void PlaceStructureBalloon(int32_t group) {
  auto dialog = std::make_unique<CPositionssymbol>(nullptr);
  if (dialog->DoModal() == IDCANCEL) return;
  if (group == 0) return;
  qv::bom::BalloonValues values;
  values.circleRadius = qv::bom::CircleRadius();
  values.referenceRadius = qv::bom::ReferenceRadius();
  values.circleChoice = qv::bom::CircleChoice();
  values.footCircle = qv::bom::FootCircle();
  ElementRecord& record = WalkRecord();
  record = ElementRecord{};
  HostReadElement(group, &record, WalkInfoBuffer(), kWalkInfoBytes, nullptr);
  if (record.head.type != kTypeGroupHeader) return;
  // Ends after this one balloon, also when its centre input is cancelled.
  PlaceBalloonForPart(record, values);
}

}  // namespace kelvrin
