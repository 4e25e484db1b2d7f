// Steps the three double-gate commands share: the dialog filled from the profile file and the settings, the checks
// after OK, the attribute sets, the information blocks of the parts and a member's group.
#pragma once

#include <string>

#include "foundation/info_block.h"
#include "foundation/profile_table.h"
#include "hostapi/records.h"
#include "metal/double_gate_dialog.h"
#include "metal/double_gate_profiles.h"
#include "metal/double_gate_values.h"
#include "metal/gate_element_list.h"
#include "metal/part_model.h"

namespace qv {

// The settings file of the running library.
std::string SettingsFileName();

// Fills the profile slots from the profile table file, the fields from the gate's settings section and both
// divisions, and shows the dialog. True after OK; false at once, after the message of foundation/drawing_scale.h,
// when the drawing's scale cannot scale the gate.
bool ShowDoubleGateDialog(CDoppelTorDialog& dialog);

// Values the generators cannot build, refused with a message after OK: a typed bar count above the limit, and for
// the arched gates a rise of 0 (no arch has it), and for the gates with a parameter block a value whose "%f" text
// its list holds only cut (CParameterListe::CutValueText). True when the gate can be built.
bool AcceptDoubleGate(const DoubleGateValues& v, DoubleGateKind kind);

// The attribute sets the gates draw with.
struct GateAttributes {
  AttributeSet edges{};    // "VODADOZ-VOLLLINIE-DICK": outlines, edge lines, arcs
  AttributeSet centre{};   // "VODADOZ-MITTE": bar axes
  AttributeSet fill{};     // "Fuellung": hatches
  void SetParameterBlock(uint16_t handle) {
    edges.handleOrMask = centre.handleOrMask = fill.handleOrMask = handle;
  }
};
GateAttributes ReadGateAttributes(const std::string& file);

// The entries a part's information block takes from its profile record.
void AddProfileEntries(CQuorInfo& info, const ProfileTexts& texts);

// A frame member as the group "Profil" with its information: its outline when the gate hides what lies behind,
// its hatch when filled, then the outer and inner edge and both end cuts.
void AddMemberGroup(GateElementList& list, GateAttributes& sets, const DoubleGateValues& v, CRahmenprofile& member,
                    const CQuorInfo* info);

}  // namespace qv
