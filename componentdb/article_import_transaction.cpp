// One transaction per import, a savepoint per line.
#include "componentdb/article_import_transaction.h"

#include "platform/database.h"

namespace {

constexpr const char* kSavepoint = "SAVEPOINT Artikelzeile";
constexpr const char* kReleaseSavepoint = "RELEASE SAVEPOINT Artikelzeile";
constexpr const char* kRollbackToSavepoint = "ROLLBACK TO SAVEPOINT Artikelzeile";

}  // namespace

ArticleImportTransaction::ArticleImportTransaction(CDatabase& database) : database_(database) {
  try {
    open_ = database_.BeginTrans() != FALSE;
  } catch (CException* e) {
    e->Delete();
  }
}

bool ArticleImportTransaction::Run(const char* statement) {
  try {
    database_.ExecuteSQL(statement);
    return true;
  } catch (CException* e) {
    e->Delete();
    return false;
  }
}

bool ArticleImportTransaction::StoreLine(const std::function<bool()>& store) {
  if (open_ && !Run(kSavepoint)) {
    // Without savepoints a refused line could take the others with it: what is stored so far is committed, and the
    // rest of the import commits record by record.
    Commit();
  }
  const bool stored = store();
  if (open_) {
    if (!stored) Run(kRollbackToSavepoint);
    Run(kReleaseSavepoint);
  }
  return stored;
}

void ArticleImportTransaction::Commit() {
  if (!open_) return;
  open_ = false;
  database_.CommitTrans();
}
