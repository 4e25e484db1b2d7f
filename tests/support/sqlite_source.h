// A SQLite database of a test's own, reached through the real ODBC driver manager and the SQLite ODBC driver.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/odbc.h"

namespace qv::test {

// The ODBC connection string of a SQLite database file (made when the first statement runs), naming the driver
// library directly, so that no data source needs to be set up.
inline std::string SqliteConnection(const std::filesystem::path& database) {
  return std::string("DRIVER=") + QV_TEST_SQLITE_ODBC_DRIVER + ";Database=" + database.string();
}

// Runs the statements on the database; a failure is a broken fixture.
inline void SqliteRun(const std::filesystem::path& database, const std::vector<std::string>& statements) {
  const std::string error = OdbcExecute(SqliteConnection(database), statements);
  if (!error.empty()) throw std::runtime_error("fixture database " + database.string() + ": " + error);
}

}  // namespace qv::test
