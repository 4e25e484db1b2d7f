// ODBC for the suite: connection strings, and texts converted between Windows ANSI and the data source's UTF-8.
#include "platform/odbc.h"

#include "platform/codepage.h"
#include "platform/odbc_calls.h"

namespace qv {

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

OdbcTable OdbcQuery(const std::string& connection, const std::string& sql) {
  OdbcTable table = detail::OdbcQueryUtf8(AnsiToUtf8(OdbcConnectionString(connection)), AnsiToUtf8(sql));
  table.error = Utf8ToAnsi(table.error);
  for (std::string& name : table.columns) name = Utf8ToAnsi(name);
  for (auto& row : table.rows) {
    for (std::string& cell : row) cell = Utf8ToAnsi(cell);
  }
  return table;
}

std::string OdbcExecute(const std::string& connection, const std::vector<std::string>& statements) {
  std::vector<std::string> converted;
  for (const std::string& sql : statements) converted.push_back(AnsiToUtf8(sql));
  return Utf8ToAnsi(detail::OdbcExecuteUtf8(AnsiToUtf8(OdbcConnectionString(connection)), converted));
}

}  // namespace qv
