// The ODBC calls themselves, in UTF-8 as the data source holds text: connect, run, read every cell as text, and
// the messages of failures. Kept apart from the Windows stand-ins, whose type names the ODBC headers declare too.
#include "platform/odbc_calls.h"

#include <sql.h>
#include <sqlext.h>

#include <atomic>
#include <memory>
#include <optional>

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
    std::string text = connection;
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

bool Run(SQLHSTMT statement, const std::string& sql, std::string* error) {
  ++statementCount;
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

// Reads the whole result of a statement that has run into the table.
void ReadResult(SQLHSTMT statement, OdbcTable* table) {
  SQLSMALLINT count = 0;
  SQLNumResultCols(statement, &count);
  for (SQLSMALLINT column = 1; column <= count; ++column) {
    SQLCHAR name[256] = {};
    SQLSMALLINT length = 0;
    SQLDescribeCol(statement, static_cast<SQLUSMALLINT>(column), name, static_cast<SQLSMALLINT>(sizeof name),
                   &length, nullptr, nullptr, nullptr, nullptr);
    table->columns.push_back(reinterpret_cast<const char*>(name));
  }
  for (;;) {
    const SQLRETURN rc = SQLFetch(statement);
    if (rc == SQL_NO_DATA) break;
    if (!SQL_SUCCEEDED(rc)) {
      table->error = Diagnostics(SQL_HANDLE_STMT, statement);
      return;
    }
    std::vector<std::string> row;
    for (SQLSMALLINT column = 1; column <= count; ++column) {
      row.push_back(CellText(statement, static_cast<SQLUSMALLINT>(column)));
    }
    table->rows.push_back(std::move(row));
  }
  table->ok = true;
}

// Runs a query on an open connection and reads its whole result.
OdbcTable QueryOn(const Connection& connection, const std::string& sql) {
  OdbcTable table;
  Statement statement = NewStatement(connection, &table.error);
  if (!statement || !Run(statement.get(), sql, &table.error)) return table;
  ReadResult(statement.get(), &table);
  return table;
}

}  // namespace

OdbcTable OdbcQueryUtf8(const std::string& connectionText, const std::string& sql) {
  Connection connection(connectionText);
  if (!connection.ok()) {
    OdbcTable table;
    table.error = connection.error();
    return table;
  }
  return QueryOn(connection, sql);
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
  // The last query, prepared once: a query run again with other values (a lookup per line or per element) runs
  // the same statement again rather than having the data source read its text anew each time.
  std::string preparedSql;
  Statement prepared;
  std::optional<std::string> dbmsName;  // asked when first needed
  std::string insertedKey;

  // The prepared statement of the query, its last result closed and its values unbound; null with the message
  // when the data source refused to prepare it.
  SQLHSTMT Prepared(const std::string& sql, std::string* error) {
    if (prepared && preparedSql == sql) {
      SQLFreeStmt(prepared.get(), SQL_CLOSE);
      SQLFreeStmt(prepared.get(), SQL_RESET_PARAMS);
      return prepared.get();
    }
    prepared.reset();
    preparedSql.clear();
    Statement statement = NewStatement(connection, error);
    if (!statement) return nullptr;
    std::string text = sql;
    if (!SQL_SUCCEEDED(SQLPrepare(statement.get(), reinterpret_cast<SQLCHAR*>(text.data()),
                                  static_cast<SQLINTEGER>(text.size())))) {
      *error = Diagnostics(SQL_HANDLE_STMT, statement.get());
      return nullptr;
    }
    prepared = std::move(statement);
    preparedSql = sql;
    return prepared.get();
  }
};

OdbcSession::OdbcSession(const std::string& connection) : impl_(std::make_unique<Impl>(connection)) {}

OdbcSession::~OdbcSession() = default;

bool OdbcSession::ok() const { return impl_->connection.ok(); }

const std::string& OdbcSession::error() const { return impl_->connection.error(); }

OdbcTable OdbcSession::Query(const std::string& sql, const std::vector<OdbcParameter>& parameters) {
  OdbcTable table;
  const SQLHSTMT statement = impl_->Prepared(sql, &table.error);
  if (statement == SQL_NULL_HANDLE) return table;
  BoundValues bound(parameters);
  if (bound.Bind(statement, &table.error)) {
    ++statementCount;
    const SQLRETURN rc = SQLExecute(statement);
    if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA) {
      ReadResult(statement, &table);
    } else {
      table.error = Diagnostics(SQL_HANDLE_STMT, statement);
    }
  }
  // No cursor stays open (on SQLite it would keep other connections from writing), no value stays bound to the
  // values going out of scope here.
  SQLFreeStmt(statement, SQL_CLOSE);
  SQLFreeStmt(statement, SQL_RESET_PARAMS);
  return table;
}

std::string OdbcSession::Execute(const std::string& sql, const std::vector<OdbcParameter>& parameters,
                                 long long* rows, OdbcTable* returned) {
  *rows = 0;
  std::string error;
  Statement statement = NewStatement(impl_->connection, &error);
  if (!statement) return error;
  BoundValues bound(parameters);
  if (!bound.Bind(statement.get(), &error) || !Run(statement.get(), sql, &error)) return error;
  SQLLEN changed = 0;
  if (SQL_SUCCEEDED(SQLRowCount(statement.get(), &changed))) *rows = changed;
  if (returned != nullptr) {
    ReadResult(statement.get(), returned);
    if (!returned->ok) return returned->error;
  }
  return {};
}

std::string OdbcSession::SetAutoCommit(bool on) {
  const SQLHDBC dbc = impl_->connection.handle();
  const auto value = static_cast<SQLULEN>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF);
  if (SQL_SUCCEEDED(SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(value), 0))) return {};
  return Diagnostics(SQL_HANDLE_DBC, dbc);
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

}  // namespace detail

long OdbcStatementCount() { return detail::statementCount.load(); }

}  // namespace qv
