// The table of query values on a SQLite connection, and the query that looks its values up there.
#include "platform/query_values.h"

namespace qv::detail {

namespace {

// Temporary: each connection has its own, nobody else sees it, and it goes with the connection.
constexpr const char* kValuesTable = "temp.qv_query_values";

}  // namespace

std::string QueryValuesTableStatement() {
  // The value's column has no type, so a value keeps the type it was stored with and compares as a bound one.
  return std::string("CREATE TABLE IF NOT EXISTS ") + kValuesTable +
         " (walk INTEGER NOT NULL, place INTEGER NOT NULL, value, PRIMARY KEY (walk, place))";
}

std::string StoreQueryValuesStatement(long walk, std::size_t count) {
  std::string rows;
  for (std::size_t place = 1; place <= count; ++place) {
    rows += (rows.empty() ? "(" : ", (") + std::to_string(walk) + ", " + std::to_string(place) + ", ?)";
  }
  return std::string("INSERT OR REPLACE INTO ") + kValuesTable + " (walk, place, value) VALUES " + rows;
}

std::string MarkersAsValueLookups(const std::string& sql, long walk) {
  std::string query;
  char quote = '\0';  // the quote of the text or name being read, none outside
  std::size_t place = 0;
  for (const char c : sql) {
    if (quote != '\0') {
      if (c == quote) quote = '\0';  // a doubled quote closes and opens again
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '?') {
      query += std::string("(SELECT value FROM ") + kValuesTable + " WHERE walk = " + std::to_string(walk) +
               " AND place = " + std::to_string(++place) + ")";
      continue;
    }
    query += c;
  }
  return query;
}

}  // namespace qv::detail
