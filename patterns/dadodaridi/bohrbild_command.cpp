// The drill-pattern command: settings -> dialog -> hole table -> pattern -> drawing, pass after pass.
#include "patterns/dadodaridi/bohrbild_command.h"

#include <algorithm>
#include <string>

#include "foundation/drawing_scale.h"
#include "foundation/settings_save.h"
#include "patterns/dadodaridi/bohrbild_dlg.h"
#include "patterns/dadodaridi/bohrbild_patterns.h"
#include "patterns/dadodaridi/bohrbild_settings.h"
#include "patterns/dadodaridi/hole_table.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace {

void ShowSizeNotFound(const std::string& size) {
  AfxMessageBox("Die Größe \"" + size + "\" steht nicht in der Bohrungstabelle.", MB_OK);
}

bool RefuseTooManyHoles(long holes) {
  if (holes <= kMaxPatternHoles) return false;
  AfxMessageBox("Zu viele Bohrungen: ein Bohrbild hat höchstens " + std::to_string(kMaxPatternHoles) + ".", MB_OK);
  return true;
}

template <class Pattern>
void FillPattern(Pattern& pattern, const HoleSizes& sizes, const HoleFlags& flags) {
  pattern.sizes = sizes;
  pattern.flags = flags;
}

template <class Matrix>
void DrawMatrix(const CBohrbildDlg& dialog, const HoleSizes& sizes, const HoleFlags& flags) {
  Matrix matrix;
  FillPattern(matrix, sizes, flags);
  matrix.pitchAcross = dialog.m_MatAbHorz;
  matrix.pitchRows = dialog.m_MatAbVert;
  // Counts are held in 16 bits by the pattern, as the host's records hold them: they are judged as typed, before
  // the narrowing, which the limit then keeps from wrapping.
  const long across = WholeCount(dialog.m_MatAnzHoriz);
  const long rows = WholeCount(dialog.m_MatAnzVert);
  if (RefuseTooManyHoles(std::max(across, rows))) return;
  if (RefuseTooManyHoles(across > 0 && rows > 0 ? across * rows : 0)) return;
  matrix.across = static_cast<int16_t>(across);
  matrix.rows = static_cast<int16_t>(rows);
  matrix.Compute();
  matrix.Draw();
}

void DrawBoltCircle(const CBohrbildDlg& dialog, const HoleSizes& sizes, const HoleFlags& flags) {
  CBohrungsTeilkreis circle;
  FillPattern(circle, sizes, flags);
  if (RefuseTooManyHoles(dialog.m_TkAnzahl)) return;
  circle.count = static_cast<int16_t>(dialog.m_TkAnzahl);
  circle.startAngle = dialog.m_TkStartwinkel;
  circle.diameter = dialog.m_TkDurchmesser;
  circle.Compute();
  circle.Draw();
}

}  // namespace

int16_t RunBohrbild(const char* settingsFile) {
  // The pattern goes in at the drawing's unit scale: with none usable the command ends before its dialog.
  if (!UsableDrawingUnitScale()) return 0;
  for (;;) {
    const std::string holeTable = HoleTableFile(settingsFile);
    CBohrbildDlg dialog(holeTable);
    ReadBohrbildSettings(dialog, settingsFile);
    if (dialog.DoModal() != IDOK) break;
    const HoleDiameters hole = LookUpHoleSize(holeTable.c_str(), dialog.m_Abschnitt, dialog.m_LastTyp2,
                                              dialog.m_Groesse);
    // The pass's keys in one write of the file: the choice, and the pattern's values once its size is found. A host
    // ended half way leaves the old settings or the new ones, never a choice without its size.
    {
      RememberedEntries save(settingsFile);
      WriteBohrbildChoice(dialog, settingsFile);
      if (hole.found && dialog.m_LastTyp == kTabTeilkreis) WriteBoltCircleSettings(dialog, settingsFile);
      if (hole.found && dialog.m_LastTyp != kTabTeilkreis) WriteMatrixSettings(dialog, settingsFile);
    }
    if (!hole.found) {
      ShowSizeNotFound(dialog.m_Groesse);
      continue;
    }
    const HoleSizes sizes{hole.drill, hole.chamfer, hole.countersink, hole.thread};
    // A countersink record with a chamfer switches the chamfer circle on for this pass only.
    HoleFlags flags;
    flags.chamfer = dialog.m_Fase != 0 || hole.chamferOn ? 1 : 0;
    flags.countersink = dialog.m_Senkung;
    flags.thread = dialog.m_Gewinde;
    flags.centre = 1;

    if (dialog.m_LastTyp == kTabTeilkreis) {
      DrawBoltCircle(dialog, sizes, flags);
    } else {
      if (dialog.m_LastTyp == kTabMatrix2) {
        DrawMatrix<CBohrungsMatrix2>(dialog, sizes, flags);
      } else {
        DrawMatrix<CBohrungsMatrix>(dialog, sizes, flags);
      }
    }
  }
  return 0;
}
