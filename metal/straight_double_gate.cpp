// Command 200, the straight double gate: dialog CRahmenDoppelTor_Typ1, settings "DoppelTor_Typ1", parameter block
// "BM200", eight mitred members and the bars of both leaves in one group "Doppel-Tor".
#include <memory>
#include <string>

#include "foundation/profile_table.h"
#include "metal/double_gate_command.h"
#include "metal/double_gate_dialog.h"
#include "metal/double_gate_geometry.h"
#include "metal/double_gate_profiles.h"
#include "metal/double_gate_settings.h"
#include "metal/double_gates.h"
#include "metal/gate_element_list.h"
#include "metal/parameter_liste.h"

namespace {

// Profiles and lengths of the eight members, in member order.
struct MemberPart {
  // Points into the values held by the dialog, which lives for the whole command.
  const std::string* profile;
  double length;
};

}  // namespace

int16_t GenerateStraightDoubleGate() {
  // The dialog holds the profile slots: it lives on the heap.
  auto dialog = std::make_unique<CRahmenDoppelTor_Typ1>();
  // A cancelled dialog, or values rejected by AcceptDoubleGate, end the command with 0 and draw
  // nothing.
  if (!qv::ShowDoubleGateDialog(*dialog)) return 0;
  const qv::DoubleGateValues& v = dialog->values;
  if (!qv::AcceptDoubleGate(v, qv::DoubleGateKind::kStraight)) return 0;

  const std::string settings = qv::SettingsFileName();
  qv::GateAttributes sets = qv::ReadGateAttributes(settings);
  CParameterListe parameters;
  qv::FillDoubleGateParameters(qv::DoubleGateKind::kStraight, v, &parameters);
  // The block's number from sending "BM200" is stored in the attribute sets. The values are then
  // written to the straight kind's section of the settings file.
  sets.SetParameterBlock(static_cast<uint16_t>(parameters.SendParameterBlock("BM200")));
  parameters.WriteToIni(qv::DoubleGateSection(qv::DoubleGateKind::kStraight), settings.c_str());

  qv::StraightGateParts parts = qv::BuildStraightDoubleGate(v);
  const std::array<qv::MemberMitres, 8> mitres = qv::StraightGateMitres(v);

  // Look-ups in the table the dialog loaded, within its profile count.
  auto texts = [&](const std::string& profile, double length) {
    // Searches only the first profileCount entries of the table the dialog loaded.
    return qv::TextsForPart(qv::FindProfile(dialog->profileTable, dialog->profileCount, profile), length);
  };

  qv::GateElementList list;
  // The clear height between the top and bottom members plus both overhangs. For example, 2000 -
  // 80 - 80 + 20 + 20 = 1880.
  const double barLength = v.height - v.topHeight - v.bottomHeight + v.overhangTop + v.overhangBottom;
  // All bars share one information block, since they share one profile, material and length.
  CQuorInfo& barInfo = list.NewInfo();
  barInfo.AddEntry("Bezeichnung", v.barProfile.c_str());
  barInfo.AddEntry("Werkstoff", v.barMaterial.c_str());
  barInfo.AddEntry("Laenge", qv::FormatNumber("%.1f", barLength).c_str());
  // Bars are cut square: both mitres are 90, written with one decimal, while the members use two
  // decimals.
  barInfo.AddEntry("GehrWinkel1", qv::FormatNumber("%.1f", 90.0).c_str());
  barInfo.AddEntry("Schnittschema", "83");
  barInfo.AddEntry("GehrWinkel2", qv::FormatNumber("%.1f", 90.0).c_str());
  qv::AddProfileEntries(barInfo, texts(v.barProfile, barLength));

  for (const std::unique_ptr<CStab>& bar : parts.bars) {
    // With drawBars off, no bar groups are made, but the centre lines below can still be drawn.
    if (v.drawBars == 1) {
      list.OpenGroup("Stab", &barInfo);
      // The hiding outline and the fill come before the four edges, so the edges are drawn on top.
      if (v.hide == 1) list.Add(&sets.edges, &bar->outline, kTypePolyline);
      if (v.fillSolid == 1) list.Add(&sets.fill, &bar->hatch, kTypeHatch);
      list.Add(&sets.edges, &bar->secondEdge, kTypeLine);
      list.Add(&sets.edges, &bar->firstEdge, kTypeLine);
      list.Add(&sets.edges, &bar->upperEnd, kTypeLine);
      list.Add(&sets.edges, &bar->lowerEnd, kTypeLine);
      list.CloseGroup();
    }
    if (v.centreLines == 1) list.Add(&sets.centre, &bar->axis, kTypeLine);
  }

  // The eight rows must follow the order of parts.members and mitres. Rows 0 to 3 take leftWidth
  // for their horizontal members, and rows 4 to 7 take rightWidth.
  const MemberPart members[8] = {
      {&v.bottomProfile, v.leftWidth}, {&v.outerProfile, v.height}, {&v.topProfile, v.leftWidth},
      {&v.innerProfile, v.height},     {&v.innerProfile, v.height}, {&v.topProfile, v.rightWidth},
      {&v.bottomProfile, v.rightWidth}, {&v.outerProfile, v.height},
  };
  for (int k = 0; k < 8; ++k) {
    CQuorInfo& info = list.NewInfo();
    info.AddEntry("Bezeichnung", members[k].profile->c_str());
    info.AddEntry("Werkstoff", v.profileMaterial.c_str());
    info.AddEntry("Laenge", qv::FormatNumber("%.1f", members[k].length).c_str());
    // The mitre names come from mitres[k], so which of GehrWinkel1 and GehrWinkel2 is written
    // first depends on the member.
    info.AddEntry(mitres[k][0].name, qv::FormatNumber("%.2f", mitres[k][0].degrees).c_str());
    info.AddEntry("Schnittschema", "83");
    info.AddEntry(mitres[k][1].name, qv::FormatNumber("%.2f", mitres[k][1].degrees).c_str());
    qv::AddProfileEntries(info, texts(*members[k].profile, members[k].length));

    // Each member's group is headed by its own information block from NewInfo.
    qv::AddMemberGroup(list, sets, v, *parts.members[static_cast<std::size_t>(k)], &info);
  }

  // The bars and all eight members are inserted as the single group "Doppel-Tor".
  list.Insert("Doppel-Tor");
  return 0;
}
