// The ODBC calls themselves, in UTF-8 as the data source holds text: connect, run, walk a result row by row, read
// every cell as text, and the messages of failures. Kept apart from the Windows stand-ins, whose type names the ODBC
// headers declare too.
#include "platform/odbc_calls.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <list>
#include <memory>
#include <optional>

#include "platform/query_values.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace qv {
namespace detail {

namespace {

std::atomic<long> statementCount{0};

// The diagnostic records of a handle, joined: "[unixODBC][Driver Manager]Data source name not found ...".
std::string Diagnostics(SQLSMALLINT type, SQLHANDLE handle) {
  std::string text;
  for (SQLSMALLINT record = 1;; ++record) {
    SQLCHAR state[6] = {};
    SQLCHAR message[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    const SQLRETURN rc =
        SQLGetDiagRec(type, handle, record, state, &native, message, static_cast<SQLSMALLINT>(sizeof message), &length);
    if (!SQL_SUCCEEDED(rc)) break;
    if (!text.empty()) text += "; ";
    text += reinterpret_cast<const char*>(message);
  }
  return text.empty() ? std::string("ODBC call failed") : text;
}

// Keywords of the drivers the suite runs on that make them hand a query's result over as it is walked instead of
// reading it whole when it runs: SQLite's driver then steps through a statement (one without markers, outside a
// transaction: see query_values.h), the PostgreSQL driver reads through a server cursor. Each driver passes over
// the other's keyword; a connection string that names one keeps its own value.
constexpr const char* kWalkingKeywords[] = {"StepAPI=1", "UseDeclareFetch=1"};

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether the connection string names the keyword (the text before "=" of `setting`), in any case of letters.
bool NamesKeyword(const std::string& connection, const std::string& setting) {
  const std::string keyword = setting.substr(0, setting.find('=') + 1);
  std::size_t start = 0;
  while (start < connection.size()) {
    while (start < connection.size() && connection[start] == ' ') ++start;
    bool same = connection.size() - start >= keyword.size();
    for (std::size_t i = 0; same && i < keyword.size(); ++i) {
      same = AsciiUpper(connection[start + i]) == AsciiUpper(keyword[i]);
    }
    if (same) return true;
    const std::size_t next = connection.find(';', start);
    if (next == std::string::npos) break;
    start = next + 1;
  }
  return false;
}

std::string WithWalkingKeywords(std::string connection) {
  for (const char* setting : kWalkingKeywords) {
    if (NamesKeyword(connection, setting)) continue;
    if (!connection.empty() && connection.back() != ';') connection += ';';
    connection += setting;
  }
  return connection;
}

// One connection with its environment, released in reverse order.
class Connection {
 public:
  explicit Connection(const std::string& connection) {
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_))) {
      error_ = "cannot allocate an ODBC environment";
      env_ = SQL_NULL_HANDLE;
      return;
    }
    SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_))) {
      error_ = Diagnostics(SQL_HANDLE_ENV, env_);
      dbc_ = SQL_NULL_HANDLE;
      return;
    }
    std::string text = WithWalkingKeywords(connection);
    // The SQLite ODBC driver reads its data source through the driver manager's settings library, which it loads
    // and unloads with each connection, and the settings cache that library keeps goes with it, never freed. That
    // is not ours to mend, so the leak checker does not count what connecting allocates.
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler notLeakChecked;
#endif
    const SQLRETURN rc = SQLDriverConnect(dbc_, nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                                          static_cast<SQLSMALLINT>(text.size()), nullptr, 0, nullptr,
                                          SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
      error_ = Diagnostics(SQL_HANDLE_DBC, dbc_);
      return;
    }
    connected_ = true;
  }
  ~Connection() {
    if (connected_) SQLDisconnect(dbc_);
    if (dbc_ != SQL_NULL_HANDLE) SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    if (env_ != SQL_NULL_HANDLE) SQLFreeHandle(SQL_HANDLE_ENV, env_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool ok() const { return connected_; }
  const std::string& error() const { return error_; }
  SQLHDBC handle() const { return dbc_; }

 private:
  SQLHENV env_ = SQL_NULL_HANDLE;
  SQLHDBC dbc_ = SQL_NULL_HANDLE;
  bool connected_ = false;
  std::string error_;
};

struct StatementDeleter {
  void operator()(void* statement) const { SQLFreeHandle(SQL_HANDLE_STMT, statement); }
};
using Statement = std::unique_ptr<void, StatementDeleter>;

Statement NewStatement(const Connection& connection, std::string* error) {
  SQLHSTMT statement = SQL_NULL_HANDLE;
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection.handle(), &statement))) {
    *error = Diagnostics(SQL_HANDLE_DBC, connection.handle());
    return nullptr;
  }
  return Statement(statement);
}

// Runs a statement; `counted` unless it is part of a query the suite sent (OdbcStatementCount).
bool Run(SQLHSTMT statement, const std::string& sql, std::string* error, bool counted = true) {
  if (counted) ++statementCount;
  std::string text = sql;
  const SQLRETURN rc = SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(text.data()),
                                     static_cast<SQLINTEGER>(text.size()));
  if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA) return true;
  *error = Diagnostics(SQL_HANDLE_STMT, statement);
  return false;
}

// One cell as text, read in pieces so that a long text is read whole; NULL reads as "".
std::string CellText(SQLHSTMT statement, SQLUSMALLINT column) {
  std::string text;
  char buffer[512];
  for (;;) {
    SQLLEN indicator = 0;
    const SQLRETURN rc = SQLGetData(statement, column, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
    if (rc == SQL_NO_DATA || !SQL_SUCCEEDED(rc) || indicator == SQL_NULL_DATA) break;
    if (rc == SQL_SUCCESS_WITH_INFO && (indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof buffer))) {
      text.append(buffer, sizeof buffer - 1);  // a piece of a longer text, NUL-terminated
      continue;
    }
    text.append(buffer, static_cast<std::size_t>(indicator));
    break;
  }
  return text;
}

// Values bound to a statement's "?" markers, kept where they are until the statement has run.
class BoundValues {
 public:
  explicit BoundValues(const std::vector<OdbcParameter>& parameters)
      : values_(parameters), lengths_(parameters.size()) {}

  bool Bind(SQLHSTMT statement, std::string* error) {
    for (std::size_t i = 0; i < values_.size(); ++i) {
      OdbcParameter& value = values_[i];
      const auto number = static_cast<SQLUSMALLINT>(i + 1);
      SQLRETURN rc = SQL_SUCCESS;
      switch (value.kind) {
        case OdbcParameter::Kind::Null:
          lengths_[i] = SQL_NULL_DATA;
          rc = SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 255, 0, nullptr, 0,
                                &lengths_[i]);
          break;
        case OdbcParameter::Kind::Text:
          lengths_[i] = static_cast<SQLLEN>(value.text.size());
          rc = SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                value.text.empty() ? 1 : value.text.size(), 0, value.text.data(),
                                static_cast<SQLLEN>(value.text.size()), &lengths_[i]);
          break;
        case OdbcParameter::Kind::Integer:
          lengths_[i] = 0;
          rc = SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &value.integer,
                                0, &lengths_[i]);
          break;
        case OdbcParameter::Kind::Double:
          lengths_[i] = 0;
          rc = SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &value.real, 0,
                                &lengths_[i]);
          break;
      }
      if (!SQL_SUCCEEDED(rc)) {
        *error = Diagnostics(SQL_HANDLE_STMT, statement);
        return false;
      }
    }
    return true;
  }

 private:
  std::vector<OdbcParameter> values_;
  std::vector<SQLLEN> lengths_;
};

// The names of a result's columns.
std::vector<std::string> ColumnNames(SQLHSTMT statement) {
  SQLSMALLINT count = 0;
  SQLNumResultCols(statement, &count);
  std::vector<std::string> names;
  for (SQLSMALLINT column = 1; column <= count; ++column) {
    SQLCHAR name[256] = {};
    SQLSMALLINT length = 0;
    SQLDescribeCol(statement, static_cast<SQLUSMALLINT>(column), name, static_cast<SQLSMALLINT>(sizeof name),
                   &length, nullptr, nullptr, nullptr, nullptr);
    names.push_back(reinterpret_cast<const char*>(name));
  }
  return names;
}

// What one fetch gave: a row, the end of the result, or a failure.
enum class Fetched { Row, End, Failed };

// Fetches the next row of a statement that has run into `cells`, one text per column; the driver's message on a
// failure.
Fetched FetchRow(SQLHSTMT statement, SQLSMALLINT columns, std::vector<std::string>* cells, std::string* error) {
  const SQLRETURN rc = SQLFetch(statement);
  if (rc == SQL_NO_DATA) return Fetched::End;
  if (!SQL_SUCCEEDED(rc)) {
    *error = Diagnostics(SQL_HANDLE_STMT, statement);
    return Fetched::Failed;
  }
  cells->clear();
  cells->reserve(static_cast<std::size_t>(columns));
  for (SQLSMALLINT column = 1; column <= columns; ++column) {
    cells->push_back(CellText(statement, static_cast<SQLUSMALLINT>(column)));
  }
  return Fetched::Row;
}

// Reads the whole result of a statement that has run into the table.
void ReadResult(SQLHSTMT statement, OdbcTable* table) {
  table->columns = ColumnNames(statement);
  const auto count = static_cast<SQLSMALLINT>(table->columns.size());
  std::vector<std::string> row;
  for (;;) {
    const Fetched fetched = FetchRow(statement, count, &row, &table->error);
    if (fetched == Fetched::End) break;
    if (fetched == Fetched::Failed) return;
    table->rows.push_back(std::move(row));
  }
  table->ok = true;
}

// The count of rows a statement that has run changed, and its result read into `returned` where one is asked for;
// "" when read, else the data source's message.
std::string ExecutedResult(SQLHSTMT statement, long long* rows, OdbcTable* returned) {
  SQLLEN changed = 0;
  if (SQL_SUCCEEDED(SQLRowCount(statement, &changed))) *rows = changed;
  if (returned == nullptr) return {};
  ReadResult(statement, returned);
  return returned->ok ? std::string() : returned->error;
}

// A query prepared once and run again as long as its text stays the same: a lookup per line or per element runs
// the same statement again rather than having the data source read its text anew each time. SQLite's driver takes a
// statement it was stepping through up where it stood when the statement is run again after its result was closed
// before the end: such a statement is prepared anew.
class PreparedQuery {
 public:
  // The statement of the query, its last result closed and its values unbound; null with the message when the data
  // source refused to prepare it.
  SQLHSTMT For(const Connection& connection, const std::string& sql, std::string* error) {
    if (statement_ && sql_ == sql && reusable_) {
      SQLFreeStmt(statement_.get(), SQL_CLOSE);
      SQLFreeStmt(statement_.get(), SQL_RESET_PARAMS);
      reusable_ = false;
      return statement_.get();
    }
    statement_.reset();
    sql_.clear();
    Statement statement = NewStatement(connection, error);
    if (!statement) return nullptr;
    std::string text = sql;
    if (!SQL_SUCCEEDED(SQLPrepare(statement.get(), reinterpret_cast<SQLCHAR*>(text.data()),
                                  static_cast<SQLINTEGER>(text.size())))) {
      *error = Diagnostics(SQL_HANDLE_STMT, statement.get());
      return nullptr;
    }
    statement_ = std::move(statement);
    sql_ = sql;
    return statement_.get();
  }

  // Closes the result and unbinds the values; `atEnd` when the result was read to its end or the statement gave
  // none, so that the statement may be run again as it is.
  void Done(bool atEnd) {
    if (!statement_) return;
    SQLFreeStmt(statement_.get(), SQL_CLOSE);
    SQLFreeStmt(statement_.get(), SQL_RESET_PARAMS);
    reusable_ = atEnd;
  }

  SQLHSTMT Handle() const { return statement_.get(); }

 private:
  Statement statement_;
  std::string sql_;
  bool reusable_ = false;
};

// Runs a prepared statement with its values bound; the driver's message when it failed. `counted` as for Run.
bool ExecutePrepared(SQLHSTMT statement, BoundValues& bound, std::string* error, bool counted = true) {
  if (!bound.Bind(statement, error)) return false;
  if (counted) ++statementCount;
  const SQLRETURN rc = SQLExecute(statement);
  if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA) return true;
  *error = Diagnostics(SQL_HANDLE_STMT, statement);
  return false;
}

}  // namespace

std::string OdbcQueryRowsUtf8(const std::string& connectionText, const std::string& sql,
                              const std::function<void(const std::vector<std::string>& columns)>& onColumns,
                              const std::function<void(std::vector<std::string>& cells)>& onRow) {
  OdbcSession session(connectionText);
  if (!session.ok()) return session.error();
  OdbcCursor cursor(session);
  std::string error = cursor.Run(sql, {});
  if (!error.empty()) return error;
  onColumns(cursor.Columns());
  std::vector<std::string> cells;
  while (cursor.Next(&cells, &error)) onRow(cells);
  return error;
}

std::string OdbcExecuteUtf8(const std::string& connectionText, const std::vector<std::string>& statements) {
  Connection connection(connectionText);
  if (!connection.ok()) return connection.error();
  for (const std::string& sql : statements) {
    std::string error;
    Statement statement = NewStatement(connection, &error);
    if (!statement || !Run(statement.get(), sql, &error)) return error;
  }
  return {};
}

struct OdbcSession::Impl {
  explicit Impl(const std::string& text) : connection(text) {}
  Connection connection;
  PreparedQuery query;                  // Query's
  // The statements Execute ran, each prepared once and run again while its text stays the same (an import's insert
  // and its savepoints, line after line), the one run last first; the one run longest ago goes when a new one needs
  // the room.
  static constexpr std::size_t kExecutedStatements = 8;
  std::list<std::pair<std::string, PreparedQuery>> executed;

  // The statement of `sql` from the ones Execute ran, prepared when it is new; null with the message when the data
  // source refused to prepare it.
  PreparedQuery* ExecutedStatement(const std::string& sql, std::string* error) {
    auto found = std::find_if(executed.begin(), executed.end(), [&](const auto& entry) { return entry.first == sql; });
    if (found != executed.end()) {
      executed.splice(executed.begin(), executed, found);
    } else {
      if (executed.size() >= kExecutedStatements) executed.pop_back();
      executed.emplace_front(sql, PreparedQuery());
    }
    PreparedQuery& statement = executed.front().second;
    if (statement.For(connection, sql, error) != SQL_NULL_HANDLE) return &statement;
    executed.pop_front();
    return nullptr;
  }
  std::optional<std::string> dbmsName;  // asked when first needed
  std::string insertedKey;
  bool autoCommit = true;
  // SQLite: whether the connection has its table of query values, the statement that stores them, and the number
  // the last walk on the connection took, so that the values of two walks never meet.
  bool valuesTableMade = false;
  PreparedQuery storeValues;
  long walks = 0;

  // Whether a query's values go to the data source through the table of query values (query_values.h) instead of
  // markers: where the driver steps through a statement only without markers (SQLite's, outside a transaction, in
  // which it reads every result whole in any case).
  bool PassesValuesThroughTable(const std::string& dbms) const { return dbms == "SQLite" && autoCommit; }

  // Stores the values of walk `walk` in the table of query values; false with the message when the data source
  // refused.
  bool StoreQueryValues(long walk, const std::vector<OdbcParameter>& values, std::string* error) {
    // Both statements are part of the query they serve: not counted.
    if (!valuesTableMade) {
      Statement statement = NewStatement(connection, error);
      if (!statement || !Run(statement.get(), QueryValuesTableStatement(), error, false)) return false;
      valuesTableMade = true;
    }
    const SQLHSTMT statement = storeValues.For(connection, StoreQueryValuesStatement(walk, values.size()), error);
    if (statement == SQL_NULL_HANDLE) return false;
    BoundValues bound(values);
    const bool stored = ExecutePrepared(statement, bound, error, false);
    storeValues.Done(stored);
    return stored;
  }

  // The walks open on the connection: their statements go before the connection does.
  std::vector<OdbcCursor::Impl*> cursors;
  ~Impl();
};

OdbcSession::OdbcSession(const std::string& connection) : impl_(std::make_unique<Impl>(connection)) {}

OdbcSession::~OdbcSession() = default;

bool OdbcSession::ok() const { return impl_->connection.ok(); }

const std::string& OdbcSession::error() const { return impl_->connection.error(); }

OdbcTable OdbcSession::Query(const std::string& sql, const std::vector<OdbcParameter>& parameters) {
  OdbcTable table;
  const SQLHSTMT statement = impl_->query.For(impl_->connection, sql, &table.error);
  if (statement == SQL_NULL_HANDLE) return table;
  BoundValues bound(parameters);
  if (ExecutePrepared(statement, bound, &table.error)) ReadResult(statement, &table);
  // No cursor stays open (on SQLite it would keep other connections from writing), no value stays bound to the
  // values going out of scope here.
  impl_->query.Done(table.ok);
  return table;
}

std::string OdbcSession::Execute(const std::string& sql, const std::vector<OdbcParameter>& parameters,
                                 long long* rows, OdbcTable* returned) {
  *rows = 0;
  std::string error;
  // On PostgreSQL a statement without values runs as given: its driver keeps no savepoint that a prepared statement
  // made (it ends its own around each prepared one).
  if (parameters.empty() && DbmsName() == "PostgreSQL") {
    Statement statement = NewStatement(impl_->connection, &error);
    if (!statement || !Run(statement.get(), sql, &error)) return error;
    return ExecutedResult(statement.get(), rows, returned);
  }
  PreparedQuery* prepared = impl_->ExecutedStatement(sql, &error);
  if (prepared == nullptr) return error;
  BoundValues bound(parameters);
  if (!ExecutePrepared(prepared->Handle(), bound, &error)) {
    prepared->Done(false);
    return error;
  }
  error = ExecutedResult(prepared->Handle(), rows, returned);
  // Its result closed and its values unbound before they go out of scope; run again as it is next time.
  prepared->Done(returned == nullptr || returned->ok);
  return error;
}

std::string OdbcSession::SetAutoCommit(bool on) {
  const SQLHDBC dbc = impl_->connection.handle();
  const auto value = static_cast<SQLULEN>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF);
  if (!SQL_SUCCEEDED(SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(value), 0))) {
    return Diagnostics(SQL_HANDLE_DBC, dbc);
  }
  impl_->autoCommit = on;
  return {};
}

std::string OdbcSession::EndTransaction(bool commit) {
  const SQLHDBC dbc = impl_->connection.handle();
  if (SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, dbc, commit ? SQL_COMMIT : SQL_ROLLBACK))) return {};
  return Diagnostics(SQL_HANDLE_DBC, dbc);
}

const std::string& OdbcSession::DbmsName() {
  if (!impl_->dbmsName) {
    SQLCHAR name[128] = {};
    SQLSMALLINT length = 0;
    const bool said = SQL_SUCCEEDED(SQLGetInfo(impl_->connection.handle(), SQL_DBMS_NAME, name,
                                               static_cast<SQLSMALLINT>(sizeof name), &length));
    impl_->dbmsName = said ? std::string(reinterpret_cast<const char*>(name)) : std::string();
  }
  return *impl_->dbmsName;
}

bool OdbcSession::InsertGivesBackKey() { return DbmsName() == "PostgreSQL"; }

void OdbcSession::NoteInsertedKey(std::string key) { impl_->insertedKey = std::move(key); }

const std::string& OdbcSession::InsertedKey() const { return impl_->insertedKey; }

// A walk's query is read in one of two ways. A result walked as the data source hands it over holds the data source
// until its end: SQLite's read keeps other connections from writing, PostgreSQL's cursor keeps its session in a
// transaction. On SQLite, a query with values costs a statement more and a look-up of each value besides, as its
// driver steps only through a statement without markers (the table of query values, query_values.h). Yet most
// walks are look-ups of a record (a line of the import, a group of the update) with a short result. So a query is
// run first with its values bound and its result limited to one row more than a short result holds, and read whole
// at once: its statement ends there, and nothing of the data source is held while the short result is walked. Where
// the result is longer, those rows are dropped and the query runs again as a walk from its first row. A query found
// long is run as a walk straight away when it runs again with the same values (a move back to the first record).
constexpr std::size_t kShortResultRows = 100;

// The data sources whose queries take a LIMIT clause at their end.
bool ReadsShortResultsWhole(const std::string& dbms) { return dbms == "SQLite" || dbms == "PostgreSQL"; }

// The text of a query and its values, to know it again.
std::string QueryKey(const std::string& sql, const std::vector<OdbcParameter>& values) {
  std::string key = sql;
  for (const OdbcParameter& value : values) {
    key += '\0';
    key += std::to_string(static_cast<int>(value.kind)) + ':' + value.text + ':' + std::to_string(value.integer) + ':' +
           std::to_string(value.real);
  }
  return key;
}

struct OdbcCursor::Impl {
  Impl(OdbcSession& owner, long walkNumber) : session(&owner), walk(walkNumber) {}
  OdbcSession* session;  // null once the connection is gone
  const long walk;       // the number of this walk among those of the connection
  PreparedQuery query;
  std::unique_ptr<BoundValues> bound;  // kept until the result is closed: a driver may read them while it fetches
  SQLSMALLINT columns = 0;
  bool open = false;
  // The short result of a query with values on SQLite, read whole, and the query last found long.
  PreparedQuery shortQuery;
  bool fromShort = false;
  std::deque<std::vector<std::string>> shortRows;
  std::string longQuery;

  void Finish(bool atEnd) {
    if (fromShort) {
      fromShort = false;
      shortRows.clear();
    } else {
      query.Done(atEnd);
      bound.reset();
    }
    open = false;
  }

  enum class Short { Whole, Long, Failed };

  // Runs the query limited to one row more than a short result, its values bound, and reads what it gives.
  Short RunShort(const Connection& connection, const std::string& sql, const std::vector<OdbcParameter>& values,
                 std::string* error) {
    const SQLHSTMT statement =
        shortQuery.For(connection, sql + " LIMIT " + std::to_string(kShortResultRows + 1), error);
    if (statement == SQL_NULL_HANDLE) return Short::Failed;
    BoundValues boundValues(values);
    if (!ExecutePrepared(statement, boundValues, error)) {
      shortQuery.Done(false);
      return Short::Failed;
    }
    SQLSMALLINT count = 0;
    SQLNumResultCols(statement, &count);
    std::deque<std::vector<std::string>> rows;
    std::vector<std::string> row;
    for (;;) {
      const Fetched fetched = FetchRow(statement, count, &row, error);
      if (fetched == Fetched::Failed) {
        shortQuery.Done(false);
        return Short::Failed;
      }
      if (fetched == Fetched::End) break;
      rows.push_back(std::move(row));
    }
    shortQuery.Done(true);
    if (rows.size() > kShortResultRows) return Short::Long;
    columns = count;
    shortRows = std::move(rows);
    fromShort = true;
    open = true;
    return Short::Whole;
  }
};

OdbcSession::Impl::~Impl() {
  for (OdbcCursor::Impl* cursor : cursors) {
    cursor->Finish(false);
    cursor->query = PreparedQuery();
    cursor->shortQuery = PreparedQuery();
    cursor->session = nullptr;
  }
}

OdbcCursor::OdbcCursor(OdbcSession& session) : impl_(std::make_unique<Impl>(session, ++session.impl_->walks)) {
  session.impl_->cursors.push_back(impl_.get());
}

OdbcCursor::~OdbcCursor() {
  Close();
  if (impl_->session != nullptr) std::erase(impl_->session->impl_->cursors, impl_.get());
}

std::string OdbcCursor::Run(const std::string& sql, const std::vector<OdbcParameter>& parameters, bool takesLimit) {
  Impl& cursor = *impl_;
  if (cursor.session == nullptr) return "The connection is closed.";
  OdbcSession::Impl& session = *cursor.session->impl_;
  Close();
  std::string error;
  std::string text = sql;
  std::vector<OdbcParameter> values = parameters;
  // A query read in two runs (a short one found long) counts once.
  bool counted = true;
  const std::string& dbms = cursor.session->DbmsName();
  if (takesLimit && ReadsShortResultsWhole(dbms)) {
    const std::string key = QueryKey(sql, values);
    if (key != cursor.longQuery) {
      switch (cursor.RunShort(session.connection, sql, values, &error)) {
        case Impl::Short::Whole: return {};
        case Impl::Short::Failed: return error;
        case Impl::Short::Long: break;
      }
      cursor.longQuery = key;
      counted = false;
    }
  }
  // Where the connection cannot keep the values (no room for its temporary table), they stay bound to the markers:
  // the driver then reads the result whole, as it would.
  if (!values.empty() && session.PassesValuesThroughTable(dbms) && session.StoreQueryValues(cursor.walk, values, &error)) {
    text = MarkersAsValueLookups(sql, cursor.walk);
    values.clear();
  }
  error.clear();
  const SQLHSTMT statement = cursor.query.For(session.connection, text, &error);
  if (statement == SQL_NULL_HANDLE) return error;
  cursor.bound = std::make_unique<BoundValues>(values);
  if (!ExecutePrepared(statement, *cursor.bound, &error, counted)) {
    cursor.Finish(false);
    return error;
  }
  SQLNumResultCols(statement, &cursor.columns);
  cursor.open = true;
  return {};
}

std::vector<std::string> OdbcCursor::Columns() {
  const SQLHSTMT statement = impl_->fromShort ? impl_->shortQuery.Handle() : impl_->query.Handle();
  return statement != SQL_NULL_HANDLE ? ColumnNames(statement) : std::vector<std::string>();
}

bool OdbcCursor::IsOpen() const { return impl_->open && !impl_->fromShort; }

bool OdbcCursor::Next(std::vector<std::string>* cells, std::string* error) {
  Impl& cursor = *impl_;
  if (!cursor.open) return false;
  if (cursor.fromShort) {
    if (cursor.shortRows.empty()) {
      cursor.Finish(true);
      return false;
    }
    *cells = std::move(cursor.shortRows.front());
    cursor.shortRows.pop_front();
    return true;
  }
  const Fetched fetched = FetchRow(cursor.query.Handle(), cursor.columns, cells, error);
  if (fetched == Fetched::Row) return true;
  // At the end the result closes at once: on SQLite an open one would keep other connections from writing.
  cursor.Finish(fetched == Fetched::End);
  return false;
}

void OdbcCursor::Close() {
  if (impl_->open) impl_->Finish(false);
}

}  // namespace detail

long OdbcStatementCount() { return detail::statementCount.load(); }

}  // namespace qv
