// CDatabase: the framework's connection to an ODBC data source (platform/odbc.h), which several record sets can
// share, with its transactions. Every failure of the data source is thrown as a `CDBException*`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/held_while_working.h"
#include "platform/object.h"
#include "platform/recordset.h"
#include "platform/win_types.h"

namespace qv::detail {
class OdbcSession;
}

class QV_PLATFORM_API CDatabase : public CObject {
  DECLARE_DYNAMIC(CDatabase)

 public:
  enum OpenExOptions : DWORD { openExclusive = 0x01, openReadOnly = 0x02, useCursorLib = 0x04, noOdbcDialog = 0x08 };

  CDatabase();
  ~CDatabase() override;
  CDatabase(const CDatabase&) = delete;
  CDatabase& operator=(const CDatabase&) = delete;

  // Connects with the connect string ("DSN=...", also "ODBC;DSN=..."); the options are taken as given (there is
  // no dialog to offer). A failure throws.
  virtual BOOL OpenEx(const char* connect, DWORD options = 0);
  BOOL IsOpen() const;
  // Disconnects; a transaction still open is rolled back.
  virtual void Close();

  // The statements of every record set on this connection between BeginTrans and CommitTrans or Rollback form
  // one transaction. FALSE when the connection is closed or a transaction is already open.
  BOOL BeginTrans();
  BOOL CommitTrans();
  BOOL Rollback();

  // Runs a statement that returns no rows on this connection (within its transaction, when one is open).
  void ExecuteSQL(const char* sql);

  // The connect string OpenEx was given.
  const CString& GetConnect() const;

  // The open connection, for the record sets opened on this database; null when closed.
  qv::detail::OdbcSession* Session() const;

 private:
  CString m_strConnect;
  std::unique_ptr<qv::detail::OdbcSession> session_;
  std::optional<qv::OpenTransaction> transaction_;  // while a transaction is open
};

namespace qv {

// The identifier ("ID") the data source gave the record this connection added last, never one another connection,
// sequence or trigger gave meanwhile: on PostgreSQL the key the record set's insert gave back (INSERT ...
// RETURNING), on SQLite the connection's last_insert_rowid(), on any other data source the table's highest, read in
// the transaction that added it. The data source is asked for its name once per connection. None when the
// connection has added nothing or its insert gave back no key; throws `CDBException*` when the connection is closed
// or the data source refuses.
QV_PLATFORM_API std::optional<long> LastAddedId(CDatabase& database, const std::string& table);

// The file the connection's data source keeps its tables in, as the data source opened it: the Windows path of the
// main database file of a SQLite data source (a path below no drive as the file system names it). "" where the data
// source keeps them in no file of this machine's that the suite can name (a database server), and for a database
// held in memory. Asked of the open connection, so it is the file whatever its data source, connection string or
// spelling named. Throws `CDBException*` when the connection is closed or the data source refuses.
QV_PLATFORM_API std::string DatabaseFile(CDatabase& database);

// The names of the table's columns in the table's order, as the data source reports them (PostgreSQL in lower case
// where the table was made without quotes), asked of the open connection without reading a row. Throws
// `CDBException*` when the connection is closed or the data source refuses (no such table).
QV_PLATFORM_API std::vector<std::string> TableColumns(CDatabase& database, const std::string& table);

}  // namespace qv
