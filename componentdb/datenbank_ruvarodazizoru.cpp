// The component table's record set, its filters and its sort.
#include "componentdb/datenbank_ruvarodazizoru.h"

#include <sstream>

#include "platform/app.h"
#include "platform/codepage.h"

namespace {

constexpr int kFieldCount = 29;
constexpr const char* kDefaultSort = "Bezeichnung";

}  // namespace

CDatenbank_RuvaroDazizoru::CDatenbank_RuvaroDazizoru(CDatabase* database) : CRecordset(database) {
  m_nFields = kFieldCount;
  m_nDefaultType = snapshot;
}

CString CDatenbank_RuvaroDazizoru::GetDefaultConnect() {
  std::string source = AfxGetApp()->GetProfileString("Standards", "ODBCQuelle", kDefaultDataSource);
  if (source.size() > static_cast<std::size_t>(kDataSourceChars)) source.resize(kDataSourceChars);
  return "ODBC;DSN=" + source;
}

CString CDatenbank_RuvaroDazizoru::GetDefaultSQL() { return "[Baugruppen]"; }

void CDatenbank_RuvaroDazizoru::DoFieldExchange(CFieldExchange* pFX) {
  RFX_Long(pFX, "[ID]", m_ID);
  RFX_Text(pFX, "[Bezeichnung]", m_Bezeichnung);
  RFX_Text(pFX, "[Einheit]", m_Einheit);
  RFX_Text(pFX, "[Klasse]", m_Klasse);
  RFX_Text(pFX, "[Herstellerartikelnummer]", m_Herstellerartikelnummer);
  RFX_Text(pFX, "[Artikelnummer]", m_Artikelnummer);
  RFX_Text(pFX, "[Werkstoff]", m_Werkstoff);
  RFX_Text(pFX, "[Gewicht]", m_Gewicht);
  RFX_Text(pFX, "[Bemerkung]", m_Bemerkung);
  RFX_Text(pFX, "[Hersteller]", m_Hersteller);
  RFX_Text(pFX, "[Oberflaeche]", m_Oberflaeche);
  RFX_Text(pFX, "[Norm]", m_Norm);
  RFX_Text(pFX, "[Verzinkungsgewicht]", m_Verzinkungsgewicht);
  RFX_Text(pFX, "[Datei]", m_Datei);
  RFX_Bool(pFX, "[gesperrt]", m_gesperrt);
  RFX_Date(pFX, "[gesperrt_seit]", m_gesperrt_seit);
  RFX_Text(pFX, "[Artikelnummer_gespiegelt]", m_Artikelnummer_gespiegelt);
  RFX_Text(pFX, "[Herstellerartikelnummer_gespiegelt]", m_Herstellerartikelnummer_gespiegelt);
  RFX_Text(pFX, "[Preis]", m_Preis);
  RFX_Text(pFX, "[Waehrungseinheit]", m_Waehrungseinheit);
  RFX_Text(pFX, "[Ansicht]", m_Ansicht);
  RFX_Text(pFX, "[EditID]", m_EditID);
  RFX_Text(pFX, "[Klasse2]", m_Klasse2);
  RFX_Text(pFX, "[Massstabsfaktor]", m_Massstabsfaktor);
  RFX_Text(pFX, "[Seite]", m_Seite);
  RFX_Double(pFX, "[Durchmesser]", m_Durchmesser);
  RFX_Double(pFX, "[Breite]", m_Breite);
  RFX_Double(pFX, "[Hoehe]", m_Hoehe);
  RFX_Double(pFX, "[Tiefe]", m_Tiefe);
}

std::string BuildFilter(const char* format, std::initializer_list<std::string> values) {
  std::string filter;
  auto value = values.begin();
  for (const char* c = format; *c != '\0'; ++c) {
    if (c[0] == '%' && c[1] == '%') {
      filter += '%';
      ++c;
    } else if (c[0] == '%' && c[1] == 's' && value != values.end()) {
      for (const char v : *value) filter += v == '\'' ? std::string("''") : std::string(1, v);
      ++value;
      ++c;
    } else {
      filter += *c;
    }
  }
  return filter;
}

std::string ListSort(const std::string& stored) {
  std::istringstream words(stored);
  std::string name, direction, rest;
  words >> name >> direction >> rest;
  if (!rest.empty()) return kDefaultSort;
  if (!direction.empty() && !qv::AnsiEqualNoCase(direction, "ASC") && !qv::AnsiEqualNoCase(direction, "DESC")) {
    return kDefaultSort;
  }
  if (name.size() > 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
  // The columns the record set exchanges, without their brackets.
  CFieldExchange exchange;
  CDatenbank_RuvaroDazizoru().DoFieldExchange(&exchange);
  for (const CFieldExchange::Field& field : exchange.fields) {
    if (qv::AnsiEqualNoCase(name, field.column)) return direction.empty() ? name : name + " " + direction;
  }
  return kDefaultSort;
}

void MoveFirstIgnoringErrors(CRecordset& set) {
  try {
    set.MoveFirst();
  } catch (CException* e) {
    e->Delete();
  }
}

std::string StoredListSort() { return ListSort(AfxGetApp()->GetProfileString("Last", "Sort", kDefaultSort)); }
