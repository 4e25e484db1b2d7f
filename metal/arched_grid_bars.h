// The bars and member blocks of the two arched grids (commands 101 and 102): bars from the bottom member's inner
// edge up to the top member's inner edge, each with its own information block.
#pragma once

#include <deque>
#include <functional>

#include "foundation/info_block.h"
#include "foundation/profile_table.h"
#include "metal/grid_command.h"
#include "metal/grid_elements.h"
#include "metal/zierstab_marker_rule.h"

namespace qv {

// Where a bar ends: the height of the top member's inner edge at x.
using InnerEdge = std::function<double(double x)>;

// One information block per part; they live until the group has been inserted.
using InfoBlocks = std::deque<CQuorInfo>;

// Adds the bars of an arched grid after its members. The segmental arch puts a marker's axis before its foot
// point, the swept arch after; with decorative bars and no bars drawn, the segmental arch also marks the axis.
void AddArchedGridBars(GridKind kind, const GridValues& v, const GridFrame& f, const InnerEdge& innerY,
                       const CProfilTabelle& table, GridAttributes& sets, DecorativeBarMarkers& markers,
                       InfoBlocks& blocks, GridElementList& list);

// The bottom member's group: outer and inner edge and the two mitres.
void AddBottomMember(GridElementList& list, AttributeSet* body, const GridFrame& f, const CQuorInfo& info);
// The side members' groups, left then right: outer and inner edge and the two mitres each; the inner edges and top
// mitres end at yLeft and yRight.
void AddSideMembers(GridElementList& list, AttributeSet* body, const GridFrame& f, const CQuorInfo& left,
                    const CQuorInfo& right, double yLeft, double yRight);

// A mitre entry of a member's block: its key and its angle in degrees (written with "%.2f").
struct MemberMitre {
  const char* key;
  double degrees;
};
// A member's block, added to the blocks: "Bezeichnung", "Werkstoff", "Laenge", the first mitre, "Schnittschema"
// "83", the second mitre, then "IDNR", "Gewicht" ("%f"), "Norm", "Hersteller", "Preis" of the profile.
CQuorInfo& AddMemberInfo(InfoBlocks& blocks, const CString& profile, const GridValues& v, const CProfilTabelle& table,
                         double length, MemberMitre first, MemberMitre second);

// The group's one information entry: "Bezeichnung" "Tor <L>x<H>".
void FillGateName(CQuorInfo& info, const GridValues& v);

// The members of an arched grid: their blocks, and the heights where the side members' inner edges end.
struct ArchedGridMembers {
  const CQuorInfo& bottom;
  const CQuorInfo& top;
  const CQuorInfo& left;
  const CQuorInfo& right;
  double yLeft;
  double yRight;
};
// Adds the top member's edges to its open group.
using TopMemberEdges = std::function<void(GridElementList& list, AttributeSet* body)>;

// Inserts an arched grid as the group `groupName` with the gate's name: the bottom member, the top member with the
// edges `topEdges` adds, the side members, then the bars up to innerY with the decorative bars chosen in the
// dialog, which are completed once the group stands. A list the memory refuses shows the message, and nothing is
// inserted.
void InsertArchedGrid(GridKind kind, const char* groupName, const GridValues& v, const GridFrame& f,
                      const CProfilTabelle& table, GridAttributes& sets, InfoBlocks& blocks,
                      const ArchedGridMembers& members, const TopMemberEdges& topEdges, const InnerEdge& innerY);

}  // namespace qv
