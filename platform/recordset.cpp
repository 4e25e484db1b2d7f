// The record set: a snapshot read whole, walked in memory, and written back through bound statements.
#include "platform/recordset.h"

#include <cstdlib>
#include <cstring>

#include "platform/codepage.h"
#include "platform/database.h"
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

namespace detail {

struct RecordsetState {
  std::unique_ptr<CDatabase> ownDatabase;  // without a database object
  OdbcSession* session = nullptr;
  CFieldExchange exchange;
  std::string table;
  std::string sql;
  bool readOnly = false;
  std::vector<std::vector<std::string>> rows;  // the snapshot, in 1252
  long position = 0;                            // index of the current record; rows.size() at the end
  long reached = 0;
  enum class Pending { None, Adding, Editing } pending = Pending::None;
  std::vector<std::string> before;  // the fields' texts when AddNew or Edit began

  // The current record's cells into the fields' members.
  void LoadCurrent() const {
    const auto& row = rows[static_cast<std::size_t>(position)];
    for (std::size_t i = 0; i < exchange.fields.size() && i < row.size(); ++i) LoadField(exchange.fields[i], row[i]);
  }

  // The key field; throws when the field exchange names none.
  const Field& Key() const {
    for (const Field& field : exchange.fields) {
      if (AnsiEqualNoCase(field.column, kKeyColumn)) return field;
    }
    ThrowRecordsetError("The record set has no key column ID.");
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
  std::vector<qv::detail::OdbcParameter> values;
  for (const CString& value : m_filterValues) {
    qv::detail::OdbcParameter parameter;
    parameter.kind = qv::detail::OdbcParameter::Kind::Text;
    parameter.text = qv::AnsiToUtf8(value);
    values.push_back(std::move(parameter));
  }
  qv::OdbcTable result = state_->session->Query(qv::AnsiToUtf8(sql), values);
  if (!result.ok) ThrowRecordsetError(qv::Utf8ToAnsi(result.error));
  for (auto& row : result.rows) {
    for (std::string& cell : row) cell = qv::Utf8ToAnsi(cell);
  }
  state_->rows = std::move(result.rows);
  state_->pending = qv::detail::RecordsetState::Pending::None;
  state_->position = 0;
  state_->reached = 0;
  if (!state_->rows.empty()) MoveFirst();
  return TRUE;
}

void CRecordset::Close() { state_.reset(); }

void CRecordset::MoveFirst() {
  if (!state_) ThrowRecordsetError(kNotOpen);
  if (state_->rows.empty()) ThrowRecordsetError(kPastEnd);
  state_->position = 0;
  if (state_->reached < 1) state_->reached = 1;
  state_->LoadCurrent();
}

void CRecordset::MoveNext() {
  if (!state_) ThrowRecordsetError(kNotOpen);
  if (IsEOF()) ThrowRecordsetError(kPastEnd);
  const long next = ++state_->position;
  if (next >= static_cast<long>(state_->rows.size())) return;
  if (state_->reached < next + 1) state_->reached = next + 1;
  state_->LoadCurrent();
}

BOOL CRecordset::IsEOF() const {
  return !state_ || state_->position >= static_cast<long>(state_->rows.size()) ? TRUE : FALSE;
}

BOOL CRecordset::IsBOF() const { return !state_ || state_->rows.empty() ? TRUE : FALSE; }

long CRecordset::GetRecordCount() const { return state_ ? state_->reached : 0; }

BOOL CRecordset::CanUpdate() const { return state_ && !state_->readOnly ? TRUE : FALSE; }

void CRecordset::AddNew() {
  if (!state_) ThrowRecordsetError(kNotOpen);
  state_->before.clear();
  for (const Field& field : state_->exchange.fields) {
    SetNull(field);
    state_->before.push_back(ValueText(field));
  }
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
  std::vector<const Field*> changed;
  const auto& fields = state_->exchange.fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (ValueText(fields[i]) != state_->before[i]) changed.push_back(&fields[i]);
  }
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
  if (pending == Pending::Editing && !IsEOF()) {
    auto& row = state_->rows[static_cast<std::size_t>(state_->position)];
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
