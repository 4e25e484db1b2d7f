// The component table's record set, its filters and its sort.
#include "componentdb/datenbank_ruvarodazizoru.h"

#include <cctype>
#include <sstream>
#include <string_view>

#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/database.h"

namespace {

// Must equal the columns DoFieldExchange exchanges, 29 from [ID] to [Tiefe]; a column added or
// removed there needs this count changed with it.
constexpr int kFieldCount = 29;
// The sort that ListSort falls back to, and the one StoredListSort reads when [Last] "Sort" is
// unset.
constexpr const char* kDefaultSort = "Bezeichnung";

}  // namespace

CDatenbank_RuvaroDazizoru::CDatenbank_RuvaroDazizoru(CDatabase* database) : CRecordset(database) {
  m_nFields = kFieldCount;
  m_nDefaultType = snapshot;
}

// Read from the settings at each call, so a changed data source takes effect at the next open; a
// name of 300 characters keeps its first 255 (kDataSourceChars).
CString CDatenbank_RuvaroDazizoru::GetDefaultConnect() {
  std::string source = AfxGetApp()->GetProfileString("Standards", "ODBCQuelle", kDefaultDataSource);
  if (source.size() > static_cast<std::size_t>(kDataSourceChars)) source.resize(kDataSourceChars);
  return "ODBC;DSN=" + source;
}

CString CDatenbank_RuvaroDazizoru::GetDefaultSQL() { return "[Baugruppen]"; }

// The column names given here are also the list ListSort checks a stored sort against, so renaming
// a column changes which sorts are accepted.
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

namespace {

// Ends with the opening quote, so only a LIKE followed directly by a quoted literal is rewritten;
// a LIKE before a bare "%s" or a column is left alone.
constexpr std::string_view kLike = " LIKE '";

// Brackets count as part of a name, so "[Klasse]" is taken whole as the column before LIKE.
bool NameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '[' || c == ']';
}

// The format with each "<column> LIKE '<pattern>'" made "LOWER(<column>) LIKE LOWER('<pattern>')": a search
// ignores the case of letters on every data source alike (SQLite's LIKE does so for ASCII letters, PostgreSQL's
// not at all). Only the format is rewritten, before any value goes in.
std::string LikeIgnoringCase(std::string_view format) {
  std::string text;
  std::size_t done = 0;
  // Trace of "[Klasse] LIKE '%s%%' AND x = 1": the name runs back to the start, the literal ends
  // at its second quote, and the text becomes "LOWER([Klasse]) LIKE LOWER('%s%%') AND x = 1".
  for (std::size_t like = format.find(kLike); like != std::string_view::npos; like = format.find(kLike, done)) {
    std::size_t name = like;
    while (name > done && NameCharacter(format[name - 1])) --name;
    const std::size_t open = like + kLike.size() - 1;
    const std::size_t close = format.find('\'', open + 1);
    // No name directly before LIKE (as in "LOWER(x) LIKE", where a parenthesis ends it) or no
    // closing quote: the text up to and including the opening quote is copied unchanged and the
    // search goes on behind it.
    if (name == like || close == std::string_view::npos) {
      text.append(format.substr(done, open + 1 - done));
      done = open + 1;
      continue;
    }
    text.append(format.substr(done, name - done));
    text += "LOWER(";
    text.append(format.substr(name, like - name));
    text += ") LIKE LOWER(";
    text.append(format.substr(open, close + 1 - open));
    text += ")";
    done = close + 1;
  }
  text.append(format.substr(done));
  return text;
}

}  // namespace

RecordFilter BuildFilter(const char* format, std::initializer_list<std::string> values) {
  const std::string pattern = LikeIgnoringCase(format);
  RecordFilter filter;
  auto value = values.begin();
  // More "%s" than values gives empty strings; values beyond the last "%s" are never used.
  auto nextValue = [&]() -> std::string { return value != values.end() ? *value++ : std::string(); };
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '\'') {
      // A quoted literal: with a value in it, one marker bound to its text; else the literal as it stands.
      std::string literal;
      bool holdsValue = false;
      std::size_t j = i + 1;
      // Values are spliced into literal, never into pattern, so a quote inside a value cannot end
      // the literal or add to the condition.
      for (; j < pattern.size() && pattern[j] != '\''; ++j) {
        if (pattern.compare(j, 2, "%%") == 0) {
          literal += '%';
          ++j;
        } else if (pattern.compare(j, 2, "%s") == 0) {
          literal += nextValue();
          holdsValue = true;
          ++j;
        } else {
          literal += pattern[j];
        }
      }
      if (holdsValue) {
        filter.text += '?';
        filter.values.push_back(std::move(literal));
      } else {
        filter.text += "'" + literal + "'";
      }
      // j stands on the closing quote; the loop's ++i steps past it.
      i = j;
    } else if (pattern.compare(i, 2, "%%") == 0) {
      filter.text += '%';
      ++i;
    } else if (pattern.compare(i, 2, "%s") == 0) {
      filter.text += '?';
      filter.values.push_back(nextValue());
      ++i;
    } else {
      filter.text += pattern[i];
    }
  }
  return filter;
}

void SetFilter(CRecordset& set, const RecordFilter& filter) {
  set.m_strFilter = filter.text;
  set.m_filterValues = filter.values;
}

std::string ListSort(const std::string& stored) {
  std::istringstream words(stored);
  std::string name, direction, rest;
  // Examples: "[Preis] desc" gives "Preis desc"; "Preis ASC x" and "Preis DROP" give
  // "Bezeichnung"; an empty or blank setting gives an empty name, which matches no column.
  words >> name >> direction >> rest;
  if (!rest.empty()) return kDefaultSort;
  if (!direction.empty() && !qv::AnsiEqualNoCase(direction, "ASC") && !qv::AnsiEqualNoCase(direction, "DESC")) {
    return kDefaultSort;
  }
  // Needs more than two characters, so "[]" is kept as it is and matches no column.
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

void OpenForAdding(CRecordset& set) {
  // A condition no row meets, so Open reads nothing.
  set.m_strFilter = "1 = 0";
  set.Open();
}

std::string StoredListSort() { return ListSort(AfxGetApp()->GetProfileString("Last", "Sort", kDefaultSort)); }

std::string ComponentDatabaseFile() {
  CDatabase database;
  // The same connect string the record set opens with, so the file named is the one its records
  // come from.
  database.OpenEx(CDatenbank_RuvaroDazizoru().GetDefaultConnect().c_str());
  return qv::DatabaseFile(database);
}
