// Schweisssymbole: the dialog of command 102, the weld symbol (dialog 145). Its OK handler checks the sides'
// processes and weld types, then places symbols whose elbow is dragged with the whole symbol drawn.
#pragma once

#include "mech/features/symbol_frame.h"
#include "platform/dialog/image_list.h"
#include "platform/dialog/list_ctrl.h"

class Schweisssymbole : public CSymbolDialog {
 public:
  static constexpr int IDD = 145;
  static constexpr int kDickeBezug = 1001, kDickeGegen = 1002, kTypBezug = 1003, kFolgeBezug = 1004,
                       kFolgeGegen = 1005, kVerfahrenBezug = 1006, kVerfahrenGegen = 1007, kVerfahrenMitte = 1008,
                       kKein = 1009, kHiddenKreis = 1010, kHiddenFahne = 1011, kStrichKeine = 1012,
                       kTypGegen = 1013, kStrichOben = 1014, kStrichUnten = 1015, kOberflaecheBezug = 1016,
                       kListeBezug = 1017, kListeGegen = 1018, kOberflaecheGegen = 1019, kKreis = 1020,
                       kOptions = 1021, kFahne = 1022, kHelp = 1023, kLabelTyp = 1037, kLabelDicke = 1038,
                       kLabelFolge = 1039, kLabelOberflaeche = 1040, kLabelVerfahren = 1041, kGroupBezug = 1042,
                       kGroupGegen = 1043, kLabelZusatz = 1044, kLabelStrich = 1045, kLabelMitte = 1046;

  explicit Schweisssymbole(CWnd* parent = nullptr);

  CString m_NahttypBezug, m_NahttypGegen, m_NahtdickeBezug, m_NahtdickeGegen, m_NahtfolgeBezug, m_NahtfolgeGegen,
      m_OberflaecheBezug, m_OberflaecheGegen, m_VerfahrenBezug, m_VerfahrenGegen, m_VerfahrenMitte;
  int m_Zusatzsymbol = 0;
  int m_Zusatzsymbol1 = 0;
  int m_Zusatzsymbol2 = 0;
  int m_Strichlinie = 0;

  // The checks and radios as the additional symbols and the identification line are set.
  void ShowSymbolStates();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  void OnKreis();
  void OnFahne();
  void OnKein();
  void OnStrichKeine();
  void OnStrichOben();
  void OnStrichUnten();
  void OnListeBezug(NMHDR* header, LRESULT* result);
  void OnListeGegen(NMHDR* header, LRESULT* result);
  void CopySelection(int listId, int editId);
  void FillTypeList(CListCtrl& list);
  std::vector<SymbolValue> Values() const;
  // The profile's or the re-edit file's value of a key.
  std::string StartValue(const char* key, const char* defaultText) const;
  // The placements after OK; the number of symbols placed.
  int Draw(uint16_t handle);

  CImageList m_Images;
  CListCtrl m_ListeBezug;
  CListCtrl m_ListeGegen;
};
