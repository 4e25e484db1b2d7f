// Command 202, the double gate under a swept arch, drawn in lines and arcs: dialog CRahmenDoppelTor_Typ3,
// settings "DoppelTor_Typ3" written key by key, no parameter block, no outlines and no hatches.
#include <memory>
#include <string>

#include "metal/arched_double_gate_geometry.h"
#include "metal/double_gate_command.h"
#include "metal/double_gate_dialog.h"
#include "metal/double_gate_profiles.h"
#include "metal/double_gate_settings.h"
#include "metal/double_gates.h"
#include "metal/gate_element_list.h"

int16_t GenerateSweptArchDoubleGate() {
  constexpr qv::DoubleGateKind kKind = qv::DoubleGateKind::kSweptArch;
  auto dialog = std::make_unique<CRahmenDoppelTor_Typ3>();
  // Cancel, or a refusal by AcceptDoubleGate, returns 0 before any settings are written or
  // anything is drawn.
  if (!qv::ShowDoubleGateDialog(*dialog)) return 0;
  const qv::DoubleGateValues& v = dialog->values;
  if (!qv::AcceptDoubleGate(v, kKind)) return 0;

  const std::string settings = qv::SettingsFileName();
  // The attribute sets are read from the settings file before this command's values are written to
  // it.
  qv::GateAttributes sets = qv::ReadGateAttributes(settings);
  qv::WriteSweptArchGateSettings(v, settings);

  const qv::GateArch arch = qv::ComputeGateArch(v);
  // corners[k] is drawn with memberInfos[k], so both arrays must keep the same member order.
  const std::array<qv::MemberCorners, 6> corners = qv::ArchedGateMemberCorners(v, arch, true);
  std::vector<std::unique_ptr<CStab>> bars = qv::BuildSweptArchBars(v, arch);

  // The members' four sides as lines: P1-P2, P3-P4, then the two further sides.
  std::array<std::array<LineData, 4>, 6> sides;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const qv::MemberCorners& c = corners[k];
    sides[k][0] = LineData{c.p1.x, c.p1.y, c.p2.x, c.p2.y};
    sides[k][1] = LineData{c.p3.x, c.p3.y, c.p4.x, c.p4.y};
    // Members 0 to 4 close their outline with P2-P3 and P1-P4.
    if (k < 5) {
      sides[k][2] = LineData{c.p2.x, c.p2.y, c.p3.x, c.p3.y};
      sides[k][3] = LineData{c.p1.x, c.p1.y, c.p4.x, c.p4.y};
    } else {  // the right outer stile: its top cut, then its bottom cut
      sides[k][2] = LineData{c.p3.x, c.p3.y, c.p1.x, c.p1.y};
      sides[k][3] = LineData{c.p2.x, c.p2.y, c.p4.x, c.p4.y};
    }
  }
  // Arcs a and b form the left top rail and c and d the right one, taken as arcs[2*rail] and
  // arcs[2*rail+1].
  ArcData arcs[4] = {arch.a, arch.b, arch.c, arch.d};

  // Look-ups in the profile slots, the dialog's only profile table, within its profile count.
  qv::GateElementList list;
  // Each call appends a new information block to the list and returns its address for a later
  // OpenGroup. Profile data comes from the slot of that name, and the length is formatted to one
  // decimal, e.g. 1234.56 as 1234.6.
  auto block = [&](const std::string& profile, const std::string& material, double length) {
    CQuorInfo& info = list.NewInfo();
    info.AddEntry("Bezeichnung", profile.c_str());
    info.AddEntry("Werkstoff", material.c_str());
    info.AddEntry("Laenge", qv::FormatNumber("%.1f", length).c_str());
    qv::AddProfileEntries(info, qv::TextsForPart(qv::FindProfile(dialog->profileSlots, dialog->profileCount,
                                                                 profile),
                                                 length));
    return &info;
  };
  // Both top rails use the top profile; their lengths are the left and the right width.
  const CQuorInfo* railInfos[2] = {block(v.topProfile, v.profileMaterial, v.leftWidth),
                                   block(v.topProfile, v.profileMaterial, v.rightWidth)};
  const CQuorInfo* memberInfos[6] = {
      block(v.bottomProfile, v.profileMaterial, v.leftWidth),
      block(v.outerProfile, v.profileMaterial, v.height),
      block(v.innerProfile, v.profileMaterial, v.height),
      block(v.innerProfile, v.profileMaterial, v.height),
      block(v.bottomProfile, v.profileMaterial, v.rightWidth),
      block(v.outerProfile, v.profileMaterial, v.height),
  };
  // Bars span the height between top and bottom members plus both overhangs. Height 2000, top 120,
  // bottom 80 and overhangs 50 and 30 give 1880.
  const double barLength = v.height - v.topHeight - v.bottomHeight + v.overhangTop + v.overhangBottom;
  const CQuorInfo* barInfo = block(v.barProfile, v.barMaterial, barLength);

  for (int rail = 0; rail < 2; ++rail) {
    list.OpenGroup("Profil", railInfos[rail]);
    list.Add(&sets.edges, &arcs[2 * rail], kTypeArc);
    list.Add(&sets.edges, &arcs[2 * rail + 1], kTypeArc);
    list.CloseGroup();
  }
  for (std::size_t k = 0; k < sides.size(); ++k) {
    list.OpenGroup("Profil", memberInfos[k]);
    for (LineData& side : sides[k]) list.Add(&sets.edges, &side, kTypeLine);
    list.CloseGroup();
  }
  for (const std::unique_ptr<CStab>& bar : bars) {
    list.OpenGroup("Stab", barInfo);
    // The axis goes on the centre attribute set and both edges on the edge set; every bar shares
    // the one information block barInfo.
    list.Add(&sets.centre, &bar->axis, kTypeLine);
    list.Add(&sets.edges, &bar->secondEdge, kTypeLine);
    list.Add(&sets.edges, &bar->firstEdge, kTypeLine);
    list.CloseGroup();
  }

  // The list is inserted once, after every group has been closed.
  list.Insert("Doppel-Tor");
  return 0;
}
