// The component browser "Baugruppendatenbank" (template 15000): the components of one class and one maker from
// the component table, the fields of the one chosen, its preview, the searches and the file and scale fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "componentdb/datenbank_ruvarodazizoru.h"
#include "platform/dialog/framework.h"


// The title of the host's file choice for a part file, "Baugruppe auswählen" in the OEM code page (850):
// "ä" is 0x84.
inline constexpr const char* kChooseFileTitle = "Baugruppe ausw\x84hlen";

class CBauteileDialog : public CDialog {
  DECLARE_DYNAMIC(CBauteileDialog)

 public:
  static constexpr int kTemplateId = 15000;
  static constexpr int kList = 15001;
  static constexpr int kBezeichnung = 15002;
  static constexpr int kNorm = 15004;
  static constexpr int kHerstellerArtnr = 15005;
  static constexpr int kArtnr = 15006;
  static constexpr int kWerkstoff = 15007;
  static constexpr int kKlasse = 15008;
  static constexpr int kHerstellerVerborgen = 15009;
  static constexpr int kHerstellerArtnrGespiegelt = 15012;
  static constexpr int kArtnrGespiegelt = 15013;
  static constexpr int kPreis = 15014;
  static constexpr int kGewicht = 15015;
  static constexpr int kVerzinkungsgewicht = 15016;
  static constexpr int kWaehrung = 15017;
  static constexpr int kGesperrt = 15018;
  static constexpr int kOberflaeche = 15019;
  static constexpr int kBemerkung = 15021;
  static constexpr int kDatei = 15022;
  static constexpr int kDateiWaehlen = 15023;
  static constexpr int kGrosseVorschau = 15024;
  static constexpr int kSuchenHerstellerArtnr = 15025;
  static constexpr int kID = 15026;
  static constexpr int kSpeichernNeu = 15027;
  static constexpr int kLoeschen = 15028;
  static constexpr int kAusschneiden = 15029;
  static constexpr int kAnsicht = 15030;
  static constexpr int kHilfe = 15031;
  static constexpr int kKlassen = 15032;
  static constexpr int kMassstab = 15033;
  static constexpr int kOptionen = 15034;
  static constexpr int kHersteller = 15036;
  static constexpr int kSuchenArtnr = 15038;
  static constexpr int kEinheit = 15043;
  static constexpr int kToolBar = 15046;
  static constexpr int kVorschau = 15000;
  static constexpr int kEditieren = 3;

  // The most characters of a text field, the part folder and the macro file.
  static constexpr int kTextChars = 255;
  static constexpr int kColumnCount = 21;
  static constexpr const char* kStoreFailed = "Fehler beim Speichern der Datenbank";
  // Said by the actions that take the record shown ("Löschen", the basket, the favourites) when none is.
  static constexpr const char* kNoRecordShown = "Es wird kein Datensatz angezeigt!";

  explicit CBauteileDialog(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;

  // Exchanged with the controls, in this order.
  CString m_Bezeichnung;
  CString m_Klasse;
  CString m_Preis;
  CString m_Waehrung;
  CString m_Norm;
  CString m_Werkstoff;
  CString m_HerstellerVerborgen;
  CString m_HerstellerArtnr;
  CString m_Artnr;
  CString m_Gewicht;
  CString m_Oberflaeche;
  CString m_Verzinkungsgewicht;
  CString m_Bemerkung;
  CString m_HerstellerArtnrGespiegelt;
  CString m_ArtnrGespiegelt;
  CString m_ID;
  CString m_Datei;
  CString m_Ansicht;
  double m_Massstab = 0.0;
  CString m_Hersteller;
  CString m_Einheit;
  // Kept by the dialog.
  int m_Spaltenanzahl = 0;
  std::string m_Teileordner;
  int m_SelektierteZeile = -1;
  std::string m_Makrodatei;

  // How a caller of FillList treats the data source's errors and the file column.
  enum class DriveRule { ColonAnywhere, ColonBackslashAfterFirst };
  struct FillRules {
    bool emptyOnFirstMoveError = true;   // false: the error goes to the framework
    bool keepRowsOnLaterError = false;   // true: the walk ends quietly, the rows so far stay
    DriveRule drive = DriveRule::ColonAnywhere;
  };
  // Lists the unlocked records of the filter, sorted when a sort is given; no row is selected afterwards.
  void FillList(const RecordFilter& filter, const std::optional<std::string>& sort, const FillRules& rules);
  // Copies the texts of the selected row into the fields (empty ones for no row) and draws the preview.
  void ShowSelectedRow();

  // A click on a toolbar item, numbered from 1; the event's BOOL is not used.
  void OnToolBarClick(short item, BOOL unused);

  // The class list of the current manufacturer edited; after OK the class combo box is filled anew.
  void OnKlassen();
  // The options; after OK the manufacturer combo box is filled anew and the preview drawn anew.
  void OnOptionen();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // Inserts the component shown: the user places copies of its macro file until he places nothing.
  void OnOK() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;
  void OnPaint() override;

  void OnSelchangeKlasse();
  void OnSelchangeHersteller();
  void OnListClick(NMHDR* header, LRESULT* result);
  void OnSuchenHerstellerArtnr();
  void OnSuchenArtnr();
  void OnDateiWaehlen();
  void OnChangeDatei();
  void OnUpdateDatei();
  void OnKillfocusMassstab();
  void OnGrosseVorschau();
  void OnHilfe();
  // The record shown stored as a changed version of itself (it gets a new identifier), stored as a new record, or
  // removed after a question; the list is filled again after each. The record stored is then the one shown and
  // chosen; after a removal none is.
  void OnSpeichern();
  void OnSpeichernNeu();
  void OnLoeschen();
  // The elements the user selects in the drawing become a new component: a macro file, a record, and in the
  // drawing the macro in their place.
  void OnAusschneiden();

 private:
  // A field the cut-out writes into the macro file's block: the entry's name, the value, the field's control.
  struct CutOutEntry {
    const char* name;
    const CString* value;
    int control;
  };
  std::vector<CutOutEntry> CutOutEntries() const;
  // The text of a control, at most kTextChars characters.
  std::string ControlText(int id);
  // A record counts as shown while the identifier field names one (the user cannot type into it). False, said to
  // the user, when none is.
  bool RecordShownOrSaid();
  // The record's columns from the controls (the file name relative to the part folder, in lower case when asked);
  // an empty scale field becomes "1", in the record and in the field.
  void SetRecordFromControls(CDatenbank_RuvaroDazizoru& set, bool lowerCaseFile);
  // Connects the database, opens the record set on it for adding, begins the transaction and adds a record of the
  // values shown (SetRecordFromControls), which Update then stores.
  void BeginAddingShownRecord(CDatabase& database, CDatenbank_RuvaroDazizoru& set, bool lowerCaseFile);
  // "Speichern": the values shown stored as a new record in place of the record `idText` names, in one transaction
  // that ends before the caller says anything. The new record's identifier; none when nothing was stored.
  std::optional<long> StoreAsChangedRecord(const std::string& idText);

  // The toolbar's basket items.
  void OnAddToBasket();
  void OnAddToFavourites();
  void OnEmptyBasket();
  void AddToList(const char* section);
  // The settings OK writes: the list's column order and the class and maker chosen last.
  void StoreColumnOrderAndLastChoice();
  void ConvertTextsToOem();

  CListCtrl& List();
  void DrawPreview();
  void ShowRow(int row);
  // Shows the record with the identifier and chooses its row in the list; a record the list does not hold (locked,
  // or of another class or maker) is named by the identifier field, the other fields keeping their values.
  void ShowRecord(long id);
  // A combo box filled anew from a settings list.
  void FillCombo(int id, const std::string& section);
};

// ReformatDlgItemNumber with ":" read as "/" first, so that a scale typed as 1:10 is the division 1/10.
std::optional<double> ReformatDlgItemRatio(HWND window, int itemId, int decimals);

// A macro file's name as the component table keeps it: relative to the part folder when it lies in it (the path
// begins with the folder, its first character, the drive, compared without case, followed by a backslash unless
// the folder ends with one), from the backslash behind the folder on; else the path whole.
std::string PartFileName(const std::string& file, const std::string& partFolder);

// The cut-out's selection callback: notes the handle of each element the host hands it, and goes on (0).
int32_t CollectSelectedElement(void* data);

// Command "100": the browser, shown again after every OK.
void RunBauteileverwaltung();
