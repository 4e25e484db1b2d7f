// A query's values handed to SQLite through a table of its connection instead of markers of the query: SQLite's
// ODBC driver reads the whole result of a statement with markers when it runs it, and steps through one without
// markers row by row as the walk asks. The values stay bound (to the statement that stores them), never part of a
// statement's text.
#pragma once

#include <cstddef>
#include <string>

namespace qv::detail {

// The statement that makes the connection's table of query values where it has none yet: one row per value, by
// the walk that uses it and the value's place in its query. The table lasts as long as the connection.
std::string QueryValuesTableStatement();

// The statement that stores walk `walk`'s `count` values, one "?" marker each, over those it stored before.
std::string StoreQueryValuesStatement(long walk, std::size_t count);

// The query with each "?" marker outside quoted texts and names made the look-up of walk `walk`'s value of that
// place (the first marker the first value). A value looked up compares as the bound value would: a text of no
// column type.
std::string MarkersAsValueLookups(const std::string& sql, long walk);

}  // namespace qv::detail
