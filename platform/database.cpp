// The shared connection and its transactions.
#include "platform/database.h"

#include <charconv>

#include "platform/codepage.h"
#include "platform/odbc.h"
#include "platform/odbc_calls.h"
#include "platform/paths.h"

IMPLEMENT_DYNAMIC(CDatabase, CObject)

namespace {

constexpr const char* kNotOpen = "Database is not open.";

// The message comes in UTF-8 and is converted to the ANSI code page before throwing. The exception
// is thrown as a heap pointer, so whoever catches it owns it.
[[noreturn]] void ThrowDatabaseError(const std::string& utf8Message) {
  throw new CDBException(qv::Utf8ToAnsi(utf8Message));
}

// The query that reads the identifier of the record the connection added last, by the data source's name.
std::string LastAddedIdQuery(const std::string& dbmsName, const std::string& table) {
  // Other data sources get the table's highest ID. That only names this connection's record when
  // it is read in the transaction that added it.
  if (dbmsName == "SQLite") return "SELECT last_insert_rowid()";  // the key column is the row identifier
  return "SELECT MAX(ID) FROM " + table;
}

}  // namespace

CDatabase::CDatabase() = default;

CDatabase::~CDatabase() { Close(); }

// Closes any earlier connection first, so reopening rolls back a transaction still open. The
// session is stored only after it reports success, so after a throw session_ stays null and IsOpen
// answers FALSE. The options are not used.
BOOL CDatabase::OpenEx(const char* connect, DWORD) {
  Close();
  m_strConnect = connect != nullptr ? connect : "";
  // The connect string is turned into ODBC form and converted to UTF-8 before the session sees it.
  auto session =
      std::make_unique<qv::detail::OdbcSession>(qv::AnsiToUtf8(qv::OdbcConnectionString(m_strConnect)));
  if (!session->ok()) ThrowDatabaseError(session->error());
  session_ = std::move(session);
  return TRUE;
}

BOOL CDatabase::IsOpen() const { return session_ ? TRUE : FALSE; }

// Does nothing when closed, so the destructor and OpenEx can call it at any time.
void CDatabase::Close() {
  if (!session_) return;
  // What was not committed is rolled back; a failure here has nothing left to report to.
  if (transaction_) session_->EndTransaction(false);
  transaction_.reset();
  session_.reset();
}

// Turning auto-commit off is what begins the transaction. transaction_ is set only after that
// succeeds, so a thrown failure leaves no transaction marked open.
BOOL CDatabase::BeginTrans() {
  if (!session_ || transaction_) return FALSE;
  const std::string error = session_->SetAutoCommit(false);
  if (!error.empty()) ThrowDatabaseError(error);
  transaction_.emplace();
  return TRUE;
}

// On a failed commit the transaction stays marked open and auto-commit stays off, so the caller
// can still call Rollback.
BOOL CDatabase::CommitTrans() {
  if (!session_ || !transaction_) return FALSE;
  const std::string error = session_->EndTransaction(true);
  if (!error.empty()) ThrowDatabaseError(error);
  transaction_.reset();
  // Restored only after a successful commit; an error from this call is not checked.
  session_->SetAutoCommit(true);
  return TRUE;
}

// Unlike CommitTrans, this clears the transaction and restores auto-commit before any error is
// thrown. A failed rollback therefore still leaves the connection outside a transaction.
BOOL CDatabase::Rollback() {
  if (!session_ || !transaction_) return FALSE;
  transaction_.reset();
  const std::string error = session_->EndTransaction(false);
  session_->SetAutoCommit(true);
  if (!error.empty()) ThrowDatabaseError(error);
  return TRUE;
}

void CDatabase::ExecuteSQL(const char* sql) {
  if (!session_) throw new CDBException(kNotOpen);
  long long rows = 0;
  // No parameters are bound, and the affected row count is read but not returned.
  const std::string error = session_->Execute(qv::AnsiToUtf8(sql), {}, &rows);
  if (!error.empty()) ThrowDatabaseError(error);
}

const CString& CDatabase::GetConnect() const { return m_strConnect; }

qv::detail::OdbcSession* CDatabase::Session() const { return session_.get(); }

namespace qv {

// Uses the key the session's insert gave back when it gives one; otherwise it reads the id with
// LastAddedIdQuery. The cell must parse entirely as a positive long: "42" gives 42, while "", "0",
// "-3" or "42x" give none.
std::optional<long> LastAddedId(CDatabase& database, const std::string& table) {
  detail::OdbcSession* session = database.Session();
  if (session == nullptr) throw new CDBException(kNotOpen);
  std::string cell;
  if (session->InsertGivesBackKey()) {
    cell = session->InsertedKey();
  } else {
    const OdbcTable result = session->Query(LastAddedIdQuery(session->DbmsName(), AnsiToUtf8(table)));
    if (!result.ok) ThrowDatabaseError(result.error);
    if (!result.rows.empty() && !result.rows[0].empty()) cell = result.rows[0][0];
  }
  long id = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), id);
  if (cell.empty() || error != std::errc() || end != cell.data() + cell.size() || id <= 0) return std::nullopt;
  return id;
}

std::string DatabaseFile(CDatabase& database) {
  detail::OdbcSession* session = database.Session();
  if (session == nullptr) throw new CDBException(kNotOpen);
  // Only SQLite keeps a file to name; every other data source answers "".
  if (session->DbmsName() != "SQLite") return {};
  // One row per attached database: its number, its name ("main" for the one the connection opened) and its file,
  // "" for one held in memory.
  const OdbcTable result = session->Query("PRAGMA database_list");
  if (!result.ok) ThrowDatabaseError(result.error);
  for (const std::vector<std::string>& row : result.rows) {
    // Skips short rows and every attached database but "main".
    if (row.size() < 3 || row[1] != "main") continue;
    return row[2].empty() ? std::string() : ToWindowsPath(row[2]);
  }
  return {};
}

std::vector<std::string> TableColumns(CDatabase& database, const std::string& table) {
  detail::OdbcSession* session = database.Session();
  if (session == nullptr) throw new CDBException(kNotOpen);
  // "WHERE 1 = 0" matches no row, so the result carries the column names without reading data. The
  // table name is inserted as given.
  const OdbcTable result = session->Query("SELECT * FROM " + AnsiToUtf8(table) + " WHERE 1 = 0");
  if (!result.ok) ThrowDatabaseError(result.error);
  std::vector<std::string> columns;
  for (const std::string& column : result.columns) columns.push_back(Utf8ToAnsi(column));
  return columns;
}

}  // namespace qv
