// The component table's indexes on the manufacturer's article number, by which the article update finds each
// group's article and the import each line's (in any case of letters).
#pragma once

class CDatabase;

// Makes the indexes on a table that has none yet, as the shipped table has them. Where the connection may not (a
// read-only file, a user without the right), the table is searched as it always was: that is no failure.
void EnsureArticleNumberIndexes(CDatabase& database);
