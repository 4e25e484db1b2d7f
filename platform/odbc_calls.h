// Inside the platform: the ODBC calls in UTF-8, apart from the code-page conversions of odbc.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/odbc.h"

namespace qv::detail {

// OdbcQueryRows and OdbcExecute with every text in UTF-8, as the data source holds it.
std::string OdbcQueryRowsUtf8(const std::string& connection, const std::string& sql,
                              const std::function<void(const std::vector<std::string>& columns)>& onColumns,
                              const std::function<void(std::vector<std::string>& cells)>& onRow);
std::string OdbcExecuteUtf8(const std::string& connection, const std::vector<std::string>& statements);

// A value bound to a statement's "?" marker: NULL, a text (UTF-8), an integer or a double.
struct OdbcParameter {
  enum class Kind { Null, Text, Integer, Double } kind = Kind::Null;
  std::string text;
  long long integer = 0;
  double real = 0.0;
};

class OdbcCursor;

// One connection kept open for several statements (a record set's), in UTF-8. The drivers are asked to hand a
// query's result over as it is walked (see OdbcCursor), not to read it whole when it runs.
class OdbcSession {
 public:
  explicit OdbcSession(const std::string& connection);
  ~OdbcSession();
  OdbcSession(const OdbcSession&) = delete;
  OdbcSession& operator=(const OdbcSession&) = delete;

  bool ok() const;
  // The message of the failed connect.
  const std::string& error() const;
  // Runs a query, its values bound to the markers, and reads its whole result.
  OdbcTable Query(const std::string& sql, const std::vector<OdbcParameter>& parameters = {});
  // Runs a statement with its values bound to the markers; "" when it ran, else the message. `rows` gets the
  // number of rows it changed and `returned`, when given, the rows the statement gives back (INSERT ... RETURNING).
  std::string Execute(const std::string& sql, const std::vector<OdbcParameter>& parameters, long long* rows,
                      OdbcTable* returned = nullptr);
  // Switches committing after each statement on or off; "" when done, else the message. On SQLite a walk open on
  // the connection ends when a transaction begins to write (its driver then answers as at the end of the result).
  std::string SetAutoCommit(bool on);
  // Ends the open transaction, committed or rolled back; "" when done, else the message.
  std::string EndTransaction(bool commit);
  // The product name of the data source as its driver reports it ("SQLite", "PostgreSQL"), asked once per
  // connection; "" when the driver does not say.
  const std::string& DbmsName();
  // Whether an insert on this data source gives back the key its record got (INSERT ... RETURNING): on PostgreSQL,
  // where nothing asked afterwards names it for sure (lastval() is whatever sequence the session drew from last,
  // an insert trigger's too).
  bool InsertGivesBackKey();
  // The key the last insert that gave one back on this connection gave its record; "" when it gave none.
  void NoteInsertedKey(std::string key);
  const std::string& InsertedKey() const;

 private:
  friend class OdbcCursor;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A query's result walked row by row as the data source hands it over, on a statement of its own on the session's
// connection, so that several walks on one connection go on side by side. Only the row fetched last is in the
// suite's hands; the drivers hold a block at most (the PostgreSQL driver reads through a server cursor 100 rows at
// a time, SQLite's steps through the statement). A cursor open on SQLite keeps the database from taking another
// connection's change until it closes, which it does by itself at the end of the result. A change made on the
// connection while a walk goes on may or may not show in the rows still to come, as with any forward-only cursor.
class OdbcCursor {
 public:
  // The session outlives the cursor.
  explicit OdbcCursor(OdbcSession& session);
  ~OdbcCursor();
  OdbcCursor(const OdbcCursor&) = delete;
  OdbcCursor& operator=(const OdbcCursor&) = delete;

  // Runs the query, its values bound to the markers, and stands before its first row; "" when it ran, else the
  // message. The result of the run before is closed first. Run again with the same text, a query is not prepared
  // anew. `takesLimit`: the query is a SELECT to whose end a LIMIT clause may be added, which lets a query with
  // values on SQLite be read as cheaply as its driver reads a bound one where its result is short (see Impl).
  std::string Run(const std::string& sql, const std::vector<OdbcParameter>& parameters, bool takesLimit = false);
  // Whether a result is open with rows still to be read from the data source.
  bool IsOpen() const;
  // The result's column names, as the data source reports them.
  std::vector<std::string> Columns();
  // The next row's cells (NULL reads as ""): true with a row; false at the end of the result, where the cursor
  // closes, and when the data source failed, with its message in `error`.
  bool Next(std::vector<std::string>* cells, std::string* error);
  // Closes the result before its end; nothing when it is closed.
  void Close();

  struct Impl;  // known to the session too, which closes its walks' statements before it goes

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace qv::detail
