// CStuecklistenDlg: the parts-list dialog of command 100. One row per group of equal parts, one column per
// field of the current view; views, filters, sorting and quantities; OK writes the list back into the drawing.
#pragma once

#include <string>
#include <vector>

#include "bom/extra_field_names.h"
#include "bom/list_exports.h"
#include "bom/stk_liste.h"
#include "bom/transfer_profile.h"
#include "platform/dialog/framework.h"

// A view has room for this many column filters; a view with more columns is refused.
constexpr int kMaxViewColumns = qv::bom::kMaxViewFields;
// The dialog ends with this when the user chose another view and confirmed: the command collects again.
constexpr int kResultViewChanged = 100;

class CStuecklistenDlg : public CDialog {
 public:
  static constexpr int kGridId = 15034;
  static constexpr int kViewBoxId = 15003;
  static constexpr int kStartEditId = 15005;
  static constexpr int kStepEditId = 15006;

  explicit CStuecklistenDlg(CWnd* parent = nullptr);
  ~CStuecklistenDlg() override;

  // Filled by the command before the modal run; the dialog owns the entries and releases them when it closes.
  CStkListeArray entries;
  int lastGroupNo = 0;
  int posDecimals = 0;
  int qtyDecimals = 0;
  double start = 1.0;  // in the positions' precision
  double step = 1.0;
  int dbNew = 0;
  int showLocked = 0;

  // State of the dialog (read by the list operations and the exports).
  int autoQuantity = 0;
  int filterActive = 0;
  CString viewName;
  std::string viewSection;
  int currentRow = 0;
  int positionColumn = -1;  // -1: the view shows no position
  int quantityColumn = -1;  // -1: the view shows no quantity
  int lockColumn = -1;
  std::vector<CString> columnFilters;
  std::vector<CString> filterTypes;
  std::vector<int> columnFields;  // the field of each column of the view
  bool showAssemblyOnly = true;
  bool laidOut = false;
  std::vector<int32_t> markedHandles;  // group handles of the marked rows, for the visibility operations
  CGridCtrl grid;
  CMenu menu;

  // The entries of a group, in list order (an index by group number).
  const std::vector<CMyStkListe*>& GroupEntries(int groupNo) const;
  // Stores a text into every entry of a group by the field number (the cell edit of the grid); an extra field the
  // settings name twice takes it under each of its numbers.
  void StoreIntoGroup(int groupNo, int field, const std::string& text);
  // The row's other columns that show a field of the same name as the column's show the column's text, as the
  // row's entries now hold it there too.
  void ShowInSameNamedColumns(long row, short column);
  // Whether a text the user typed or chose may go into a cell of the field: a position only when it reads whole as a
  // number the list holds exactly, a quantity as a float's, a text only when OK's entry of it under the field's name
  // keeps it whole; else the refusal is said and nothing may go in.
  bool TakesCellText(int field, const std::string& text);
  // The name OK writes the field's text under; "" for the numbers and a field beyond the names.
  std::string EntryNameOf(int field) const;
  // "Start" and "Schrittweite" into start and step, both read whole as numbers, the step above 0; false, with the
  // refusal said and the focus on its field, when either is refused.
  bool TakeStartAndStep();
  // Empties the grid and sets the dialog up again from the settings.
  void Refill();
  // Deletes the rows whose cell in the column fails the column's filter.
  void ApplyColumnFilter(int column);

  // The grid's titles and cells as shown, for the exports.
  qv::bom::ListTable GridTable() const;

  // Element callback of the visibility operations: collects the elements of the group the walk starts with
  // (2 ends the walk at the group's end).
  static int32_t CollectGroupElementsCallback(void* record);

  // Element callback of the balloon renumbering: the first text line of the balloon group gets the number.
  static int32_t UpdateBalloonNumberCallback(void* record);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void SetUp();
  void SetUpMenu();
  void FillRows();
  // A row of the cells put before the row (appended when it is the row count); its index. The cells are set one by
  // one: the grid parts a row's text into cells at each "\n", and a value may hold line breaks (an information
  // entry ends only at its NUL byte), which would move every later value one column on.
  long PutRow(long before, const std::vector<std::string>& cells);
  // The row's cells, one per column, each whole.
  std::vector<std::string> RowCells(long row) const;
  std::string CellText(const CMyStkListe& entry, int field) const;
  // The view's filters and the last view written in one go, as the refill reads them back; false when the
  // settings file did not take them (said).
  bool WriteFilters();
  // The filters as they stand, to be put back when the settings did not take a change of them.
  struct FilterState {
    std::vector<CString> filters;
    std::vector<CString> types;
    int active = 0;
  };
  FilterState Filters() const;
  void RestoreFilters(const FilterState& state);
  void ReleaseEntries();

  void OnHilfe();
  void OnInfo();
  void OnShowLocked();
  void OnFilterActive();
  void OnViewChanged();
  void OnSortieren();
  void OnMengeAuszaehlen();
  BOOL OnGridClick(long row, long column);
  BOOL OnCellEdited(long row, long column);
  BOOL OnRequestEdit(long row, long column);
  BOOL OnEditType(long row, long column);
  BOOL OnHeadingEvent(long row, long column);
  BOOL OnNothing(long row, long column);
  BOOL OnPickList(long row, long column);

  // List operations (stueckliste_operations.cpp).
  int FieldOfColumn(int column) const;
  BOOL RunPickList(long row, long column, bool offerCopyRow);
  void SwapWithNeighbour(int offset);
  void OnTauscheVor();
  void OnTauscheZurueck();
  void OnNummerierungNeu();
  void OnMengeAktuell();
  void CollectMarkedGroups();
  void SetCollectedVisibility(int32_t mode);
  void SetAllVisibility(int32_t mode);
  void OnUnsichtbar();
  void OnSichtbar();
  void OnAlleUnsichtbar();
  void OnAlleSichtbar();
  void OnZoomen();
  void OnNurBaugruppe();
  void OnDrucken();
  // Exports (stueckliste_exports.cpp).
  void OnCsvExport();
  void OnXmlExport();
  void OnInformExport();
  // The spreadsheet transfer (stueckliste_excel.cpp).
  void OnExcelExport();
  qv::bom::TransferGrid TransferGridOf();
  // Sage HWP transfer (stueckliste_sage.cpp).
  void OnSageExport();
  // Settings dialogs of the fields and views.
  void OnFelderEinstellen();
  void OnListenansichtenEinstellen();

  std::string dbIni_;
  // The names the entries' extra fields 9 and up stand for: as [Felder] gave them when the entries were collected,
  // then as each set-up reads them, so that a column's heading, its values and the name OK writes them under are
  // one field also when "Felder einstellen" changed the fields meanwhile.
  qv::bom::ExtraFieldNames extraFieldNames_;
  std::vector<std::vector<CMyStkListe*>> groups_;
  RECT storedRect_{};
};
