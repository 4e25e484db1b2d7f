// Inside the platform: the ODBC calls in UTF-8, apart from the code-page conversions of odbc.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/odbc.h"

namespace qv::detail {

// OdbcQuery and OdbcExecute with every text in UTF-8, as the data source holds it.
OdbcTable OdbcQueryUtf8(const std::string& connection, const std::string& sql);
std::string OdbcExecuteUtf8(const std::string& connection, const std::vector<std::string>& statements);

// A value bound to a statement's "?" marker: NULL, a text (UTF-8), an integer or a double.
struct OdbcParameter {
  enum class Kind { Null, Text, Integer, Double } kind = Kind::Null;
  std::string text;
  long long integer = 0;
  double real = 0.0;
};

// One connection kept open for several statements (a record set's), in UTF-8.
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
  // Switches committing after each statement on or off; "" when done, else the message.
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
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qv::detail
