// The missing stair program notice.
#include "stairs/no_gradivo.h"

#include "foundation/config_dateien.h"
#include "stairs/dialog_texts.h"
#include "stairs/gradivo_setup.h"

namespace {

using qv::ControlKind;
using Ng = CNoGradivo;

constexpr const char* kNoGradivoSection = "99";
constexpr const char* kNoGradivoHelpTopic = "::/WordDocuments/gradivokopplung1.htm";
// The picture at the top of the notice.
constexpr const char* kPicture = "#15019";

const qv::DialogTemplate kNotice{15020, "Gradivo - Kopplung", {0, 0, 325, 153}, {
    {IDC_STATIC, ControlKind::Picture, kPicture, 0, {7, 7, 311, 60}},
    {Ng::kTitleLine, ControlKind::Static, "Gradivo - Kopplung", 0, {7, 72, 311, 8}},
    {Ng::kFailedLine, ControlKind::Static, "Es konnte die Gradivo - Kopplung nicht initialisiert werden!", 0,
     {7, 84, 311, 8}},
    {Ng::kNeededLine, ControlKind::Static,
     "Zur Nutzung der Gradivo - Kopplung ist der Erwerb von Gradivo, Version 3.3.1 notwendig. ", 0, {7, 96, 311, 8}},
    {Ng::kSetupHintLine, ControlKind::Static,
     "Sollten Sie diese Gradivo - Version installiert haben, rufen Sie bitte den Schalter Gradivo-Setup", 0,
     {7, 106, 311, 8}},
    {Ng::kManualLine, ControlKind::Static, "auf und nehmen bitte die Einstellungen manuell vor.", 0, {7, 116, 311, 8}},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {7, 132, 50, 14}},
    {Ng::kSetup, ControlKind::PushButton, "Gradivo-Setup", WS_TABSTOP, {137, 132, 60, 14}},
    {Ng::kHelp, ControlKind::PushButton, "Hilfe", WS_TABSTOP, {268, 132, 50, 14}},
}};

// The texts of section "99" and the controls they go to (the caption is key "1").
constexpr gradivo::DialogText kNoGradivoTexts[] = {
    {Ng::kTitleLine, "2"}, {Ng::kFailedLine, "3"}, {Ng::kNeededLine, "4"}, {Ng::kSetupHintLine, "5"},
    {Ng::kManualLine, "6"}, {IDOK, "7"},         {Ng::kSetup, "8"},      {Ng::kHelp, "9"},
};

}  // namespace

CNoGradivo::CNoGradivo(CWnd* parent) : CDialog(kNotice, parent) {
  MapClick(kSetup, &CNoGradivo::OnSetup);
  MapClick(kHelp, &CNoGradivo::OnHelp);
}

BOOL CNoGradivo::OnInitDialog() {
  CDialog::OnInitDialog();
  gradivo::ShowDialogTexts(*this, kNoGradivoSection, kNoGradivoTexts);
  return TRUE;
}

BOOL CNoGradivo::OnHelpInfo(HELPINFO* helpInfo) {
  OnHelp();
  return CDialog::OnHelpInfo(helpInfo);
}

void CNoGradivo::OnHelp() {
  CConfigDateien help;
  help.ShowHelp(kNoGradivoHelpTopic);
}

// The setup is preset from the profile as command "110" presets it, so that confirming it keeps the last project
// number and the coupling file instead of writing them empty.
void CNoGradivo::OnSetup() { RunGradivoSetup(); }
