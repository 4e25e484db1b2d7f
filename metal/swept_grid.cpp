// Command 102, the grid with a swept arch: straight ends, concave sweeps and a convex middle arch as the top
// member, bars up to its inner edge, inserted as the group "Tor_Typ3".
#include "metal/arched_grid.h"
#include "metal/arched_grid_bars.h"
#include "metal/arched_grid_dialogs.h"
#include "metal/mitre_angle.h"
#include "platform/message_box.h"

namespace {

// Shown when the middle arch takes the whole span or is too wide for its circle; nothing is drawn then.
constexpr const char* kNoSweptArchMessage =
    "Mit dieser Bogenbreite und Stichhöhe ergibt sich kein Schweifbogen.\nEs wird nichts gezeichnet.";
// Shown when the straight parts leave no curved span between them; nothing is drawn then.
constexpr const char* kStraightsFillTheOpeningMessage =
    "Mit dieser Länge der Geraden ergibt sich kein Schweifbogen.\nEs wird nichts gezeichnet.";

}  // namespace

int16_t GenerateOgeeGrid() {
  using namespace qv;
  CRahmen_Typ3 dialog;
  if (!RunGridDialog(GridKind::kSwept, dialog)) return 0;
  const GridValues& v = dialog.values;
  GridAttributes sets = StoreGridValues(GridKind::kSwept, v);
  const GridFrame f = FrameOf(v);
  const SweptArch arch = ComputeSweptArch(f, v.stichhoehe, v.lg, v.lb);
  if (v.stichhoehe > 0.0 && !arch.valid) {
    AfxMessageBox(arch.C > 0.0 ? kNoSweptArchMessage : kStraightsFillTheOpeningMessage, MB_OK);
    return 0;
  }
  const CProfilTabelle& table = dialog.profileTable;

  InfoBlocks blocks;
  const CQuorInfo& bottom = AddMemberInfo(blocks, v.profilUnten, v, table, f.L,
                                          {"GehrWinkel1", AtanDegrees(f.hL, f.hU)},
                                          {"GehrWinkel2", AtanDegrees(f.hR, f.hU)});
  const CQuorInfo& top =
      AddMemberInfo(blocks, v.profilOben, v, table, arch.TopLength(), {"GehrWinkel1", 90.0}, {"GehrWinkel2", 90.0});
  const CQuorInfo& left = AddMemberInfo(blocks, v.profilLinks, v, table, f.H, {"GehrWinkel1", 90.0},
                                        {"GehrWinkel2", AtanDegrees(f.hU, f.hL)});
  const CQuorInfo& right = AddMemberInfo(blocks, v.profilRechts, v, table, f.H, {"GehrWinkel2", 90.0},
                                         {"GehrWinkel1", AtanDegrees(f.hU, f.hR)});

  const auto topEdges = [&](GridElementList& list, AttributeSet* body) {
    // A rise of 0 or less has no swept arch: the top member stays empty.
    if (!arch.valid) return;
    list.AddLine(body, {f.hL, f.H, f.hL + v.lg, f.H});
    list.AddLine(body, {f.hL, f.H - f.hO, f.hL + v.lg, f.H - f.hO});
    list.AddLine(body, {f.L - f.hR, f.H, f.L - f.hR - v.lg, f.H});
    list.AddLine(body, {f.L - f.hR, f.H - f.hO, f.L - f.hR - v.lg, f.H - f.hO});
    list.AddArc(body, arch.middleOuter);
    list.AddArc(body, arch.leftOuter);
    list.AddArc(body, arch.rightOuter);
    list.AddArc(body, arch.middleInner);
    list.AddArc(body, arch.leftInner);
    list.AddArc(body, arch.rightInner);
  };
  InsertArchedGrid(GridKind::kSwept, "Tor_Typ3", v, f, table, sets, blocks, {bottom, top, left, right, f.H, f.H},
                   topEdges, [&arch](double x) { return arch.InnerY(x); });
  return 0;
}
