// Command 201, the double gate under a segmental arch (or over a sag): dialog CRahmenDoppelTor_Typ2, settings
// "DoppelTor_Typ2", parameter block "BM201", two arched top rails, six members and bars ending under the arch.
#include <cstring>
#include <memory>
#include <string>

#include "foundation/geometry.h"
#include "metal/arched_double_gate_geometry.h"
#include "metal/double_gate_command.h"
#include "metal/double_gate_dialog.h"
#include "metal/double_gate_profiles.h"
#include "metal/double_gate_settings.h"
#include "metal/double_gates.h"
#include "metal/gate_element_list.h"
#include "metal/mitre_angle.h"
#include "metal/parameter_liste.h"

// Every path returns 0; the command ends early when the dialog is cancelled or its values are
// refused.
int16_t GenerateArchedDoubleGate() {
  constexpr qv::DoubleGateKind kKind = qv::DoubleGateKind::kSegmentalArch;
  auto dialog = std::make_unique<CRahmenDoppelTor_Typ2>();
  if (!qv::ShowDoubleGateDialog(*dialog)) return 0;
  const qv::DoubleGateValues& v = dialog->values;
  if (!qv::AcceptDoubleGate(v, kKind)) return 0;

  const std::string settings = qv::SettingsFileName();
  // The attribute sets are read from the settings file, and later receive the parameter block
  // number.
  qv::GateAttributes sets = qv::ReadGateAttributes(settings);
  CParameterListe parameters;
  qv::FillDoubleGateParameters(kKind, v, &parameters);
  // The block number returned for "BM201" is cut to 16 bits and kept in the sets. The same
  // parameters are then written to this kind's section of the settings file.
  sets.SetParameterBlock(static_cast<uint16_t>(parameters.SendParameterBlock("BM201")));
  parameters.WriteToIni(qv::DoubleGateSection(kKind), settings.c_str());

  // One arch result feeds the member corners, both top rails and the bars.
  const qv::GateArch arch = qv::ComputeGateArch(v);
  // With false the right outer stile keeps its foot corner as p3 and its top corner as p4. Members
  // are in the order left bottom rail, left outer, left inner, right inner, right bottom rail,
  // right outer.
  const std::array<qv::MemberCorners, 6> corners = qv::ArchedGateMemberCorners(v, arch, false);
  std::array<std::unique_ptr<CRahmenprofile>, 6> members;
  for (std::size_t k = 0; k < members.size(); ++k) {
    members[k] = std::make_unique<CRahmenprofile>();
    qv::SetMemberEdges(*members[k], corners[k]);
    members[k]->BuildOutline();
  }
  qv::TopRail leftRail;
  qv::TopRail rightRail;
  // The left rail takes outer arc a and inner arc b, and the right rail takes c and d.
  qv::BuildTopRail(arch, arch.a, arch.b, &leftRail);
  qv::BuildTopRail(arch, arch.c, arch.d, &rightRail);
  std::vector<qv::ArchedBar> bars = qv::BuildSegmentalArchBars(v, arch);

  // Look-ups in the dialog's profile slots, within its profile count.
  auto texts = [&](const std::string& profile, double length) {
    // The profile is looked up in the dialog's slots, and its texts are sized for the given
    // length.
    return qv::TextsForPart(qv::FindProfile(dialog->profileSlots, dialog->profileCount, profile), length);
  };
  auto number1 = [](double value) { return qv::FormatNumber("%.1f", value); };
  auto angle = [](double degrees) { return qv::FormatNumber("%.2f", degrees); };
  auto addProfile = [](CQuorInfo& info, const qv::ProfileTexts& t) { qv::AddProfileEntries(info, t); };

  // Each bar keeps its own information text.
  for (qv::ArchedBar& built : bars) {
    CQuorInfo info;
    info.SetOemConversion();
    info.AddEntry("Bezeichnung", v.barProfile.c_str());
    info.AddEntry("Werkstoff", v.barMaterial.c_str());
    addProfile(info, texts(v.barProfile, built.length));
    // The foot is cut at 90 degrees. The top is cut square when there is a top overhang, because
    // the bar's top edge is then levelled; otherwise it follows the arch slope over the bar.
    info.AddEntry("GehrWinkel2", number1(90.0).c_str());
    info.AddEntry("Schnittschema", "83");
    info.AddEntry("GehrWinkel1", number1(v.overhangTop != 0.0 ? 90.0 : built.topSlope).c_str());
    info.AddEntry("Laenge", number1(built.length).c_str());
    // The full size of the bar's info buffer is copied, and the entry count is cut to 16 bits.
    std::memcpy(built.bar->infoText, info.Text(), sizeof built.bar->infoText);
    built.bar->infoCount = static_cast<int16_t>(info.Count());
  }

  const std::array<double, 4> stileTop = qv::StileTopMitres(v, corners);  // left outer, left inner, right inner,
                                                                         // right outer
  qv::GateElementList list;
  // Top rail lengths are the lengths of outer arcs a and c, and inner stile lengths are those of
  // their inner edges.
  const double topLengthLeft = ArcLength(arch.a);
  const double topLengthRight = ArcLength(arch.c);
  const double innerLengthLeft = LineLength(&members[2]->innerEdge);
  const double innerLengthRight = LineLength(&members[3]->innerEdge);
  const double bottomMitreOuter = qv::AtanDegrees(v.outerHeight, v.bottomHeight);
  const double bottomMitreInner = qv::AtanDegrees(v.innerHeight, v.bottomHeight);
  // The foot angles of the stiles use the same two heights as the bottom rail mitres, in swapped
  // order.
  const double outerFoot = qv::AtanDegrees(v.bottomHeight, v.outerHeight);
  const double innerFoot = qv::AtanDegrees(v.bottomHeight, v.innerHeight);

  // Each mitre is the arc's angle at that end in degrees less the mitre of the stile there. For
  // example, a start of 100 degrees with a stile mitre of 20 gives 80, and an end of 80 degrees
  // with 20 gives 180 - 80 - 20 = 80.
  auto topRailInfo = [&](const ArcData& outer, double length, double firstMitre, double secondMitre) {
    CQuorInfo& info = list.NewInfo();
    info.AddEntry("Bezeichnung", v.topProfile.c_str());
    info.AddEntry("Werkstoff", v.profileMaterial.c_str());
    addProfile(info, texts(v.topProfile, length));
    info.AddEntry("Laenge", number1(length).c_str());
    info.AddEntry("GehrWinkel1", angle(outer.start * 180.0 / kPi - firstMitre).c_str());
    info.AddEntry("Schnittschema", "83");
    info.AddEntry("GehrWinkel2", angle(180.0 - outer.end * 180.0 / kPi - secondMitre).c_str());
    return &info;
  };
  // Arc a starts at the leaf gap and ends at the outer stile, so the left rail takes the inner
  // stile's mitre first. Arc c runs from the outer stile to the gap, so the right rail takes the
  // outer stile's first.
  const CQuorInfo* leftTopInfo = topRailInfo(arch.a, topLengthLeft, stileTop[1], stileTop[0]);
  const CQuorInfo* rightTopInfo = topRailInfo(arch.c, topLengthRight, stileTop[3], stileTop[2]);

  // Blocks 3 to 8, entries in each block's own order.
  struct Entry {
    const char* name;
    std::string value;
  };
  // Every member block starts with Bezeichnung and Werkstoff, then its own entries in the given
  // order, then the profile's entries.
  auto memberInfo = [&](const std::string& profile, double length, std::vector<Entry> head) {
    CQuorInfo& info = list.NewInfo();
    info.AddEntry("Bezeichnung", profile.c_str());
    info.AddEntry("Werkstoff", v.profileMaterial.c_str());
    for (const Entry& e : head) info.AddEntry(e.name, e.value.c_str());
    addProfile(info, texts(profile, length));
    return &info;
  };
  // Index k here belongs to members[k] in the loop that adds the member groups, so both arrays
  // must keep the same order.
  const CQuorInfo* memberInfos[6] = {
      memberInfo(v.bottomProfile, v.leftWidth,
                 {{"Laenge", number1(v.leftWidth)}, {"GehrWinkel1", angle(bottomMitreOuter)},
                  {"Schnittschema", "83"}, {"GehrWinkel2", angle(bottomMitreInner)}}),
      memberInfo(v.outerProfile, v.height,
                 {{"Laenge", number1(v.height)}, {"GehrWinkel1", angle(stileTop[0])}, {"Schnittschema", "83"},
                  {"GehrWinkel2", angle(outerFoot)}}),
      memberInfo(v.innerProfile, innerLengthLeft,
                 {{"Laenge", number1(innerLengthLeft)}, {"GehrWinkel2", angle(stileTop[1])},
                  {"Schnittschema", "83"}, {"GehrWinkel1", angle(innerFoot)}}),
      memberInfo(v.innerProfile, innerLengthRight,
                 {{"GehrWinkel2", angle(innerFoot)}, {"Schnittschema", "83"}, {"GehrWinkel1", angle(stileTop[2])},
                  {"Laenge", number1(innerLengthRight)}}),
      memberInfo(v.bottomProfile, v.rightWidth,
                 {{"Laenge", number1(v.rightWidth)}, {"GehrWinkel1", angle(bottomMitreInner)},
                  {"Schnittschema", "83"}, {"GehrWinkel2", angle(bottomMitreOuter)}}),
      memberInfo(v.outerProfile, v.height,
                 {{"Laenge", number1(v.height)}, {"GehrWinkel1", angle(outerFoot)}, {"Schnittschema", "83"},
                  {"GehrWinkel2", angle(stileTop[3])}}),
  };

  // A bar gets a group only when bars are drawn. Its centre line is still added when they are not,
  // and then lies outside any group.
  for (qv::ArchedBar& built : bars) {
    CStab& bar = *built.bar;
    if (v.drawBars == 1) {
      list.OpenGroup("Stab", bar.infoText, bar.infoCount);
      if (v.hide == 1) list.Add(&sets.edges, &bar.outline, kTypePolyline);
      if (v.fillSolid == 1) list.Add(&sets.fill, &bar.hatch, kTypeHatch);
      list.Add(&sets.edges, &bar.secondEdge, kTypeLine);
      list.Add(&sets.edges, &bar.firstEdge, kTypeLine);
      list.Add(&sets.edges, &bar.upperEnd, kTypeLine);
      list.Add(&sets.edges, &bar.lowerEnd, kTypeLine);
    }
    if (v.centreLines == 1) list.Add(&sets.centre, &bar.axis, kTypeLine);
    if (v.drawBars == 1) list.CloseGroup();
  }
  // Top rails are always drawn, whatever drawBars says; their outline and hatch depend on hide and
  // fillSolid.
  for (auto [rail, info] : {std::pair{&leftRail, leftTopInfo}, std::pair{&rightRail, rightTopInfo}}) {
    list.OpenGroup("Profil", info);
    if (v.hide == 1) list.Add(&sets.edges, &rail->outline, kTypePolyline);
    if (v.fillSolid == 1) list.Add(&sets.fill, &rail->hatch, kTypeHatch);
    list.Add(&sets.edges, &rail->outer, kTypeArc);
    list.Add(&sets.edges, &rail->inner, kTypeArc);
    list.CloseGroup();
  }
  for (std::size_t k = 0; k < members.size(); ++k) qv::AddMemberGroup(list, sets, v, *members[k], memberInfos[k]);

  // Everything collected in the list is inserted under the name "Doppel-Tor".
  list.Insert("Doppel-Tor");
  return 0;
}
