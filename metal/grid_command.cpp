// Steps the three grid commands run alike: the dialog loop, the parameter block, the settings and the
// attribute sets.
#include "metal/grid_command.h"

#include "foundation/attribute_settings.h"
#include "foundation/drawing_scale.h"
#include "metal/grid_geometry.h"
#include "metal/parameter_liste.h"
#include "platform/app.h"
#include "platform/message_box.h"

namespace qv {

std::string GridSettingsFile() {
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

bool RunGridDialog(GridKind kind, CGridDialog& dialog) {
  // The grid goes in at the drawing's unit scale: with none usable the command ends before its dialog.
  if (!UsableDrawingUnitScale()) return false;
  dialog.values = ReadGridValues(kind, GridSettingsFile());
  for (;;) {
    if (dialog.DoModal() != IDOK) return false;
    // Shown again with the values just entered.
    if (dialog.values.stabzahlGewaehlt > kMaxGridBars) {
      AfxMessageBox(kTooManyBarsMessage, MB_OK);
      continue;
    }
    // A value the parameter block and the settings could keep only cut is refused before anything is drawn.
    CParameterListe list;
    FillGridParameters(kind, dialog.values, &list);
    const std::string cut = list.CutValueText();
    if (cut.empty()) return true;
    AfxMessageBox(cut, MB_OK);
  }
}

GridAttributes StoreGridValues(GridKind kind, const GridValues& values) {
  const std::string file = GridSettingsFile();
  CParameterListe list;
  FillGridParameters(kind, values, &list);
  GridAttributes sets;
  ReadAttributeSet(&sets.body, kSectionBodyEdges, file.c_str());
  ReadAttributeSet(&sets.centre, kSectionCentreLines, file.c_str());
  ReadAttributeSet(&sets.third, kind == GridKind::kStraight ? kSectionFill : kSectionPoints, file.c_str());
  const int16_t block = list.SendParameterBlock(GridBlockName(kind));
  list.WriteToIni(GridSection(kind), file.c_str());
  for (AttributeSet* set : {&sets.body, &sets.centre, &sets.third}) set->handleOrMask = static_cast<uint16_t>(block);
  return sets;
}

GridFrame FrameOf(const GridValues& v) {
  GridFrame f;
  f.L = v.laenge;
  f.H = v.hoehe;
  f.t = v.stabstaerke;
  f.hL = v.linksHoehe;
  f.hR = v.rechtsHoehe;
  f.hU = v.untenHoehe;
  f.hO = v.obenHoehe;
  f.Uo = v.ueberstandOben;
  f.Uu = v.ueberstandUnten;
  f.n = v.stabzahlGewaehlt;
  return f;
}

}  // namespace qv
