// The article import's records committed together rather than each by itself, every line within a savepoint of its
// own, so that a line the data source refuses is undone alone and the import goes on with the next one, as it did
// with a commit per record. A savepoint is what makes that hold on PostgreSQL, which takes no further statement of
// a transaction after a failed one until the transaction is rolled back to a savepoint.
//
// The lines stored count only once they stand: a transaction the data source ends (a lost connection, a trigger
// that rolls it back) or refuses to commit takes every line stored in it along, and the import's count says so.
#pragma once

#include <functional>

class CDatabase;

// The lines of an import that stand after its transaction, and whether the data source ended the transaction
// before its commit (or refused the commit), so that the lines stored in it are gone.
struct StandingLines {
  int count = 0;
  bool ended = false;
};

class ArticleImportTransaction {
 public:
  // Begins the transaction on the open database; where the data source has none to give, each record is committed
  // as it is stored, as before. `standing` is counted as lines are committed.
  ArticleImportTransaction(CDatabase& database, StandingLines& standing);
  ArticleImportTransaction(const ArticleImportTransaction&) = delete;
  ArticleImportTransaction& operator=(const ArticleImportTransaction&) = delete;

  // Stores one line through `store`, which says whether the data source took it; what it changed is undone when
  // not. Returns what `store` returned. A refused line whose savepoint is gone shows the transaction ended by the
  // data source: nothing stored in it stands, and no further line is stored (false, `store` not called).
  bool StoreLine(const std::function<bool()>& store);

  // Commits the lines stored; the data source's refusal is thrown as its CDBException, and the lines then count
  // as not stored. Without a commit, closing the database rolls them back.
  void Commit();

  // Tells the user the text (a message box) with no transaction open, so that the other workstations store while
  // the user reads it: the lines stored so far are committed first (a refusal thrown as by Commit), and the lines
  // after go into a transaction of their own.
  void Tell(const char* text);

 private:
  // Begins a transaction on the database; where the data source has none to give, each record is committed as it
  // is stored.
  void Begin();
  // Runs a statement of the transaction's own; false when the data source refused it.
  bool Run(const char* statement);
  // The data source ended the transaction: what it held is gone, and the connection leaves it.
  void Ended();

  CDatabase& database_;
  StandingLines& standing_;
  bool open_ = false;
  int pending_ = 0;  // lines stored in the open transaction
};
