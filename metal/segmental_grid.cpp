// Command 101, the grid with a segmental arch: a top member arched by the rise (sagging for a negative rise,
// straight for none), bars up to its inner edge, inserted as the group "Tor_Typ2".
#include <cmath>
#include <new>

#include "foundation/geometry.h"
#include "metal/arched_grid.h"
#include "metal/arched_grid_bars.h"
#include "metal/arched_grid_dialogs.h"
#include "metal/mitre_angle.h"
#include "metal/zierstab_placement.h"
#include "platform/message_box.h"

namespace {

constexpr double kRadToDeg = 180.0 / kPi;

}  // namespace

int16_t GenerateArchedGrid() {
  using namespace qv;
  CRahmen_Typ2 dialog;
  if (!RunGridDialog(GridKind::kSegmental, dialog)) return 0;
  const GridValues& v = dialog.values;
  GridAttributes sets = StoreGridValues(GridKind::kSegmental, v);
  const GridFrame f = FrameOf(v);
  const SegmentalArch arch = ComputeSegmentalArch(f, v.stichhoehe);
  const double YL = arch.LeftTop();
  const double YR = arch.RightTop();
  const CProfilTabelle& table = dialog.profileTable;

  InfoBlocks blocks;
  CQuorInfo& bottom = blocks.emplace_back();
  StartMemberInfo(bottom, v.profilUnten, v, f.L);
  AddAngle(bottom, "GehrWinkel1", AtanDegrees(f.hL, f.hU));
  bottom.AddEntry("Schnittschema", "83");
  AddAngle(bottom, "GehrWinkel2", AtanDegrees(f.hR, f.hU));
  EndMemberInfo(bottom, v.profilUnten, table, f.L);

  CQuorInfo& top = blocks.emplace_back();
  const double topLength = arch.TopLength();
  StartMemberInfo(top, v.profilOben, v, topLength);
  if (arch.straight) {
    // A straight top meets the side members as the straight grid's top does.
    AddAngle(top, "GehrWinkel1", AtanDegrees(f.hL, f.hO));
    top.AddEntry("Schnittschema", "83");
    AddAngle(top, "GehrWinkel2", AtanDegrees(f.hR, f.hO));
  } else {
    AddAngle(top, "GehrWinkel1", (180.0 - arch.inner.end * kRadToDeg) - AtanDegrees(f.H - YL, f.hL));
    top.AddEntry("Schnittschema", "83");
    AddAngle(top, "GehrWinkel2", arch.inner.start * kRadToDeg - AtanDegrees(f.H - YR, f.hR));
  }
  EndMemberInfo(top, v.profilOben, table, topLength);

  CQuorInfo& left = blocks.emplace_back();
  StartMemberInfo(left, v.profilLinks, v, f.H);
  AddAngle(left, "GehrWinkel1", AtanDegrees(f.H - YL, f.hL));
  left.AddEntry("Schnittschema", "83");
  AddAngle(left, "GehrWinkel2", AtanDegrees(f.hU, f.hL));
  EndMemberInfo(left, v.profilLinks, table, f.H);

  CQuorInfo& right = blocks.emplace_back();
  StartMemberInfo(right, v.profilRechts, v, f.H);
  AddAngle(right, "GehrWinkel2", AtanDegrees(f.H - YR, f.hR));
  right.AddEntry("Schnittschema", "83");
  AddAngle(right, "GehrWinkel1", AtanDegrees(f.hU, f.hR));
  EndMemberInfo(right, v.profilRechts, table, f.H);

  DecorativeBarMarkers markers;
  if (v.zierstab == 1) markers = ReadDecorativeBars(GridGenerator::SegmentalArch);

  CQuorInfo name;
  FillGateName(name, v);
  int32_t group = 0;
  try {
    GridElementList list;
    AttributeSet* body = &sets.body;
    AddBottomMember(list, body, f, bottom);

    list.OpenGroup(body, "Profil", top);
    if (arch.straight) {
      list.AddLine(body, {0, f.H, f.L, f.H});
      list.AddLine(body, {f.hL, f.H - f.hO, f.L - f.hR, f.H - f.hO});
    } else {
      list.AddArc(body, arch.outer);
      list.AddArc(body, arch.inner);
    }
    list.CloseGroup(body);

    AddSideMembers(list, body, f, left, right, YL, YR);

    AddArchedGridBars(GridKind::kSegmental, v, f, [&arch](double x) { return arch.InnerY(x); }, table, sets,
                      markers, blocks, list);
    group = list.Insert("Tor_Typ2", &name);
  } catch (const std::bad_alloc&) {
    AfxMessageBox(kElementMemoryMessage, MB_OK);
    return 0;
  }
  if (group != 0) CompleteDecorativeBars(GridGenerator::SegmentalArch, group);
  return 0;
}
