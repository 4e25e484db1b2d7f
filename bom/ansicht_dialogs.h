// The field and view settings of the parts-list dialog: "Felder einstellen" (CFeldEinstell), "Listenansicht
// einstellen" (CListenAnsichtEinstellen) and "Neue Ansicht" (CNeueAnsicht), on the settings file's [Felder],
// [Views] and view sections.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dialog/framework.h"

namespace qv::bom {
// The stored value of a field type as the dialog shows it: "Text" 0, "Zahl" 1, "Schnittbild" 8,
// "Gleitkommazahl" 11, a decimal number as itself; nothing for any other text.
std::optional<int> FieldTypeValue(const std::string& shown);
// The name shown for a stored type: the four names for "0", "1", "8", "11", else the stored text.
std::string FieldTypeShown(const std::string& stored);
}  // namespace qv::bom

// "Felder einstellen" (15032): names and types of the fields; fields 0 to 8 stay as they are. A name another field
// has, or one that would not be read back as the field's name, is refused. A field that a setting reads by its
// number is kept; a removed field leaves the views that showed it, with its column's settings.
class CFeldEinstell : public CDialog {
 public:
  explicit CFeldEinstell(CWnd* parent = nullptr);
  int selectedRow = -1;
  int highestField = 0;
  // After OK: the views that lost the columns of removed fields.
  std::vector<std::string> changedViews;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CListCtrl* List() const;
  void OnListClick(NMHDR* header, LRESULT* result);
  void OnHinzufuegen();
  void OnEditieren();
  void OnEntfernen();
  // A name of the edit for the row (-1: a new row): refused, and said, where it would not be read back as the
  // field's name or another row holds it (without case, blanks around left out).
  bool NameAccepted(const CString& name, int row);
  bool TypeAccepted(const CString& type);
  // The views that show a removed field lose those columns (in the batch OK writes); their names.
  std::vector<std::string> DropRemovedFieldsFromViews(int storedHighest);
  std::string dbIni_;
  int lowestRemoved_ = -1;  // the lowest field number "Entfernen" took away; -1 none
};

// "Listenansicht einstellen" (15033): the fields a view shows, its stripes and row offset. The row marked in each list
// is the one its remembered index names.
class CListenAnsichtEinstellen : public CDialog {
 public:
  explicit CListenAnsichtEinstellen(CWnd* parent = nullptr);
  CString viewName;
  int stripes = 1;
  int rowOffset = 0;
  int selectedPossible = -1;
  int selectedShown = -1;
  int shownCount = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  CListCtrl* Possible() const;
  CListCtrl* Shown() const;
  void LoadView(const std::string& view);
  void OnViewChosen();
  void OnPossibleClick(NMHDR* header, LRESULT* result);
  void OnShownClick(NMHDR* header, LRESULT* result);
  void OnToShown();
  void OnToPossible();
  void OnVor();
  void OnZurueck();
  void OnNeu();
  std::string dbIni_;
};

// "Neue Ansicht" (15034): the name of a new view. OK refuses a name the views hold already (without case), or one
// that cannot name a section, and the dialog stays open.
class CNeueAnsicht : public CDialog {
 public:
  explicit CNeueAnsicht(CWnd* parent = nullptr);
  CString name;
  std::vector<std::string> takenNames;  // set by the caller

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
};
