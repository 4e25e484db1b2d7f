// CStrukturbaumDlg (dialog 15008 "Strukturansicht"): the groups of the drawing as a tree with one column per
// field of the current view, with a hidden standard tree kept in step; the structure list and the Sage HWP
// transfer of the tree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bom/stk_liste.h"
#include "platform/dialog/framework.h"

class CStrukturbaumDlg : public CDialog {
 public:
  static constexpr int kTemplateId = 15008;
  static constexpr int kTreeListId = 15038;
  static constexpr int kTreeId = 15019;
  static constexpr int kNameEdit = 15002;
  // The modal results besides OK and Cancel: the command then acts and shows the tree again.
  static constexpr int kResultSelect = 3;     // "Selektieren": pick a group in the drawing
  static constexpr int kResultShow = 4;       // "Anzeigen": highlight the selected group
  static constexpr int kResultBalloon = 5;    // "Position zeichnen"
  static constexpr int kResultReloaded = 6;   // "Zeichnung neu laden": the command collects the drawing anew
  // Row back colour of the assemblies (red 0xFE, green 0xED, blue 0xB4).
  static constexpr long kAssemblyColour = 0xB4EDFE;

  explicit CStrukturbaumDlg(CWnd* parent = nullptr);

  // The command's entries, not owned.
  CStkListeArray entries;
  int quiet = 0;
  HTREEITEM selectedItem = nullptr;
  int startEntry = 0;
  int selectedEntry = 0;
  int layoutReady = 0;

  CTreeCtrl tree;
  CImageList images;
  CTreeListCtrl treeList;

  // "Strukturliste": the tree rebuilt, equal rows merged and counted.
  void BuildStructureList();
  // The place q of the quantity among the view's cells (the quantity is cell q + 2); -1 when the view shows no
  // quantity.
  int QuantityColumn() const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void FillTree();
  void SetUpTexts();
  void SetUpMenu();
  void AddColumns();
  void AddRows();
  void LayOut(int cx, int cy, int smallestHeight);
  CMyStkListe* SelectedEntry() const;
  // The row the tree list shows as current becomes the selected entry, as a click on it makes it: after the tree
  // was filled or the structure list built, so that "Löschen", "Umbenennen" and the commands after the dialog act
  // on the row the user sees, not on one chosen before.
  void SelectCurrentRow();

  void OnTreeListClick(long row);
  void OnTreeListDoubleClick(long row);
  void OnTreeSelChanged(NMHDR* header, LRESULT* result);
  void OnPositionAnzeigen();
  void OnPositionZeichnen();
  void OnSelektieren();
  void OnAnzeigen();
  void OnLoeschen();
  void OnUmbenennen();
  void OnExternBearbeiten();
  void OnZeichnungNeuLaden();
  void OnAlleBaugruppen();
  void OnStrukturliste();
  void OnListeDrucken();
  void OnSageTransfer();
  void OnHilfe();
  void OnInfo();

  std::string dbIni_;
  std::string strings_;
  std::vector<int> viewFields_;  // the view's field numbers, positions 1 to "Anz"
  CMenu menu_;
};
