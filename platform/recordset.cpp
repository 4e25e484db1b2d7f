// The record set: its result walked row by row as the data source hands it over, and written back through bound
// statements.
#include "platform/recordset.h"

#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>

#include "platform/codepage.h"
#include "platform/database.h"
#include "platform/held_while_working.h"
#include "platform/number_text.h"
#include "platform/odbc.h"
#include "platform/odbc_calls.h"

IMPLEMENT_DYNAMIC(CRecordset, CObject)

namespace {

// The column by which Edit, Update and Delete find their record.
constexpr const char* kKeyColumn = "ID";
constexpr const char* kPastEnd = "Attempt to scroll past end or before beginning of data.";
constexpr const char* kNoCurrentRecord = "No current record.";
constexpr const char* kNotOpen = "Recordset is not open.";
constexpr const char* kReadOnly = "Recordset is read-only.";

[[noreturn]] void ThrowRecordsetError(const std::string& message) { throw new CDBException(message); }

using Field = CFieldExchange::Field;
using Kind = CFieldExchange::Kind;

void Add(CFieldExchange* pFX, const char* column, Kind kind, void* value, int maxLength) {
  pFX->fields.push_back({qv::PlainIdentifiers(column), kind, value, maxLength});
}

// A field's value as the text a result cell gives it, so that a change shows as a different text.
std::string ValueText(const Field& field) {
  switch (field.kind) {
    case Kind::Long: return std::to_string(*static_cast<LONG*>(field.value));
    case Kind::Bool: return std::to_string(*static_cast<BOOL*>(field.value));
    case Kind::Date: return std::to_string(*static_cast<int64_t*>(field.value));
    case Kind::Double: {
      char text[64];
      qv::PrintfInto(text, sizeof text, "%.17g", *static_cast<double*>(field.value));
      return text;
    }
    case Kind::Text: return *static_cast<CString*>(field.value);
  }
  return {};
}

// A text cut to the field's most characters.
std::string Clipped(const Field& field, const std::string& text) {
  const bool tooLong = field.maxLength > 0 && text.size() > static_cast<std::size_t>(field.maxLength);
  return tooLong ? text.substr(0, static_cast<std::size_t>(field.maxLength)) : text;
}

// A result cell (1252; "" for NULL) into the field's member.
void LoadField(const Field& field, const std::string& cell) {
  switch (field.kind) {
    case Kind::Long: *static_cast<LONG*>(field.value) = static_cast<LONG>(std::strtol(cell.c_str(), nullptr, 10)); break;
    case Kind::Bool:
      // A boolean column reads "1" or "0" from SQLite and may read "t" or "f" elsewhere.
      *static_cast<BOOL*>(field.value) = (cell == "t" || cell == "true" || std::strtol(cell.c_str(), nullptr, 10) != 0);
      break;
    case Kind::Date: *static_cast<int64_t*>(field.value) = std::strtoll(cell.c_str(), nullptr, 10); break;
    case Kind::Double: *static_cast<double*>(field.value) = qv::Strtod(cell.c_str(), nullptr); break;
    case Kind::Text: *static_cast<CString*>(field.value) = Clipped(field, cell); break;
  }
}

void SetNull(const Field& field) { LoadField(field, ""); }

// What AddNew leaves in a field, so that Update tells a field the caller set, to whatever value (FALSE, 0 and ""
// included), from one it left alone, which stays NULL: a value no caller gives (the framework's pseudo NULL). A text
// holds one NUL character, which reads as "" through c_str().
constexpr LONG kPseudoNullLong = std::numeric_limits<LONG>::min();
constexpr BOOL kPseudoNullBool = std::numeric_limits<BOOL>::min();
constexpr int64_t kPseudoNullDate = std::numeric_limits<int64_t>::min();
constexpr uint64_t kPseudoNullDoubleBits = 0x7FF8'0000'5155'4E4CULL;  // a quiet NaN of its own
const std::string kPseudoNullText(1, '\0');

void SetPseudoNull(const Field& field) {
  switch (field.kind) {
    case Kind::Long: *static_cast<LONG*>(field.value) = kPseudoNullLong; break;
    case Kind::Bool: *static_cast<BOOL*>(field.value) = kPseudoNullBool; break;
    case Kind::Date: *static_cast<int64_t*>(field.value) = kPseudoNullDate; break;
    case Kind::Double: *static_cast<double*>(field.value) = std::bit_cast<double>(kPseudoNullDoubleBits); break;
    case Kind::Text: *static_cast<CString*>(field.value) = kPseudoNullText; break;
  }
}

bool IsPseudoNull(const Field& field) {
  switch (field.kind) {
    case Kind::Long: return *static_cast<LONG*>(field.value) == kPseudoNullLong;
    case Kind::Bool: return *static_cast<BOOL*>(field.value) == kPseudoNullBool;
    case Kind::Date: return *static_cast<int64_t*>(field.value) == kPseudoNullDate;
    case Kind::Double: return std::bit_cast<uint64_t>(*static_cast<double*>(field.value)) == kPseudoNullDoubleBits;
    case Kind::Text: return *static_cast<CString*>(field.value) == kPseudoNullText;
  }
  return false;
}

// The rows the process's record sets hold now, and the most they held at once (qv::RecordRowsHeldPeak).
std::atomic<long> rowsHeld{0};
std::atomic<long> rowsHeldPeak{0};

// The rows one record set holds, counted into the process's.
class HeldRows {
 public:
  HeldRows() = default;
  HeldRows(const HeldRows&) = delete;
  HeldRows& operator=(const HeldRows&) = delete;
  ~HeldRows() { Set(0); }

  void Set(long rows) {
    const long now = rowsHeld += rows - rows_;
    rows_ = rows;
    for (long peak = rowsHeldPeak.load(); now > peak && !rowsHeldPeak.compare_exchange_weak(peak, now);) {
    }
  }

 private:
  long rows_ = 0;
};

// The key's value (a field's text) bound to the marker of "WHERE ID = ?".
qv::detail::OdbcParameter KeyParameter(const std::string& text) {
  qv::detail::OdbcParameter id;
  id.kind = qv::detail::OdbcParameter::Kind::Integer;
  id.integer = std::strtoll(text.c_str(), nullptr, 10);
  return id;
}

qv::detail::OdbcParameter Parameter(const Field& field) {
  using P = qv::detail::OdbcParameter;
  P parameter;
  switch (field.kind) {
    case Kind::Long: parameter.kind = P::Kind::Integer; parameter.integer = *static_cast<LONG*>(field.value); break;
    case Kind::Bool: parameter.kind = P::Kind::Integer; parameter.integer = *static_cast<BOOL*>(field.value) != 0; break;
    case Kind::Date: parameter.kind = P::Kind::Integer; parameter.integer = *static_cast<int64_t*>(field.value); break;
    case Kind::Double: parameter.kind = P::Kind::Double; parameter.real = *static_cast<double*>(field.value); break;
    case Kind::Text:
      parameter.kind = P::Kind::Text;
      parameter.text = qv::AnsiToUtf8(Clipped(field, *static_cast<CString*>(field.value)));
      break;
  }
  return parameter;
}

}  // namespace

namespace qv {

std::string PlainIdentifiers(const std::string& sql) {
  std::string plain;
  bool quoted = false;
  for (const char c : sql) {
    if (c == '\'') quoted = !quoted;
    if (!quoted && (c == '[' || c == ']')) continue;
    plain += c;
  }
  return plain;
}

long RecordRowsHeldPeak() { return rowsHeldPeak.load(); }

void ResetRecordRowsHeldPeak() { rowsHeldPeak = rowsHeld.load(); }

namespace detail {

// A record set's state; while its walk has rows still to read from the data source, the data source holds the
// query's result for it (on SQLite a read that keeps other connections from writing, on PostgreSQL a cursor in a
// transaction). Before the user is asked, the walk lets go: the rows still to come are read at once and the result
// closed, and the walk goes on through them afterwards, as a snapshot of the result would. The callers' walks that
// meet a question are short ones (a look-up), so that the rows so kept are few.
struct RecordsetState final : HeldWhileWorking {
  std::unique_ptr<CDatabase> ownDatabase;  // without a database object
  OdbcSession* session = nullptr;
  std::unique_ptr<OdbcCursor> cursor;  // after the database it runs on, so that it goes first
  CFieldExchange exchange;
  std::string table;
  std::string sql;
  std::vector<OdbcParameter> values;  // the filter's values the last query ran with
  bool readOnly = false;
  // The walk: the current record's cells and the next one's (in 1252), read one ahead so that the end of the result
  // is known, and the cursor closed, as the walk reaches the last record; no other row is kept.
  std::vector<std::string> current;
  std::optional<std::vector<std::string>> ahead;
  std::string aheadError;  // the data source's message where reading the next row failed; said by the move onto it
  // After letting go: the rows the walk has still to come to, and the data source's message where reading them
  // failed, said by the move past the last of them.
  bool letGo = false;
  std::deque<std::vector<std::string>> rest;
  std::string restError;
  long position = 0;       // the number of the current record from 0; at the end, the number after the last
  bool atEnd = true;
  bool empty = true;  // the result had no record
  long reached = 0;
  HeldRows held;
  enum class Pending { None, Adding, Editing } pending = Pending::None;
  std::vector<std::string> before;  // the fields' texts when Edit began

  // The current record's cells into the fields' members.
  void LoadCurrent() const {
    for (std::size_t i = 0; i < exchange.fields.size() && i < current.size(); ++i) {
      LoadField(exchange.fields[i], current[i]);
    }
  }

  // The key field; throws when the field exchange names none.
  const Field& Key() const {
    for (const Field& field : exchange.fields) {
      if (AnsiEqualNoCase(field.column, kKeyColumn)) return field;
    }
    ThrowRecordsetError("The record set has no key column ID.");
  }

  // The fields an AddNew left alone read NULL again: no pseudo NULL outlives the adding.
  void DropPseudoNulls() const {
    for (const Field& field : exchange.fields) {
      if (IsPseudoNull(field)) SetNull(field);
    }
  }

  void CountHeld() {
    held.Set((atEnd ? 0 : 1) + (ahead ? 1 : 0) + static_cast<long>(rest.size()));
  }

  // The next row of the result (in 1252), from the data source or from the rows kept when the walk let go; none at
  // the end, and none with the message where reading failed.
  std::optional<std::vector<std::string>> NextRow(std::string* error) {
    if (letGo) {
      if (rest.empty()) {
        *error = restError;
        return std::nullopt;
      }
      std::vector<std::string> row = std::move(rest.front());
      rest.pop_front();
      return row;
    }
    std::vector<std::string> cells;
    if (!cursor->Next(&cells, error)) return std::nullopt;
    for (std::string& cell : cells) cell = Utf8ToAnsi(cell);
    return cells;
  }

  // Reads the row after the current one; a failure is kept for the move that needs that row.
  void ReadAhead() {
    ahead = NextRow(&aheadError);
  }

  void LetGo() override {
    if (letGo || !cursor->IsOpen()) return;
    while (std::optional<std::vector<std::string>> row = NextRow(&restError)) rest.push_back(std::move(*row));
    cursor->Close();
    letGo = true;
    CountHeld();
  }

  // Runs the query and stands on its first record, or at the end of an empty result; throws when the data source
  // refuses.
  void Run() {
    pending = Pending::None;
    DropPseudoNulls();
    ahead.reset();
    aheadError.clear();
    letGo = false;
    rest.clear();
    restError.clear();
    current.clear();
    position = 0;
    atEnd = true;
    empty = true;
    CountHeld();
    std::string error = cursor->Run(AnsiToUtf8(sql), values, true);
    if (error.empty()) {
      ReadAhead();
      error = aheadError;
    }
    if (!error.empty()) ThrowRecordsetError(Utf8ToAnsi(error));
    if (ahead) MoveOn();
  }

  // The row read ahead becomes the current record; the next is read.
  void MoveOn() {
    current = std::move(*ahead);
    atEnd = false;
    empty = false;
    if (reached < position + 1) reached = position + 1;
    LoadCurrent();
    ReadAhead();
    CountHeld();
  }
};

}  // namespace detail
}  // namespace qv

CDBException::CDBException(std::string message) : CException(message), m_strError(std::move(message)) {}

CRecordset::CRecordset(CDatabase* database) : m_pDatabase(database) {}

CRecordset::~CRecordset() = default;

CString CRecordset::GetDefaultConnect() { return "ODBC;"; }

CString CRecordset::GetDefaultSQL() { return {}; }

void CRecordset::DoFieldExchange(CFieldExchange*) {}

const std::string& CRecordset::GetSQL() const {
  static const std::string none;
  return state_ ? state_->sql : none;
}

BOOL CRecordset::IsOpen() const { return state_ ? TRUE : FALSE; }

BOOL CRecordset::Open(UINT openType, const char* sql, DWORD options) {
  if (state_) Close();
  if (openType == kUseDefaultType) openType = m_nDefaultType;
  auto state = std::make_unique<qv::detail::RecordsetState>();
  state->readOnly = (options & readOnly) != 0;
  CDatabase* database = m_pDatabase;
  if (database == nullptr) {
    state->ownDatabase = std::make_unique<CDatabase>();
    database = state->ownDatabase.get();
  }
  // A database not yet connected connects with this record set's data source.
  if (!database->IsOpen()) database->OpenEx(GetDefaultConnect().c_str());
  state->session = database->Session();
  state->cursor = std::make_unique<qv::detail::OdbcCursor>(*state->session);
  DoFieldExchange(&state->exchange);
  state->table = qv::PlainIdentifiers(sql != nullptr && *sql != '\0' ? std::string(sql) : GetDefaultSQL());
  state_ = std::move(state);
  try {
    Requery();
  } catch (CDBException*) {
    state_.reset();  // a record set whose query failed is not open
    throw;
  }
  return TRUE;
}

BOOL CRecordset::Requery() {
  if (!state_) ThrowRecordsetError(kNotOpen);
  std::string select;
  for (const Field& field : state_->exchange.fields) select += (select.empty() ? "" : ", ") + field.column;
  std::string sql = "SELECT " + (select.empty() ? std::string("*") : select) + " FROM " + state_->table;
  if (!m_strFilter.empty()) sql += " WHERE " + qv::PlainIdentifiers(m_strFilter);
  if (!m_strSort.empty()) sql += " ORDER BY " + qv::PlainIdentifiers(m_strSort);
  state_->sql = sql;
  state_->values.clear();
  for (const CString& value : m_filterValues) {
    qv::detail::OdbcParameter parameter;
    parameter.kind = qv::detail::OdbcParameter::Kind::Text;
    parameter.text = qv::AnsiToUtf8(value);
    state_->values.push_back(std::move(parameter));
  }
  state_->reached = 0;
  state_->Run();
  return TRUE;
}

void CRecordset::Close() {
  if (state_) state_->DropPseudoNulls();
  state_.reset();
}

// The walk goes forward only: back at the first record it runs its query again, as the last Open or Requery ran it,
// unless it stands there. The records reached so far stay counted.
void CRecordset::MoveFirst() {
  if (!state_) ThrowRecordsetError(kNotOpen);
  if (state_->empty) ThrowRecordsetError(kPastEnd);
  if (state_->position == 0 && !state_->atEnd) {
    state_->pending = qv::detail::RecordsetState::Pending::None;
    state_->LoadCurrent();
    return;
  }
  state_->Run();
  if (state_->empty) ThrowRecordsetError(kPastEnd);
}

void CRecordset::MoveNext() {
  if (!state_) ThrowRecordsetError(kNotOpen);
  if (IsEOF()) ThrowRecordsetError(kPastEnd);
  if (!state_->aheadError.empty()) ThrowRecordsetError(qv::Utf8ToAnsi(state_->aheadError));
  state_->pending = qv::detail::RecordsetState::Pending::None;
  state_->DropPseudoNulls();
  ++state_->position;
  if (state_->ahead) {
    state_->MoveOn();
    return;
  }
  state_->atEnd = true;
  state_->current.clear();
  state_->CountHeld();
}

BOOL CRecordset::IsEOF() const { return !state_ || state_->atEnd ? TRUE : FALSE; }

BOOL CRecordset::IsBOF() const { return !state_ || state_->empty ? TRUE : FALSE; }

long CRecordset::GetRecordCount() const { return state_ ? state_->reached : 0; }

BOOL CRecordset::CanUpdate() const { return state_ && !state_->readOnly ? TRUE : FALSE; }

void CRecordset::AddNew() {
  if (!state_) ThrowRecordsetError(kNotOpen);
  for (const Field& field : state_->exchange.fields) SetPseudoNull(field);
  state_->pending = qv::detail::RecordsetState::Pending::Adding;
}

void CRecordset::Edit() {
  if (!state_) ThrowRecordsetError(kNotOpen);
  if (IsEOF()) ThrowRecordsetError(kNoCurrentRecord);
  state_->before.clear();
  for (const Field& field : state_->exchange.fields) state_->before.push_back(ValueText(field));
  state_->pending = qv::detail::RecordsetState::Pending::Editing;
}

BOOL CRecordset::Update() {
  using Pending = qv::detail::RecordsetState::Pending;
  if (!state_ || state_->pending == Pending::None) ThrowRecordsetError(kNoCurrentRecord);
  if (!CanUpdate()) ThrowRecordsetError(kReadOnly);
  const Pending pending = state_->pending;
  state_->pending = Pending::None;
  // An added record takes every field set, an edited one the fields changed since Edit.
  std::vector<const Field*> changed;
  const auto& fields = state_->exchange.fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const bool written =
        pending == Pending::Adding ? !IsPseudoNull(fields[i]) : ValueText(fields[i]) != state_->before[i];
    if (written) changed.push_back(&fields[i]);
  }
  state_->DropPseudoNulls();
  if (changed.empty()) return FALSE;
  std::vector<qv::detail::OdbcParameter> parameters;
  for (const Field* field : changed) parameters.push_back(Parameter(*field));
  std::string sql;
  if (pending == Pending::Adding) {
    std::string names, markers;
    for (const Field* field : changed) {
      names += (names.empty() ? "" : ", ") + field->column;
      markers += markers.empty() ? "?" : ", ?";
    }
    sql = "INSERT INTO " + state_->table + " (" + names + ") VALUES (" + markers + ")";
  } else {
    const Field& key = state_->Key();
    std::string assignments;
    for (const Field* field : changed) assignments += (assignments.empty() ? "" : ", ") + field->column + " = ?";
    sql = "UPDATE " + state_->table + " SET " + assignments + " WHERE " + key.column + " = ?";
    parameters.push_back(KeyParameter(state_->before[static_cast<std::size_t>(&key - fields.data())]));
  }
  // An insert that can give back its record's key does so, and the connection keeps it for qv::LastAddedId;
  // until it has run, the connection knows none.
  qv::detail::OdbcSession& session = *state_->session;
  const bool givesBackKey = pending == Pending::Adding && session.InsertGivesBackKey();
  if (givesBackKey) {
    sql += std::string(" RETURNING ") + kKeyColumn;
    session.NoteInsertedKey({});
  }
  long long rows = 0;
  qv::OdbcTable returned;
  const std::string error = session.Execute(qv::AnsiToUtf8(sql), parameters, &rows, givesBackKey ? &returned : nullptr);
  if (!error.empty()) ThrowRecordsetError(qv::Utf8ToAnsi(error));
  if (givesBackKey) {
    rows = static_cast<long long>(returned.rows.size());
    if (rows > 0 && !returned.rows[0].empty()) session.NoteInsertedKey(returned.rows[0][0]);
  }
  // The current record as stored, for a move back onto it.
  if (pending == Pending::Editing && !IsEOF()) {
    auto& row = state_->current;
    for (std::size_t i = 0; i < fields.size() && i < row.size(); ++i) row[i] = ValueText(fields[i]);
  }
  return rows > 0 ? TRUE : FALSE;
}

void CRecordset::Delete() {
  if (!state_) ThrowRecordsetError(kNotOpen);
  if (IsEOF()) ThrowRecordsetError(kNoCurrentRecord);
  if (!CanUpdate()) ThrowRecordsetError(kReadOnly);
  const Field& key = state_->Key();
  long long rows = 0;
  const std::string error = state_->session->Execute(
      qv::AnsiToUtf8("DELETE FROM " + state_->table + " WHERE " + key.column + " = ?"), {KeyParameter(ValueText(key))},
      &rows);
  if (!error.empty()) ThrowRecordsetError(qv::Utf8ToAnsi(error));
}

void RFX_Long(CFieldExchange* pFX, const char* column, LONG& value) { Add(pFX, column, Kind::Long, &value, 0); }
void RFX_Bool(CFieldExchange* pFX, const char* column, BOOL& value) { Add(pFX, column, Kind::Bool, &value, 0); }
void RFX_Date(CFieldExchange* pFX, const char* column, int64_t& value) { Add(pFX, column, Kind::Date, &value, 0); }
void RFX_Double(CFieldExchange* pFX, const char* column, double& value) { Add(pFX, column, Kind::Double, &value, 0); }
void RFX_Text(CFieldExchange* pFX, const char* column, CString& value, int maxLength) {
  Add(pFX, column, Kind::Text, &value, maxLength);
}
