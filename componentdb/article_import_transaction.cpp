// One transaction per import, a savepoint per line.
#include "componentdb/article_import_transaction.h"

#include "platform/database.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kSavepoint = "SAVEPOINT Artikelzeile";
constexpr const char* kReleaseSavepoint = "RELEASE SAVEPOINT Artikelzeile";
constexpr const char* kRollbackToSavepoint = "ROLLBACK TO SAVEPOINT Artikelzeile";

}  // namespace

ArticleImportTransaction::ArticleImportTransaction(CDatabase& database, StandingLines& standing)
    : database_(database), standing_(standing) {
  Begin();
}

void ArticleImportTransaction::Begin() {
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

void ArticleImportTransaction::Ended() {
  open_ = false;
  pending_ = 0;
  standing_.ended = true;
  // The connection's own mark of the transaction goes; the data source has nothing left to roll back.
  try {
    database_.Rollback();
  } catch (CException* e) {
    e->Delete();
  }
}

bool ArticleImportTransaction::StoreLine(const std::function<bool()>& store) {
  if (standing_.ended) return false;
  if (open_ && !Run(kSavepoint)) {
    // Without savepoints a refused line could take the others with it: what is stored so far is committed, and the
    // rest of the import commits record by record.
    Commit();
  }
  const bool stored = store();
  if (!open_) {
    if (stored) ++standing_.count;
    return stored;
  }
  if (!stored && !Run(kRollbackToSavepoint)) {
    Ended();
    return false;
  }
  Run(kReleaseSavepoint);
  if (stored) ++pending_;
  return stored;
}

void ArticleImportTransaction::Commit() {
  if (!open_) return;
  open_ = false;
  const int lines = pending_;
  pending_ = 0;
  try {
    database_.CommitTrans();
  } catch (CException*) {
    standing_.ended = true;
    throw;
  }
  standing_.count += lines;
}

void ArticleImportTransaction::Tell(const char* text) {
  const bool wasOpen = open_;
  Commit();
  AfxMessageBox(text);
  // A transaction the data source ended stays ended: the import stores nothing more.
  if (wasOpen && !standing_.ended) Begin();
}
