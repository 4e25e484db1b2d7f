// The component table "[Baugruppen]" as a record set: its 29 columns, the data source named in the settings at
// every open, and the one place where filters and sorts are made from the user's and the settings' texts.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/recordset.h"

class CDatenbank_RuvaroDazizoru : public CRecordset {
 public:
  explicit CDatenbank_RuvaroDazizoru(CDatabase* database = nullptr);

  CString GetDefaultConnect() override;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

  LONG m_ID = 0;
  CString m_Bezeichnung;
  CString m_Einheit;
  CString m_Klasse;
  CString m_Herstellerartikelnummer;
  CString m_Artikelnummer;
  CString m_Werkstoff;
  CString m_Gewicht;
  CString m_Bemerkung;
  CString m_Hersteller;
  CString m_Oberflaeche;
  CString m_Norm;
  CString m_Verzinkungsgewicht;
  CString m_Datei;
  BOOL m_gesperrt = FALSE;
  int64_t m_gesperrt_seit = 0;
  CString m_Artikelnummer_gespiegelt;
  CString m_Herstellerartikelnummer_gespiegelt;
  CString m_Preis;
  CString m_Waehrungseinheit;
  CString m_Ansicht;
  CString m_EditID;
  CString m_Klasse2;
  CString m_Massstabsfaktor;
  CString m_Seite;
  double m_Durchmesser = 0.0;
  double m_Breite = 0.0;
  double m_Hoehe = 0.0;
  double m_Tiefe = 0.0;
};

// The settings of the data source: [Standards] "ODBCQuelle" of the library's settings file.
constexpr const char* kDefaultDataSource = "Quor_RuvaroDazizoru";
constexpr int kDataSourceChars = 255;

// A filter of the component table: its text with a "?" marker for each value, and the values in order, which the
// record set binds to the markers (SetFilter).
struct RecordFilter {
  std::string text;
  std::vector<std::string> values;
};

// A filter from its format: each quoted literal holding "%s" becomes one marker bound to the literal's text with
// the values put in for its "%s" ("'%s%%'": the value and a "%"), so no value is ever part of the filter's text and
// none can change the condition; a "%s" outside quotes is a marker of its own; "%%" is one "%". A comparison
// "<column> LIKE '...'" ignores the case of letters on every data source alike: it becomes
// "LOWER(<column>) LIKE LOWER(?)".
RecordFilter BuildFilter(const char* format, std::initializer_list<std::string> values);
// Gives the record set the filter's text and the values of its markers.
void SetFilter(CRecordset& set, const RecordFilter& filter);

// The sort of the lists from [Last] "Sort": one of the 29 column names, optionally followed by ASC or DESC;
// anything else sorts by "Bezeichnung".
std::string ListSort(const std::string& stored);
// ListSort of [Last] "Sort" as the library's settings file stores it ("Bezeichnung" when unset).
std::string StoredListSort();

// The first record again; an empty result or a refused move changes nothing.
void MoveFirstIgnoringErrors(CRecordset& set);

// Opens a record set that records are added through, reading no row: an added record costs no walk of the table,
// and the data source is not held by an open read. Opened before a transaction that adds a record, the
// transaction's first statement writes: it waits while another host's store holds the data source, where one that
// read first is turned away by it (SQLite) once its busy timeout has passed, so two hosts storing at the same moment
// both store.
void OpenForAdding(CRecordset& set);

// The file the component table's data source keeps it in, as its connection opened it (qv::DatabaseFile): the
// database an export or a cut-out must never write over. "" where the data source keeps it in no file (a database
// server). Throws `CDBException*` when the data source is refused.
std::string ComponentDatabaseFile();
