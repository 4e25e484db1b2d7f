// CLochblech1DLG: the perforated-sheet dialog (template 15000 "Lochblech"). It edits the sheet's settings and
// keeps counts and actual margins consistent while the user types; it ends with 1 "auf 0,0 platzieren", 5 "mit
// Maus absetzen" or 2 "Abbrechen".
#pragma once

#include <string>

#include "patterns/rurirudova/sheet_settings.h"
#include "platform/dialog/cdialog.h"

class CLochblech1DLG : public CDialog {
  DECLARE_DYNAMIC(CLochblech1DLG)

 public:
  static constexpr int kTemplateId = 15000;
  // The result of "mit Maus absetzen".
  static constexpr int kPlaceWithMouse = 5;
  // The help topic of the "Hilfe" button and F1.
  static constexpr const char* kHelpTopic = "::/WordDocuments/rurirudovaerzeugen.htm";

  explicit CLochblech1DLG(CWnd* parent = nullptr);

  qv::SheetSettings Values() const;
  void SetValues(const qv::SheetSettings& s);

  // Takes all control values into the members, computes both counts and the four actual margins and shows them.
  void RecalculatePattern();
  // Take the control values and recompute the actual margins of one direction from the count in its control.
  void RecalculateMarginsX();
  void RecalculateMarginsY();
  // Radio buttons, labels and visibility for a shape, the first shifted row and a pitch rule.
  void UpdateShapeControls(int shape, int firstShifted, int pitchRule);

  // The 27 settings, named after their keys.
  double m_Blechbreite = 0, m_Blechhoehe = 0, m_Durchmesser = 0, m_Teilungx = 0, m_Teilungy = 0;
  double m_Randx = 0, m_Randy = 0, m_RandxIst = 0, m_RandyIst = 0;
  int m_Anzahlx = 0, m_Anzahly = 0, m_KurzBeginnen = 0, m_AnordnungKurz = 0, m_Verkuerzt = 0, m_Verlaengert = 0;
  double m_BL = 0;
  int m_Lochbild = 0, m_TeilungsBerechnung = 0, m_SetzeBemassung = 0, m_AussenkonturZeichnen = 0;
  int m_LochbereichZeichnen = 0, m_Wiederholmuster = 0;
  double m_RandRechts = 0, m_RandRechtsIst = 0, m_RandOben = 0, m_RandObenIst = 0;
  int m_Nachkomma = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;
  // "auf 0,0 platzieren": the field typed into is left first, so that Enter places the sheet recomputed from it.
  void OnOK() override;

 private:
  // "%.*f" with the dialog's decimals.
  std::string Format(double value) const;
  // The value as an edit holds it: formatted with the dialog's decimals and read back.
  double Held(double value) const;
  // A pitch the edit would hold as 0 or less is refused with a message: true when refused.
  bool RefusePitch(double pitch) const;
  // Takes all control values into the members. A refused field gets the focus back, which sends kill-focus to
  // the control that had just received it: the kill-focus handlers do nothing while an exchange runs (the focus
  // only passed through), so that one slip brings one message.
  void TakeControlValues();
  // Writes the value into the edit and takes the text back into the member, so that the member holds what the
  // edit shows.
  void ShowNumber(int id, double value, double& member);
  double* MemberOf(int id);
  // Lets the host evaluate the edit's text (a text it cannot evaluate keeps the member's value), writes the
  // value back formatted and takes all control values. A pitch the edit would hold as 0 or less is refused with
  // a message and the previous pitch written back.
  void EvaluateAndReformat(int id);
  // The 45 degree or 60 degree rule's y pitch into its edit; one the edit would hold as 0 is refused with a
  // message and the y pitch left as it was.
  void ApplyPitchRule();
  void ShowCounts(const qv::SheetSettings& s, bool countX, bool countY);

  void OnKillNumber(int id);
  void OnKillTeilungx();
  void OnKillAnzahlx();
  void OnKillAnzahly();
  void OnShape(UINT id);
  void OnFirstShifted(UINT id);
  void OnArrangement(UINT id);
  void OnDrawingOption(UINT id);
  void OnPitchRule(UINT id);
  void OnDiagonal();
  void OnOptions();
  void OnHelp();
  void OnPlaceWithMouse();

  bool exchanging_ = false;  // an exchange of all control values is running
};
