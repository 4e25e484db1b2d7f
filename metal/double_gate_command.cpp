// Steps the three double-gate commands share.
#include "metal/double_gate_command.h"

#include "foundation/attribute_settings.h"
#include "foundation/drawing_scale.h"
#include "metal/double_gate_geometry.h"
#include "metal/double_gate_settings.h"
#include "metal/parameter_liste.h"
#include "platform/app.h"
#include "platform/message_box.h"

namespace qv {

namespace {

// Messages of the checks after OK.
constexpr const char* kTooManyBarsMessage = "Zu viele Stäbe: höchstens 10000 je Flügel.";
constexpr const char* kZeroRiseMessage = "Eine Stichhöhe von 0 ergibt keinen Bogen.";

}  // namespace

// Takes the settings file from the running application's profile name; with no application object
// the name is empty.
std::string SettingsFileName() {
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

// The order matters: SetUpDivisions works on the widths, heights and bar thickness just read from
// the settings, so it must come after ReadDoubleGateSettings and before DoModal.
bool ShowDoubleGateDialog(CDoppelTorDialog& dialog) {
  // The gate goes in at the drawing's unit scale: with none usable the command ends before its dialog.
  if (!UsableDrawingUnitScale()) return false;
  const DoubleGateKind kind = dialog.Layout().kind;
  dialog.profileCount = dialog.profileSlots.Load(ProfileTableFileName());
  dialog.values = ReadDoubleGateSettings(kind, SettingsFileName());
  dialog.SetUpDivisions();
  return dialog.DoModal() == IDOK;
}

// Three checks in turn. Each shows its own message and refuses, so at most one message appears per
// OK.
bool AcceptDoubleGate(const DoubleGateValues& v, DoubleGateKind kind) {
  if (v.chosenLeft > kMaxBarsPerLeaf || v.chosenRight > kMaxBarsPerLeaf) {
    AfxMessageBox(kTooManyBarsMessage, MB_OK);
    return false;
  }
  // Exact comparison: only a rise typed as 0 is refused, and the straight gate never reaches this
  // check.
  if (kind != DoubleGateKind::kStraight && v.rise == 0.0) {
    AfxMessageBox(kZeroRiseMessage, MB_OK);
    return false;
  }
  // A value the parameter block and the settings could keep only cut; the swept arch writes its keys whole.
  if (kind == DoubleGateKind::kSweptArch) return true;
  // The parameter list is filled here only to test it. Its cut text is both the message shown and
  // the reason to refuse: empty text means every value fits.
  CParameterListe list;
  FillDoubleGateParameters(kind, v, &list);
  const std::string cut = list.CutValueText();
  if (!cut.empty()) AfxMessageBox(cut, MB_OK);
  return cut.empty();
}

// Reads the three sets from their sections of the given file, then sets the parameter block handle
// of all three to 0.
GateAttributes ReadGateAttributes(const std::string& file) {
  GateAttributes sets;
  ReadAttributeSet(&sets.edges, kSectionBodyEdges, file.c_str());
  ReadAttributeSet(&sets.centre, kSectionCentreLines, file.c_str());
  ReadAttributeSet(&sets.fill, kSectionFill, file.c_str());
  sets.SetParameterBlock(0);
  return sets;
}

void AddProfileEntries(CQuorInfo& info, const ProfileTexts& texts) {
  info.AddEntry("IDNR", texts.articleNumber.c_str());
  info.AddEntry("Gewicht", texts.weight.c_str());
  info.AddEntry("Norm", texts.standard.c_str());
  info.AddEntry("Hersteller", texts.maker.c_str());
  info.AddEntry("Preis", texts.price.c_str());
}

// The outline is added only when hide is exactly 1 and the hatch only when fillSolid is 1. The
// four edge lines are always added, in this order.
void AddMemberGroup(GateElementList& list, GateAttributes& sets, const DoubleGateValues& v, CRahmenprofile& member,
                    const CQuorInfo* info) {
  list.OpenGroup("Profil", info);
  if (v.hide == 1) list.Add(&sets.edges, &member.outline, kTypePolyline);
  if (v.fillSolid == 1) list.Add(&sets.fill, &member.hatch, kTypeHatch);
  list.Add(&sets.edges, &member.outerEdge, kTypeLine);
  list.Add(&sets.edges, &member.innerEdge, kTypeLine);
  list.Add(&sets.edges, &member.firstEndCut, kTypeLine);
  list.Add(&sets.edges, &member.secondEndCut, kTypeLine);
  list.CloseGroup();
}

}  // namespace qv
