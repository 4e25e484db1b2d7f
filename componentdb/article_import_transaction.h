// The article import's records committed together rather than each by itself, every line within a savepoint of its
// own, so that a line the data source refuses is undone alone and the import goes on with the next one, as it did
// with a commit per record. A savepoint is what makes that hold on PostgreSQL, which takes no further statement of
// a transaction after a failed one until the transaction is rolled back to a savepoint.
#pragma once

#include <functional>

class CDatabase;

class ArticleImportTransaction {
 public:
  // Begins the transaction on the open database; where the data source has none to give, each record is committed
  // as it is stored, as before.
  explicit ArticleImportTransaction(CDatabase& database);
  ArticleImportTransaction(const ArticleImportTransaction&) = delete;
  ArticleImportTransaction& operator=(const ArticleImportTransaction&) = delete;

  // Stores one line through `store`, which says whether the data source took it; what it changed is undone when
  // not. Returns what `store` returned.
  bool StoreLine(const std::function<bool()>& store);

  // Commits the lines stored; the data source's refusal is thrown as its CDBException. Without a commit, closing
  // the database rolls them back.
  void Commit();

 private:
  // Runs a statement of the transaction's own; false when the data source refused it.
  bool Run(const char* statement);

  CDatabase& database_;
  bool open_ = false;
};
