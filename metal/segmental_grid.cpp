// Command 101, the grid with a segmental arch: a top member arched by the rise (sagging for a negative rise,
// straight for none), bars up to its inner edge, inserted as the group "Tor_Typ2".
#include <cmath>

#include "foundation/geometry.h"
#include "metal/arched_grid.h"
#include "metal/arched_grid_bars.h"
#include "metal/arched_grid_dialogs.h"
#include "metal/mitre_angle.h"

namespace {

// Converts the arc's start and end angles, which the mitres below use in radians, into degrees.
constexpr double kRadToDeg = 180.0 / kPi;

}  // namespace

int16_t GenerateArchedGrid() {
  using namespace qv;
  CRahmen_Typ2 dialog;
  if (!RunGridDialog(GridKind::kSegmental, dialog)) return 0;
  const GridValues& v = dialog.values;
  GridAttributes sets = StoreGridValues(GridKind::kSegmental, v);
  const GridFrame f = FrameOf(v);
  // YL and YR are used below both in the top member's mitres and in the side members' upper
  // mitres, through H - YL and H - YR.
  const SegmentalArch arch = ComputeSegmentalArch(f, v.stichhoehe);
  const double YL = arch.LeftTop();
  const double YR = arch.RightTop();
  const CProfilTabelle& table = dialog.profileTable;

  InfoBlocks blocks;
  // The bottom member spans L. Each mitre is the angle from its side member's width against the
  // bottom's own height.
  const CQuorInfo& bottom = AddMemberInfo(blocks, v.profilUnten, v, table, f.L,
                                          {"GehrWinkel1", AtanDegrees(f.hL, f.hU)},
                                          {"GehrWinkel2", AtanDegrees(f.hR, f.hU)});
  // A straight top meets the side members as the straight grid's top does.
  const MemberMitre topFirst = {"GehrWinkel1", arch.straight ? AtanDegrees(f.hL, f.hO)
                                                             : (180.0 - arch.inner.end * kRadToDeg) -
                                                                   AtanDegrees(f.H - YL, f.hL)};
  // For an arch, the second mitre is the inner arc's start angle in degrees less the right
  // corner's angle. The first mitre mirrors it with 180 less the end angle.
  const MemberMitre topSecond = {"GehrWinkel2", arch.straight
                                                    ? AtanDegrees(f.hR, f.hO)
                                                    : arch.inner.start * kRadToDeg - AtanDegrees(f.H - YR, f.hR)};
  const CQuorInfo& top = AddMemberInfo(blocks, v.profilOben, v, table, arch.TopLength(), topFirst, topSecond);
  // The side members keep the full length H, but their upper mitre uses H - YL (H - YR on the
  // right) in place of the top member's height.
  const CQuorInfo& left = AddMemberInfo(blocks, v.profilLinks, v, table, f.H,
                                        {"GehrWinkel1", AtanDegrees(f.H - YL, f.hL)},
                                        {"GehrWinkel2", AtanDegrees(f.hU, f.hL)});
  // The right member passes GehrWinkel2 first, mirroring the left member's order of ends.
  const CQuorInfo& right = AddMemberInfo(blocks, v.profilRechts, v, table, f.H,
                                         {"GehrWinkel2", AtanDegrees(f.H - YR, f.hR)},
                                         {"GehrWinkel1", AtanDegrees(f.hU, f.hR)});

  // Draws the top member's two edges. A straight top gets a line at H and a second line hO lower
  // that runs between the side members' inner edges; an arch gets the outer and the inner arc.
  const auto topEdges = [&](GridElementList& list, AttributeSet* body) {
    if (arch.straight) {
      list.AddLine(body, {0, f.H, f.L, f.H});
      list.AddLine(body, {f.hL, f.H - f.hO, f.L - f.hR, f.H - f.hO});
    } else {
      list.AddArc(body, arch.outer);
      list.AddArc(body, arch.inner);
    }
  };
  // The last callback returns the inner arc's height at a bar's x, so each bar is cut at the top
  // member's inner edge.
  InsertArchedGrid(GridKind::kSegmental, "Tor_Typ2", v, f, table, sets, blocks, {bottom, top, left, right, YL, YR},
                   topEdges, [&arch](double x) { return arch.InnerY(x); });
  return 0;
}
