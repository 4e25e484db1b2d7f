// The profile picker: one steel profile of the profile table and the frame sides it is meant for.
#pragma once

#include "foundation/profile_table.h"
#include "platform/dialog/cdialog.h"

class CComboBox;
class CDataExchange;

// Dialog "Proffilauswahl" (template 4028), opened by the grid and double-gate dialogs. After OK the caller
// applies the record at `selection` of its own profile table (loaded from the same file, so the indices agree)
// to every side whose flag is set. With an empty profile table OK is refused, so a caller is never handed an
// index outside its table.
class CProfilbestimmung : public CDialog {
  DECLARE_DYNAMIC(CProfilbestimmung)

 public:
  static constexpr int kTemplateId = 4028;
  static constexpr int kProfilCombo = 4007;
  static constexpr int kLinksCheck = 4015;
  static constexpr int kRechtsCheck = 4016;
  static constexpr int kObenCheck = 4017;
  static constexpr int kUntenCheck = 4018;
  static constexpr int kAlleButton = 4024;

  explicit CProfilbestimmung(CWnd* parent = nullptr);
  // Deletes the records of the profile table.
  ~CProfilbestimmung() override;

  // Side flags, taken from the check boxes on OK.
  BOOL links = FALSE;
  BOOL rechts = FALSE;
  BOOL oben = FALSE;
  BOOL unten = FALSE;
  // The combo's text after OK.
  CString matchcode;
  // Index of the chosen profile in the profile table: the entry the user chose last, else the first.
  int selection = 0;
  // The profiles loaded when the dialog opened; owned by the dialog.
  CProfilTabelle profileTable;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CComboBox* ProfilCombo() const;
  void OnSelChangeProfil();
  void OnAlle();
};
