// ODBC: queries and statements on a real ODBC data source (unixODBC with the SQLite ODBC driver here).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform_api.h"

namespace qv {

// The result of a query: column names and every row's cell texts, in the order of the result.
struct QV_PLATFORM_API OdbcTable {
  bool ok = false;
  std::string error;                            // the driver manager's or driver's message when not ok
  std::vector<std::string> columns;             // column names as the data source reports them
  std::vector<std::vector<std::string>> rows;   // one text per column; a NULL value reads as ""
};

// The ODBC connection string of an OLE DB connection string that goes through the OLE DB provider for ODBC
// ("Provider=MSDASQL.1;...;Data Source=X" names the ODBC data source X: "DSN=X"), of an MFC connect string
// ("ODBC;DSN=X": "DSN=X"), or the text itself when it is neither.
QV_PLATFORM_API std::string OdbcConnectionString(const std::string& connection);

// Runs a query and reads the whole result. Texts cross in Windows ANSI (1252) on the suite's side; the data
// source keeps UTF-8, as SQLite does, so the SQL is converted to UTF-8 and every cell back to 1252.
QV_PLATFORM_API OdbcTable OdbcQuery(const std::string& connection, const std::string& sql);

// Runs a query and hands its rows to `onRow` one at a time, as the data source gives them, after the column names
// to `onColumns`: only what the caller keeps of them stays in memory. Texts cross as with OdbcQuery. "" when the
// whole result was read, else the message (the rows handed over before a failure stay handed over).
QV_PLATFORM_API std::string OdbcQueryRows(const std::string& connection, const std::string& sql,
                                          const std::function<void(const std::vector<std::string>& columns)>& onColumns,
                                          const std::function<void(std::vector<std::string>& cells)>& onRow);

// Runs statements that return no rows, one after the other, on one connection; stops at the first that fails.
// Returns "" when all ran, else the message of the one that failed.
QV_PLATFORM_API std::string OdbcExecute(const std::string& connection, const std::vector<std::string>& statements);

// How many statements (queries included) this process has sent to a data source so far.
QV_PLATFORM_API long OdbcStatementCount();

}  // namespace qv
