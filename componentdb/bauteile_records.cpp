// The browser's record editing: the values shown stored as a changed version of the record shown, stored as a
// new record, or the record shown removed; the list is filled again after each.
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "componentdb/bauteile_dialog.h"
#include "componentdb/datenbank_ruvarodazizoru.h"
#include "platform/codepage.h"
#include "platform/database.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kNotStoredYet = " Der Datensatz wurde noch nicht mit \"Speichern neu\" angelegt! ";
constexpr const char* kRemoveQuestion =
    "Wollen Sie wirklich diesen Datensatz löschen?\nDieser Schritt kann nicht rückgängig gemacht werden!";
constexpr const char* kFilterClass = "Klasse = '%s'";
constexpr const char* kFilterClassAndMaker = "Klasse = '%s' AND Hersteller = '%s'";
constexpr const char* kNoSuchRecord = "Attempt to scroll past end or before beginning of data.";
constexpr const char* kEmptyScale = "1";

// The columns a table may have beyond the record set's, which only the decorative-bar picker reads: a changed record
// takes over from the record it replaces those the table has. A table of the record set's columns alone, or one
// whose further columns bear other names, has none or fewer of them.
constexpr const char* kFurtherColumns[] = {"Reserve",     "Typ",         "Stablaenge",
                                           "StabDX",      "StabDY",      "Stabdurchmesser",
                                           "Werkstoff_Verlaengerung", "Durchmesser_Verlaengerung"};

// The statement that gives the record `newId` the further columns of the record `oldId`, among those of the table
// "Baugruppen" as the connection finds them (by name, in any case); "" when the table has none of them.
std::string FurtherColumnsCopy(CDatabase& database, long oldId, long newId) {
  const std::vector<std::string> columns = qv::TableColumns(database, "Baugruppen");
  std::string copy;
  for (const char* column : kFurtherColumns) {
    if (!qv::AnsiHoldsNoCase(columns, column)) continue;
    copy += std::string(copy.empty() ? "" : ", ") + column + " = COALESCE((SELECT alt." + column +
            " FROM Baugruppen alt WHERE alt.ID = " + std::to_string(oldId) + "), " + column + ")";
  }
  if (copy.empty()) return {};
  return "UPDATE Baugruppen SET " + copy + " WHERE ID = " + std::to_string(newId);
}

std::string Lower(std::string text) {
  for (char& c : text) c = qv::AnsiToLower(c);
  return text;
}

// The identifier of the record shown, as a whole number; a text that is none names no record.
long IdentifierOf(const std::string& text) {
  long id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw new CDBException(kNoSuchRecord);
  }
  return id;
}

// Removes the record with the identifier; the data source's errors are thrown, also when there is no such record.
void RemoveRecord(long id, CDatabase* database) {
  CDatenbank_RuvaroDazizoru set(database);
  set.m_strFilter = "ID = " + std::to_string(id);
  set.Open();
  set.MoveFirst();
  set.Delete();
  set.Close();
}

}  // namespace

std::string PartFileName(const std::string& file, const std::string& partFolder) {
  if (partFolder.empty() || file.size() < partFolder.size()) return file;
  if (qv::AnsiToLower(file[0]) != qv::AnsiToLower(partFolder[0])) return file;
  if (file.compare(1, partFolder.size() - 1, partFolder, 1, std::string::npos) != 0) return file;
  const bool endsInSeparator = partFolder.back() == '\\';
  if (!endsInSeparator && (file.size() == partFolder.size() || file[partFolder.size()] != '\\')) return file;
  return file.substr(partFolder.size());
}

std::string CBauteileDialog::ControlText(int id) {
  char text[kTextChars + 1] = {};
  GetDlgItemText(id, text, sizeof text);
  return text;
}

void CBauteileDialog::SetRecordFromControls(CDatenbank_RuvaroDazizoru& set, bool lowerCaseFile) {
  set.m_Klasse = ControlText(kKlasse);
  set.m_Bezeichnung = ControlText(kBezeichnung);
  set.m_Norm = ControlText(kNorm);
  set.m_Einheit = ControlText(kEinheit);
  set.m_Werkstoff = ControlText(kWerkstoff);
  set.m_Gewicht = ControlText(kGewicht);
  set.m_Verzinkungsgewicht = ControlText(kVerzinkungsgewicht);
  set.m_Oberflaeche = ControlText(kOberflaeche);
  set.m_Bemerkung = ControlText(kBemerkung);
  set.m_Hersteller = ControlText(kHersteller);
  const std::string file = ControlText(kDatei);
  set.m_Datei = lowerCaseFile ? PartFileName(Lower(file), Lower(m_Teileordner)) : PartFileName(file, m_Teileordner);
  set.m_Herstellerartikelnummer = ControlText(kHerstellerArtnr);
  set.m_Herstellerartikelnummer_gespiegelt = ControlText(kHerstellerArtnrGespiegelt);
  set.m_Artikelnummer = ControlText(kArtnr);
  set.m_Artikelnummer_gespiegelt = ControlText(kArtnrGespiegelt);
  set.m_Preis = ControlText(kPreis);
  set.m_Waehrungseinheit = ControlText(kWaehrung);
  set.m_Ansicht = ControlText(kAnsicht);
  set.m_Massstabsfaktor = ControlText(kMassstab);
  if (set.m_Massstabsfaktor.empty()) {
    set.m_Massstabsfaktor = kEmptyScale;
    SetDlgItemText(kMassstab, kEmptyScale);
  }
  set.m_gesperrt = IsDlgButtonChecked(kGesperrt) == BST_CHECKED ? TRUE : FALSE;
}

void CBauteileDialog::BeginAddingShownRecord(CDatabase& database, CDatenbank_RuvaroDazizoru& set,
                                             bool lowerCaseFile) {
  database.OpenEx(CDatenbank_RuvaroDazizoru().GetDefaultConnect().c_str());
  // Opened before the transaction that adds the record begins: see OpenForAdding.
  OpenForAdding(set);
  database.BeginTrans();
  set.AddNew();
  SetRecordFromControls(set, lowerCaseFile);
}

// The new copy and the removal of the old record are one transaction on one connection: a removal that fails
// takes the copy back with it, so the record is never there twice. The copy is then the record shown and chosen.
// A copy whose identifier the data source does not give back is taken back as well: without it the browser could
// neither give the copy the old record's further columns nor show it, and the old record stays.
std::optional<long> CBauteileDialog::StoreAsChangedRecord(const std::string& idText) {
  CDatabase database;
  CDatenbank_RuvaroDazizoru set(&database);
  BeginAddingShownRecord(database, set, false);
  if (!set.Update()) return std::nullopt;  // the database object rolls back
  set.Close();
  const long oldId = IdentifierOf(idText);
  const std::optional<long> newId = qv::LastAddedId(database, "Baugruppen");
  if (!newId) return std::nullopt;  // the database object rolls back
  // The old record's further columns go over to the new one.
  const std::string copy = FurtherColumnsCopy(database, oldId, *newId);
  if (!copy.empty()) database.ExecuteSQL(copy.c_str());
  RemoveRecord(oldId, &database);
  database.CommitTrans();
  return newId;
}

void CBauteileDialog::OnSpeichern() {
  const std::string idText = ControlText(kID);
  if (idText.empty()) {
    AfxMessageBox(kNotStoredYet);
    return;
  }
  // Said once the database object has rolled back what the transaction held: the user decides with nothing held.
  const std::optional<long> newId = StoreAsChangedRecord(idText);
  if (!newId) {
    AfxMessageBox(kStoreFailed);
    return;
  }
  FillList(BuildFilter(kFilterClassAndMaker, {ControlText(kKlasse), m_Hersteller}), StoredListSort(), FillRules{});
  ShowRecord(*newId);
}

// The new record becomes the one shown and chosen, so that the next change, removal or basket item takes it and not
// the record whose values it was made from. A record whose identifier the data source does not give back is not
// kept, as one that was not stored: the browser could not show it, and would leave the next action to the record
// the fields were taken from.
void CBauteileDialog::OnSpeichernNeu() {
  std::optional<long> newId;
  {
    CDatabase database;
    CDatenbank_RuvaroDazizoru set(&database);
    BeginAddingShownRecord(database, set, true);
    const bool stored = set.Update();
    set.Close();
    if (stored) newId = qv::LastAddedId(database, "Baugruppen");
    if (newId) database.CommitTrans();  // else the database object rolls back
  }
  if (!newId) AfxMessageBox(kStoreFailed);
  FillList(BuildFilter(kFilterClass, {ControlText(kKlasse)}), std::nullopt, FillRules{});
  if (newId) ShowRecord(*newId);
}

// After the removal no record counts as shown: the identifier field is emptied, while the other fields keep the
// removed values, so that "Speichern Neu" can store them again.
void CBauteileDialog::OnLoeschen() {
  if (!RecordShownOrSaid()) return;
  if (AfxMessageBox(kRemoveQuestion, MB_YESNO) != IDYES) return;
  RemoveRecord(IdentifierOf(ControlText(kID)), nullptr);
  FillList(BuildFilter(kFilterClass, {ControlText(kKlasse)}), std::nullopt, FillRules{});
  SetDlgItemText(kID, "");
}

bool CBauteileDialog::RecordShownOrSaid() {
  if (!ControlText(kID).empty()) return true;
  AfxMessageBox(kNoRecordShown);
  return false;
}
