// The grid's drilling recipe: hole records, the drilling dialog with its settings, the recipe file.
#include "metal/drilling_recipe.h"

#include <string>

#include "foundation/run_sources.h"
#include "foundation/settings_save.h"
#include "metal/ausgabe_bohrungsprogramm.h"
#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/profile.h"

bool PrepareDrillingRecipe(CTarnekBohrungen& recipe, const DrillingHoles& holes) {
  recipe.m_currentFunction = "T1.1";
  recipe.m_currentPosition = holes.firstHole;
  recipe.m_currentTubeAngle = recipe.m_currentWorkAngle = 0.0;
  recipe.m_currentCount = 1;
  recipe.m_currentRemark = "Bohrung 1";
  recipe.AddCurrentRecord();
  recipe.m_currentFunction = "T1.1";
  recipe.m_currentPosition = holes.pitch;
  recipe.m_currentTubeAngle = recipe.m_currentWorkAngle = 0.0;
  recipe.m_currentCount = static_cast<int16_t>(holes.barCount - 1);
  recipe.m_currentRemark = "Serienbohrung";
  recipe.AddCurrentRecord();

  CWinApp* app = AfxGetApp();
  if (app == nullptr) return false;
  CAusgabeBohrungsprogramm dialog;
  dialog.m_machine = app->GetProfileString(kDrillingSection, "Bohrmaschine", "mach.1");
  dialog.m_remark = app->GetProfileString(kDrillingSection, "BohrBemerkung", "Testfile");
  dialog.m_diameterText = app->GetProfileString(kDrillingSection, "Durchmesserbeschreibung", "D1=");
  dialog.m_filePath = app->GetProfileString(kDrillingSection, "CNCName", "c:\\Testcnc.csv");
  dialog.m_controller = app->GetProfileString(kDrillingSection, "CNCSteuerung", kControllerSv);
  if (dialog.DoModal() != IDOK) return false;

  {
    // The dialog's values in one write of the settings file: a host ended half way leaves the old ones or the new.
    const RememberedEntries save(app->profileName);
    app->WriteProfileString(kDrillingSection, "Bohrmaschine", dialog.m_machine.c_str());
    app->WriteProfileString(kDrillingSection, "BohrBemerkung", dialog.m_remark.c_str());
    app->WriteProfileString(kDrillingSection, "Durchmesserbeschreibung", dialog.m_diameterText.c_str());
    app->WriteProfileString(kDrillingSection, "CNCName", dialog.m_filePath.c_str());
    app->WriteProfileString(kDrillingSection, "CNCSteuerung", dialog.m_controller.c_str());
  }
  recipe.SetControllerType(qv::AnsiEqualNoCase(dialog.m_controller, kControllerSv) ? 1 : 2);
  recipe.AddProgramEnd();
  recipe.m_tubeLength = holes.tubeLength;
  recipe.m_machine = dialog.m_machine;
  recipe.m_diameterText = dialog.m_diameterText;
  recipe.m_currentRemark = dialog.m_remark;
  // The grid goes into the drawing the recipe file would replace.
  if (qv::RefusesRunSource(dialog.m_filePath)) return false;
  return recipe.WriteRecipeCsv(dialog.m_filePath.c_str()) == 0;
}
