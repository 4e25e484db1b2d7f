// Command 100, the straight grid: dialog, parameter block, members and bars, information blocks, one group.
#include "metal/straight_grid.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

#include "foundation/info_block.h"
#include "metal/grid_command.h"
#include "metal/drilling_recipe.h"
#include "metal/grid_elements.h"
#include "metal/grid_geometry.h"
#include "metal/part_model.h"
#include "metal/straight_grid_dialog.h"
#include "metal/zierstab_placement.h"
#include "platform/message_box.h"

namespace {

using qv::GridSide;

// Members in the order they are built and drawn.
constexpr std::array<GridSide, 4> kSides = {GridSide::kBottom, GridSide::kTop, GridSide::kLeft, GridSide::kRight};

// Copies the five table texts of a profile into the block.
void AddProfileTexts(CQuorInfo& info, const qv::PartTexts& texts) {
  info.AddEntry("IDNR", texts.idnr.c_str());
  info.AddEntry("Gewicht", texts.gewicht.c_str());
  info.AddEntry("Norm", texts.norm.c_str());
  info.AddEntry("Hersteller", texts.hersteller.c_str());
  info.AddEntry("Preis", texts.preis.c_str());
}

// The bar block has square cuts at both ends. Its table texts are formatted for the given length
// with three decimals.
void FillStraightBarInfo(CQuorInfo& info, const qv::GridValues& v, const CProfilTabelle& table, double length) {
  info.AddEntry("Bezeichnung", v.stabProfil.c_str());
  info.AddEntry("Werkstoff", v.stabWerkstoff.c_str());
  info.AddEntry("Laenge", qv::FormatNumber("%.1f", length).c_str());
  info.AddEntry("GehrWinkel1", qv::FormatNumber("%.1f", 90.0).c_str());
  info.AddEntry("ProfilQuerschnitt", "1");
  info.AddEntry("Schnittbild", "5");
  info.AddEntry("Schnittbild2", "6");
  info.AddEntry("GehrWinkel2", qv::FormatNumber("%.1f", 90.0).c_str());
  AddProfileTexts(info, qv::ProfileTexts(qv::FindProfile(table, v.stabProfil), length, "%.3f"));
}

void FillMemberInfo(CQuorInfo& info, GridSide side, const qv::GridValues& v, const qv::GridFrame& f,
                    const CProfilTabelle& table) {
  struct Row {
    const CString& profile;
    double breite;
    double hoehe;
    double length;
  };
  // Picks the side's profile, cross-section sizes and length: the bottom and top members span L,
  // the side members span H.
  const Row row = side == GridSide::kBottom ? Row{v.profilUnten, v.untenBreite, v.untenHoehe, f.L}
                  : side == GridSide::kTop  ? Row{v.profilOben, v.obenBreite, v.obenHoehe, f.L}
                  : side == GridSide::kLeft ? Row{v.profilLinks, v.linksBreite, v.linksHoehe, f.H}
                                            : Row{v.profilRechts, v.rechtsBreite, v.rechtsHoehe, f.H};
  const qv::MitreAngles mitre = qv::StraightMitreAngles(f, side);
  info.AddEntry("Bezeichnung", row.profile.c_str());
  info.AddEntry("Werkstoff", v.profilWerkstoff.c_str());
  info.AddEntry("Laenge", qv::FormatNumber("%.1f", row.length).c_str());
  info.AddEntry("GehrWinkel1", qv::FormatNumber("%.2f", mitre.first).c_str());
  // Only the bottom member gets no Schnittschema entry.
  if (side != GridSide::kBottom) info.AddEntry("Schnittschema", "83");
  info.AddEntry("GehrWinkel2", qv::FormatNumber("%.2f", mitre.second).c_str());
  AddProfileTexts(info, qv::ProfileTexts(qv::FindProfile(table, row.profile), row.length, "%.3f"));
  // Exact comparison of the two sizes: equal gives "1", breite smaller gives "2", otherwise "3".
  // For example, breite 40 and hoehe 60 give "2".
  const char* section = row.breite == row.hoehe ? "1" : row.breite < row.hoehe ? "2" : "3";
  info.AddEntry("ProfilQuerschnitt", section);
  info.AddEntry("Schnittbild", "7");
  info.AddEntry("Schnittbild2", "9");
}

}  // namespace

int16_t GenerateStraightGrid() {
  using qv::GridKind;
  CRahmen_Typ1 dialog;
  // A cancelled dialog ends the command with 0 before anything is stored or built.
  if (!qv::RunGridDialog(GridKind::kStraight, dialog)) return 0;
  const qv::GridValues& v = dialog.values;
  qv::GridAttributes sets = qv::StoreGridValues(GridKind::kStraight, v);
  const qv::GridFrame f = qv::FrameOf(v);

  std::vector<std::unique_ptr<CRahmenprofile>> members;
  for (GridSide side : kSides) {
    // BuildOutline runs after both edges are set, so it sees this member's corners. The members
    // are pushed in kSides order, matching memberInfos below.
    const qv::MemberCorners c = qv::StraightMemberCorners(f, side);
    auto member = std::make_unique<CRahmenprofile>();
    member->outerEdge = LineData{c.p1.x, c.p1.y, c.p2.x, c.p2.y};
    member->innerEdge = LineData{c.p3.x, c.p3.y, c.p4.x, c.p4.y};
    member->BuildOutline();
    members.push_back(std::move(member));
  }
  // Bars run from hU - Uu to H - hO + Uo. Their difference is the length given to the bar block
  // below. For example, hU 40 and Uu 10 give a bottom end of 30.
  const double bottom = f.hU - f.Uu;
  const double top = f.H - f.hO + f.Uo;
  std::vector<std::unique_ptr<CStab>> bars;
  for (int i = 0; i < f.n; ++i) {
    const double xc = qv::BarAxisX(f, i);
    auto bar = std::make_unique<CStab>();
    bar->axis = LineData{xc, bottom, xc, top};
    // The two edges lie t / 2 to either side of the axis. For example, xc 100 and t 20 give 110
    // and 90.
    bar->firstEdge = LineData{xc + f.t / 2.0, bottom, xc + f.t / 2.0, top};
    bar->secondEdge = LineData{xc - f.t / 2.0, bottom, xc - f.t / 2.0, top};
    bar->BuildOutline();
    bars.push_back(std::move(bar));
  }

  // The information blocks live until the host has taken the group: its headers point into them.
  auto barInfo = std::make_unique<CQuorInfo>();
  barInfo->SetOemConversion();  // typed and table texts are ANSI; the drawing keeps OEM
  FillStraightBarInfo(*barInfo, v, dialog.profileTable, f.H - f.hO - f.hU + f.Uo + f.Uu);
  std::array<std::unique_ptr<CQuorInfo>, 4> memberInfos;
  for (std::size_t m = 0; m < kSides.size(); ++m) {
    memberInfos[m] = std::make_unique<CQuorInfo>();
    memberInfos[m]->SetOemConversion();
    FillMemberInfo(*memberInfos[m], kSides[m], v, f, dialog.profileTable);
  }

  CTarnekBohrungen recipe;
  if (v.bohrprogramm == 1) {
    // The recipe is prepared only when drilling was chosen. It takes the first bar's axis, the
    // pitch, the count and L.
    PrepareDrillingRecipe(recipe, {qv::BarAxisX(f, 0), qv::GridPitch(f), f.n, f.L});
  }
  DecorativeBarMarkers markers;
  // The markers are read only when decorative bars were chosen; otherwise markers stays
  // default-constructed and is not consulted.
  if (v.zierstab == 1) markers = ReadDecorativeBars(GridGenerator::Straight);

  int32_t group = 0;
  try {
    qv::GridElementList list;
    for (auto& bar : bars) {
      if (v.stabZeichnen == 1) {
        // NextBarIsMarker is asked once per drawn bar. A marker bar becomes a marker group holding
        // only its axis, and continue skips the centre line below for it.
        if (v.zierstab == 1 && markers.NextBarIsMarker()) {
          list.OpenGroup(nullptr, kMarkerGroupName, *barInfo);
          list.Add(&sets.centre, &bar->axis, kTypeLine);
          list.CloseGroup(nullptr);
          continue;
        }
        list.OpenGroup(nullptr, "Stab", *barInfo);
        // The hiding outline and the fill come before the edges, so the edges are drawn over them.
        if (v.verdecken == 1) list.Add(&sets.body, &bar->outline, kTypePolyline);
        if (v.farbigFuellen == 1) list.Add(&sets.third, &bar->hatch, kTypeHatch);
        list.Add(&sets.body, &bar->secondEdge, kTypeLine);
        list.Add(&sets.body, &bar->firstEdge, kTypeLine);
        list.Add(&sets.body, &bar->upperEnd, kTypeLine);
        list.Add(&sets.body, &bar->lowerEnd, kTypeLine);
        list.CloseGroup(nullptr);
      }
      if (v.mittellinie == 1) list.Add(&sets.centre, &bar->axis, kTypeLine);
    }
    // The members are drawn after the bars. Index m selects the member and its information block,
    // both built in kSides order.
    for (std::size_t m = 0; m < members.size(); ++m) {
      CRahmenprofile& member = *members[m];
      list.OpenGroup(nullptr, "Profil", *memberInfos[m]);
      if (v.verdecken == 1) list.Add(&sets.body, &member.outline, kTypePolyline);
      if (v.farbigFuellen == 1) list.Add(&sets.third, &member.hatch, kTypeHatch);
      list.Add(&sets.body, &member.outerEdge, kTypeLine);
      list.Add(&sets.body, &member.innerEdge, kTypeLine);
      list.Add(&sets.body, &member.firstEndCut, kTypeLine);
      list.Add(&sets.body, &member.secondEndCut, kTypeLine);
      list.CloseGroup(nullptr);
    }
    // A result of 0 means the host did not take the group.
    group = list.Insert("Gitterfeld", nullptr);
  } catch (const std::bad_alloc&) {
    AfxMessageBox(qv::kElementMemoryMessage, MB_OK);
    return 1;
  }

  // A group the host did not take has no markers to complete and nothing to drill.
  if (group == 0) return 0;
  // Runs only for a group the host took, after insertion, because it needs the group's number.
  CompleteDecorativeBars(GridGenerator::Straight, group);
  // Starts nothing unless the recipe was written in this run.
  if (v.bohrprogramm == 1) recipe.StartDrillManager();
  return 0;
}
