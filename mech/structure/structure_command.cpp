// Command 115: the structure view's loop over the tree dialog and the steps its buttons ask for.
#include <cstdlib>
#include <string>
#include <vector>

#include "hostapi/host_functions.h"
#include "mech/partlist/work_list.h"
#include "mech/positions/part_walk.h"
#include "mech/positions/work_files.h"
#include "mech/structure/structure_balloon.h"
#include "mech/structure/treewindow.h"
#include "platform/profile.h"
#include "platform/text_file.h"

namespace kelvrin {
namespace {

// The section (from 1) whose "macid" is the handle; 0 when none.
int SectionOfGroup(const std::string& macros, int32_t handle) {
  // Sections are numbered 1 to "Anz" of "Anzahl"; a missing file or key gives 0, so no section
  // matches.
  const int count = static_cast<int>(GetPrivateProfileIntA("Anzahl", "Anz", 0, macros.c_str()));
  for (int k = 1; k <= count; ++k) {
    // The first section whose "macid" equals the handle wins.
    if (std::atoi(qv::ReadProfileString(macros, std::to_string(k), "macid", "").c_str()) == handle) return k;
  }
  return 0;
}

int32_t MacidOf(const std::string& macros, int section) {
  return std::atoi(qv::ReadProfileString(macros, std::to_string(section), "macid", "").c_str());
}

}  // namespace

int16_t RunStructureViewCommand() {
  const std::string macros = WorkFilePath(kMacrosFile);
  // When the parts cannot be listed, the work file is removed and the command ends without the
  // dialog.
  if (!ListAllParts(macros.c_str())) {
    qv::RemoveFile(macros);
    return 0;
  }
  Treewindow dialog(macros);
  // Nothing is preselected on the first showing.
  dialog.partToSelect = 0;
  for (bool again = true; again;) {
    // Reset before each showing: OK, Cancel and closing the window do not set an action, so they
    // reach the default case and end the loop.
    dialog.closingAction = kNoAction;
    dialog.DoModal();
    switch (dialog.closingAction) {
      case kPlaceBalloon: {
        const int section = dialog.SelectedSection();
        PlaceStructureBalloon(section == 0 ? 0 : MacidOf(macros, section));
        break;
      }
      case kPickPart: {
        HostShowPrompt("Macro anklicken");
        PointXY point{};
        ElementRecord& record = WalkRecord();
        // The picked group must be listed in the work file; a cancelled pick or an unlisted group
        // ends the command.
        if (HostPickMacro(&point, &record, WalkInfoBuffer(), kWalkInfoBytes) != 0 &&
            SectionOfGroup(macros, record.head.handle) != 0) {
          dialog.partToSelect = record.head.handle;
        } else {
          again = false;
        }
        break;
      }
      case kHighlightPart: {
        const int section = dialog.SelectedSection();
        // With nothing selected, the dialog is simply shown again.
        if (section == 0) break;
        const int32_t macid = MacidOf(macros, section);
        ResetCollectedMembers();
        // The collected members and the depth are reset before each walk, so that an earlier
        // showing's members do not add up.
        GroupDepth = 0;
        HostForEachElementFrom(-1, -1, macid, &CollectGroupMembersCallback, &WalkRecord(), WalkInfoBuffer(), 0,
                               kWalkInfoBytes);
        HostFinishChanges();
        HostInvokeCallback(&ShowGroupMembersCallback, nullptr);
        // When the dialog is shown again, the part just shown is selected.
        dialog.partToSelect = macid;
        break;
      }
      default:
        again = false;
        break;
    }
  }
  // The work file is removed on every exit after a successful listing.
  qv::RemoveFile(macros);
  return 0;
}

}  // namespace kelvrin
