// The bars and member blocks of the arched grids.
#include "metal/arched_grid_bars.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "foundation/geometry.h"
#include "hostapi/math_errors.h"
#include "metal/mitre_angle.h"
#include "metal/zierstab_placement.h"
#include "platform/message_box.h"
#include "platform/number_text.h"

namespace qv {

// The bottom member runs the full length L at height 0. Its inner edge at hU is shortened at each
// end by the side members' widths hL and hR, and the two slanted lines are the mitres joining
// outer and inner corners.
void AddBottomMember(GridElementList& list, AttributeSet* body, const GridFrame& f, const CQuorInfo& info) {
  list.OpenGroup(body, "Profil", info);
  list.AddLine(body, {0, 0, f.L, 0});
  list.AddLine(body, {f.hL, f.hU, f.L - f.hR, f.hU});
  list.AddLine(body, {0, 0, f.hL, f.hU});
  list.AddLine(body, {f.L, 0, f.L - f.hR, f.hU});
  list.CloseGroup(body);
}

// Each side member's inner edge runs from hU up to its own end height (yLeft, yRight), so the top
// mitre slants from the outer top corner at H to that height. The bottom mitres repeat the bottom
// member's mitre lines, because each group draws its own copy.
void AddSideMembers(GridElementList& list, AttributeSet* body, const GridFrame& f, const CQuorInfo& left,
                    const CQuorInfo& right, double yLeft, double yRight) {
  list.OpenGroup(body, "Profil", left);
  list.AddLine(body, {0, 0, 0, f.H});
  list.AddLine(body, {f.hL, f.hU, f.hL, yLeft});
  list.AddLine(body, {0, 0, f.hL, f.hU});
  list.AddLine(body, {0, f.H, f.hL, yLeft});
  list.CloseGroup(body);

  list.OpenGroup(body, "Profil", right);
  list.AddLine(body, {f.L, 0, f.L, f.H});
  list.AddLine(body, {f.L - f.hR, f.hU, f.L - f.hR, yRight});
  list.AddLine(body, {f.L, 0, f.L - f.hR, f.hU});
  list.AddLine(body, {f.L, f.H, f.L - f.hR, yRight});
  list.CloseGroup(body);
}

// The returned reference stays valid while later blocks are added, because emplace_back on a
// std::deque does not move existing elements. That is why ArchedGridMembers can hold these
// references until the group is inserted.
CQuorInfo& AddMemberInfo(InfoBlocks& blocks, const CString& profile, const GridValues& v, const CProfilTabelle& table,
                         double length, MemberMitre first, MemberMitre second) {
  CQuorInfo& info = blocks.emplace_back();
  info.SetOemConversion();  // typed and table texts are ANSI; the drawing keeps OEM
  info.AddEntry("Bezeichnung", profile.c_str());
  info.AddEntry("Werkstoff", v.profilWerkstoff.c_str());
  info.AddEntry("Laenge", FormatNumber("%.1f", length).c_str());
  info.AddEntry(first.key, FormatNumber("%.2f", first.degrees).c_str());
  info.AddEntry("Schnittschema", "83");
  info.AddEntry(second.key, FormatNumber("%.2f", second.degrees).c_str());
  // The profile's catalogue texts depend on the length and are formatted with "%f". The bars use
  // "%.3f" instead.
  const PartTexts texts = ProfileTexts(FindProfile(table, profile), length, "%f");
  info.AddEntry("IDNR", texts.idnr.c_str());
  info.AddEntry("Gewicht", texts.gewicht.c_str());
  info.AddEntry("Norm", texts.norm.c_str());
  info.AddEntry("Hersteller", texts.hersteller.c_str());
  info.AddEntry("Preis", texts.preis.c_str());
  return info;
}

// "%.0f" rounds both dimensions; for example, a length of 2500.4 and a height of 1200 give "Tor
// 2500x1200".
void FillGateName(CQuorInfo& info, const GridValues& v) {
  info.AddEntry("Bezeichnung", qv::Printf("Tor %.0fx%.0f", v.laenge, v.hoehe).c_str());
}

namespace {

// The entries are the same for both kinds, but their order differs. The swept arch writes the
// three cut entries straight after "Laenge", and the segmental arch writes them after "Preis". The
// first cut angle is always 90.
void FillArcBarInfo(CQuorInfo& info, GridKind kind, const GridValues& v, const CQuorProfilliste* profile, double length,
                    double secondAngle) {
  const PartTexts texts = ProfileTexts(profile, length, "%.3f");
  info.AddEntry("Bezeichnung", v.stabProfil.c_str());
  info.AddEntry("Werkstoff", v.stabWerkstoff.c_str());
  info.AddEntry("Laenge", FormatNumber("%.1f", length).c_str());
  auto angles = [&] {
    info.AddEntry("GehrWinkel1", FormatNumber("%.1f", 90.0).c_str());
    info.AddEntry("Schnittschema", "83");
    info.AddEntry("GehrWinkel2", FormatNumber("%.1f", secondAngle).c_str());
  };
  if (kind == GridKind::kSwept) angles();
  info.AddEntry("IDNR", texts.idnr.c_str());
  info.AddEntry("Gewicht", texts.gewicht.c_str());
  info.AddEntry("Norm", texts.norm.c_str());
  info.AddEntry("Hersteller", texts.hersteller.c_str());
  info.AddEntry("Preis", texts.preis.c_str());
  if (kind != GridKind::kSwept) angles();
}

}  // namespace

// For each of the f.n bars, the axis lies at BarAxisX and the two edges lie t/2 to either side.
// Each of the three lines runs from the bottom member's inner edge hU up to innerY at its own x,
// so on a curved arch the edges end at different heights.
void AddArchedGridBars(GridKind kind, const GridValues& v, const GridFrame& f, const InnerEdge& innerY,
                       const CProfilTabelle& table, GridAttributes& sets, DecorativeBarMarkers& markers,
                       InfoBlocks& blocks, GridElementList& list) {
  const CQuorProfilliste* profile = FindProfile(table, v.stabProfil);
  const bool swept = kind == GridKind::kSwept;
  for (int j = 0; j < f.n; ++j) {
    const double xc = BarAxisX(f, j);
    const double xl = xc - f.t / 2.0;
    const double xr = xc + f.t / 2.0;
    const LineData axis{xc, f.hU, xc, innerY(xc)};
    const LineData left{xl, f.hU, xl, innerY(xl)};
    const LineData right{xr, f.hU, xr, innerY(xr)};
    // The length is the longer edge plus both overhangs. For example, edges of 800 and 805 with Uo
    // 10 and Uu 5 give 820.
    const double length = std::max(LineLength(&left), LineLength(&right)) + f.Uo + f.Uu;
    // With no top overhang, the top is cut along the arch, so its angle comes from the difference
    // of the two top heights over the thickness t. With an overhang, the top is cut square (90).
    const double secondAngle = f.Uo == 0.0 ? AtanDegrees(left.y2 - right.y2, f.t) : 90.0;
    // A block is added for every bar, including bars that end up as only a foot point or a marker.
    CQuorInfo& info = blocks.emplace_back();
    info.SetOemConversion();
    FillArcBarInfo(info, kind, v, profile, length, secondAngle);

    if (v.stabZeichnen == 1) {
      // NextBarIsMarker is asked only when bars are drawn and decorative bars are on. A marker
      // replaces the bar's edges with its axis, raised to the higher of the two top heights. Only
      // the swept arch also gives the marker a foot point.
      if (v.zierstab == 1 && markers.NextBarIsMarker()) {
        const LineData markerAxis{xc, f.hU, xc, std::max(left.y2, right.y2)};
        list.OpenGroup(&sets.body, kMarkerGroupName, info);
        if (swept) list.AddPoint(&sets.third, xc, f.hU);
        list.AddLine(&sets.centre, markerAxis);
        list.CloseGroup(&sets.body);
        continue;
      }
      list.OpenGroup(&sets.body, "Stab", info);
      if (v.mittellinie == 1) list.AddLine(&sets.centre, axis);
      list.AddLine(&sets.body, left);
      list.AddLine(&sets.body, right);
      list.CloseGroup(&sets.body);
      continue;
    }
    // With bars not drawn but decorative bars on, every bar leaves its foot point. The segmental
    // arch also adds the axis, after the point.
    if (v.zierstab == 1) {
      list.AddPoint(&sets.third, xc, f.hU);
      if (!swept && v.mittellinie == 1) list.AddLine(&sets.centre, axis);
      continue;
    }
    // Here the optional axis comes before the foot point, which is the reverse of the decorative
    // branch above.
    if (v.mittellinie == 1) list.AddLine(&sets.centre, axis);
    list.AddPoint(&sets.third, xc, f.hU);
  }
}

void InsertArchedGrid(GridKind kind, const char* groupName, const GridValues& v, const GridFrame& f,
                      const CProfilTabelle& table, GridAttributes& sets, InfoBlocks& blocks,
                      const ArchedGridMembers& members, const TopMemberEdges& topEdges, const InnerEdge& innerY) {
  const GridGenerator generator = kind == GridKind::kSwept ? GridGenerator::SweptArch : GridGenerator::SegmentalArch;
  DecorativeBarMarkers markers;
  // Markers are read only with decorative bars on; otherwise they stay default, and
  // AddArchedGridBars never asks them.
  if (v.zierstab == 1) markers = ReadDecorativeBars(generator);

  CQuorInfo name;
  name.SetOemConversion();
  FillGateName(name, v);
  // The group stays 0 unless Insert returns a group. Only a non-zero group has its decorative bars
  // completed.
  int32_t group = 0;
  // The element list lives only inside the try. On a bad_alloc the message is shown and the
  // function returns before anything is inserted or completed.
  try {
    GridElementList list;
    AttributeSet* body = &sets.body;
    // The members go in a fixed order (bottom, top, sides), followed by the bars.
    AddBottomMember(list, body, f, members.bottom);

    list.OpenGroup(body, "Profil", members.top);
    // The caller's callback draws the top member's edges into the group just opened, so the same
    // code serves both arch shapes.
    topEdges(list, body);
    list.CloseGroup(body);

    AddSideMembers(list, body, f, members.left, members.right, members.yLeft, members.yRight);

    AddArchedGridBars(kind, v, f, innerY, table, sets, markers, blocks, list);
    group = list.Insert(groupName, &name);
  } catch (const std::bad_alloc&) {
    AfxMessageBox(kElementMemoryMessage, MB_OK);
    return;
  }
  if (group != 0) CompleteDecorativeBars(generator, group);
}

}  // namespace qv
