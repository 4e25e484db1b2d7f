// The polygon profile dialog: profile, width and height, the side of the path, offset and bending, ended by the
// way the path is given.
#pragma once

#include <cstdint>

#include "metal/profile_slots.h"
#include "platform/dialog/cdialog.h"

class CDataExchange;

// Dialog "Profil polygonförmig" (template 4022). OK is hidden and disabled: "Polygonzug" ends the dialog with
// kResultPolyline and "Fläche" with kResultContour, after an exchange that refused no field (a refused number, or a
// type too long for its entry, keeps the dialog open). The radio buttons set `ausrichtung` at once; the other
// members change with that exchange.
class CPolygonProfilDlg : public CDialog {
  DECLARE_DYNAMIC(CPolygonProfilDlg)

 public:
  static constexpr int kTemplateId = 4022;
  static constexpr int kResultPolyline = 4;
  static constexpr int kResultContour = 5;
  static constexpr int kVersatzEdit = 4000;
  static constexpr int kRadiusLabel = 4004;
  static constexpr int kProfileCombo = 4007;
  static constexpr int kRadiusCombo = 4008;
  static constexpr int kBiegeteilCheck = 4015;
  static constexpr int kBreiteEdit = 4016;
  static constexpr int kHoeheEdit = 4017;
  static constexpr int kPolygonzugButton = 4024;
  static constexpr int kFlaecheButton = 4025;
  static constexpr int kOrientationButton = 4026;
  static constexpr int kHilfeButton = 4027;
  static constexpr int kOptionenButton = 4035;
  static constexpr int kRechtsRadio = 4058;
  static constexpr int kVersatzRadio = 4061;
  // The bending radii offered come from this file; the list takes at most kMaxBendingRadii of them (a longer list
  // is cut there, and the command says so at its end).
  static constexpr const char* kBendingRadiiFile = ".\\kelvrin\\Biegeradien.ini";
  static constexpr int kMaxBendingRadii = 1000;
  // The information entry that names each piece's type; the dialog takes no type it could not hold whole.
  static constexpr const char* kDesignationEntry = "Bezeichnung";

  explicit CPolygonProfilDlg(CWnd* parent = nullptr);

  int ausrichtung = 0;  // 0 "rechts", 1 "links", 2 "mittig", 3 "Versatz"
  qv::ProfileSlots profiles{qv::kDialogProfileSlots};
  double hoehe = 0;
  double breite = 0;
  CString profiltyp;
  double versatz = 0;
  int biegeteil = 0;
  CString biegeradius;  // bent: an entry of the radius list as it stands there, or a number typed whole

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnSelChangeProfile();
  void OnOrientation();
  void OnAusrichtung(UINT id);
  void OnBiegeteil();
  void OnPolygonzug();
  void OnFlaeche();
  void OnHilfe();
  void OnOptionen();
  // The record of the selected list entry; null when no entry is selected.
  const CQuorProfilliste* SelectedProfile() const;
  void ShowBendingRadius(bool shown);
  // The text is an entry of the bending radius list, as it stands there.
  bool IsListedRadius(const CString& text) const;
  void SetOneDecimal(int id, double value);
};
