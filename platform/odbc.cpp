// ODBC for the suite: connection strings, and texts converted between Windows ANSI and the data source's UTF-8.
#include "platform/odbc.h"

#include "platform/codepage.h"
#include "platform/odbc_calls.h"

namespace qv {

// Keys are matched on the upper-cased copy but the result is cut from the original text, so names
// keep their case: "odbc;DSN=Sales" gives "DSN=Sales", and "Provider=MSDASQL;Data
// Source=Sales;User ID=x" gives "DSN=Sales".
std::string OdbcConnectionString(const std::string& connection) {
  const std::string upper = AnsiUpper(connection);
  if (upper.rfind("ODBC;", 0) == 0) return connection.substr(5);
  if (upper.find("PROVIDER=MSDASQL") == std::string::npos) return connection;
  // The OLE DB provider for ODBC: its "Data Source" is the ODBC data source's name.
  const std::string key = "DATA SOURCE=";
  const auto at = upper.find(key);
  if (at == std::string::npos) return connection;
  const auto start = at + key.size();
  const auto end = connection.find(';', start);
  return "DSN=" + connection.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Gathers every row in memory; ok is true exactly when the returned error text is empty.
OdbcTable OdbcQuery(const std::string& connection, const std::string& sql) {
  OdbcTable table;
  table.error = OdbcQueryRows(
      connection, sql, [&](const std::vector<std::string>& columns) { table.columns = columns; },
      [&](std::vector<std::string>& cells) { table.rows.push_back(std::move(cells)); });
  table.ok = table.error.empty();
  return table;
}

// Converts the connection string and SQL from ANSI to UTF-8, then converts column names, cells and
// the error text back to ANSI before callers see them.
std::string OdbcQueryRows(const std::string& connection, const std::string& sql,
                          const std::function<void(const std::vector<std::string>& columns)>& onColumns,
                          const std::function<void(std::vector<std::string>& cells)>& onRow) {
  const std::string error = detail::OdbcQueryRowsUtf8(
      AnsiToUtf8(OdbcConnectionString(connection)), AnsiToUtf8(sql),
      [&](const std::vector<std::string>& columns) {
        std::vector<std::string> names;
        for (const std::string& name : columns) names.push_back(Utf8ToAnsi(name));
        onColumns(names);
      },
      [&](std::vector<std::string>& cells) {
        // Converted in place, so onRow receives ANSI cells it may move from, as OdbcQuery does.
        for (std::string& cell : cells) cell = Utf8ToAnsi(cell);
        onRow(cells);
      });
  return Utf8ToAnsi(error);
}

// Each statement is converted to UTF-8 in order, and the error text is returned in ANSI.
std::string OdbcExecute(const std::string& connection, const std::vector<std::string>& statements) {
  std::vector<std::string> converted;
  for (const std::string& sql : statements) converted.push_back(AnsiToUtf8(sql));
  return Utf8ToAnsi(detail::OdbcExecuteUtf8(AnsiToUtf8(OdbcConnectionString(connection)), converted));
}

}  // namespace qv
