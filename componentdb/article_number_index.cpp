// The indexes of tools/catalogue/baugruppen.sql, made on a data source set up before the table had them.
#include "componentdb/article_number_index.h"

#include "platform/database.h"

namespace {

// As stored for the article update, and in lower case for the import: an index on the expression serves
// "LOWER(Herstellerartikelnummer) = LOWER(?)" on SQLite and PostgreSQL alike.
constexpr const char* kIndexStatements[] = {
    "CREATE INDEX IF NOT EXISTS Baugruppen_Herstellerartikelnummer ON Baugruppen (Herstellerartikelnummer)",
    "CREATE INDEX IF NOT EXISTS Baugruppen_Herstellerartikelnummer_klein ON Baugruppen "
    "(LOWER(Herstellerartikelnummer))"};

}  // namespace

void EnsureArticleNumberIndexes(CDatabase& database) {
  for (const char* statement : kIndexStatements) {
    try {
      database.ExecuteSQL(statement);
    } catch (CException* e) {
      e->Delete();
    }
  }
}
