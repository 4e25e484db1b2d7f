// The profile editor (command 91): the records of the profile table file in a list, edited through twelve fields.
#pragma once

#include <cstdint>

#include "foundation/profile_table.h"
#include "platform/dialog/cdialog.h"

class CDataExchange;
class CListCtrl;

// Dialog "Profildaten" (template 4012). The list is the working copy: "Neu", "Editieren" and "Löschen" change the
// list only, and OK writes the whole list to the file, numbered anew in list order; Cancel leaves the file as it
// was. "Editieren" stores the fields into the row selected in the list; after "Neu" that is the new row. The list
// shows each record whole, as the file holds it, so that OK writes back whole a record the user did not change; a
// field or record the readers could not take whole is refused when it is stored into a row.
class CProfilEdit : public CDialog {
  DECLARE_DYNAMIC(CProfilEdit)

 public:
  static constexpr int kTemplateId = 4012;
  static constexpr int kNummerEdit = 4011;
  static constexpr int kProfileList = 4045;
  static constexpr int kNeuButton = 4027;
  static constexpr int kEditierenButton = 4025;
  static constexpr int kLoeschenButton = 4026;
  static constexpr int kBearbeitenButton = 4024;
  // The edits of the twelve fields in file order (list columns 1 to 12).
  static constexpr int kFieldEdits[qv::kProfileFieldCount] = {4010, 4000, 4001, 4002, 4003, 4004,
                                                              4005, 4006, 4007, 4008, 4009, 4012};

  explicit CProfilEdit(CWnd* parent = nullptr);

  // The texts of the twelve edits, in file order.
  CString fieldTexts[qv::kProfileFieldCount];
  // The row whose selection changed last; -1 when none.
  int currentRow = -1;
  int lastRowIndex = -1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CListCtrl* List() const;
  // The row "Editieren" works on: the current row while it is selected, else the first selected row; -1: none.
  int SelectedRow() const;
  // The twelve edits' texts as a record for the list; false after telling the user why the file could not hold
  // them.
  bool ReadFieldEdits(qv::ProfileFieldTexts* fields);
  void PutIntoRow(int row, const qv::ProfileFieldTexts& fields);
  void ShowRowInEdits(int row);
  // The row becomes the current one, alone selected, its "Nr." in field 4011.
  void MakeRowCurrent(int row);

  void OnItemChanged(NMHDR* header, LRESULT* result);
  void OnListClick(NMHDR* header, LRESULT* result);
  void OnBearbeiten();
  void OnEditieren();
  void OnNeu();
  void OnLoeschen();
};

// Command 91: shows the editor once. Returns 0.
int16_t RunProfilEdit();

namespace qv {

// Messages of the editor when the fields cannot go into the file as they are.
inline constexpr const char* kProfileSemicolonMessage = "Die Felder dürfen kein \";\" enthalten.";
inline constexpr const char* kProfileLineTooLongMessage = "Der Datensatz darf höchstens 254 Zeichen lang sein.";
// OK could not write the table: the dialog stays open with the list as it was.
inline constexpr const char* kProfileWriteFailedMessage = "Die Profiltabelle kann nicht geschrieben werden:\n";

}  // namespace qv
