// CRecordset: the framework's ODBC record set, over the real data source (platform/odbc.h).
//
// A derived class names its data source (GetDefaultConnect, "ODBC;DSN=..."), its table (GetDefaultSQL) and its
// columns with their members (DoFieldExchange, one RFX_ call per column in the order of the select list).
// Whatever the open type, the record set walks its result forward as an ODBC cursor does: a row is fetched when the
// walk reaches it (one ahead, so that the cursor closes as the walk reaches the last record), and only the current
// record stays; a move back to the first record runs the query again. A short result (a look-up) is read whole as
// the query runs, so that nothing of the data source is held while it is walked (platform/odbc_calls.h); before the
// user is asked anything, a longer walk reads the rest of its result and lets go (platform/held_while_working.h). It adds, changes and deletes records with
// statements whose values are bound parameters. Every failure of the data source is thrown as a `CDBException*`
// carrying the driver's message.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/exception.h"
#include "platform/object.h"
#include "platform/win_types.h"

using CString = std::string;

// A failure of the data source, with the driver's message.
class QV_PLATFORM_API CDBException : public CException {
 public:
  explicit CDBException(std::string message);
  std::string m_strError;
};

class CDatabase;
class CFieldExchange;

namespace qv::detail {
struct RecordsetState;
}

class QV_PLATFORM_API CRecordset : public CObject {
  DECLARE_DYNAMIC(CRecordset)

 public:
  enum OpenType { dynaset = 0, snapshot = 1, forwardOnly = 2, dynamic = 3 };
  enum OpenOptions : DWORD { none = 0, readOnly = 0x0004 };
  static constexpr UINT kUseDefaultType = 0xFFFFFFFF;  // AFX_DB_USE_DEFAULT_TYPE

  // Without a database object the record set opens its own connection from GetDefaultConnect; with one it runs
  // on that connection (and in its transaction), connecting it first from GetDefaultConnect when it is closed.
  // The database outlives the record set's use of it.
  explicit CRecordset(CDatabase* database = nullptr);
  ~CRecordset() override;
  CRecordset(const CRecordset&) = delete;
  CRecordset& operator=(const CRecordset&) = delete;

  // Connects, runs the select list of the field exchange from the table (or `sql` in its place), restricted by
  // m_strFilter (its "?" markers bound to m_filterValues in order) and ordered by m_strSort when these are set,
  // and stands on the first record.
  virtual BOOL Open(UINT openType = kUseDefaultType, const char* sql = nullptr, DWORD options = none);
  virtual void Close();
  BOOL IsOpen() const;

  // MoveFirst throws on an empty result, MoveNext past the end and where the data source failed to give the next
  // record. Past the first record, MoveFirst runs the query of the last Open or Requery again (its filter values as
  // they were then), which reads the records as they are now.
  void MoveFirst();
  void MoveNext();
  BOOL IsEOF() const;
  // TRUE when the result has no record.
  BOOL IsBOF() const;
  // The records reached so far: one more with each move onto a record not seen before; a Requery starts it anew.
  long GetRecordCount() const;

  // Every field NULL; Update then inserts the fields set, to whatever value (FALSE, 0 and "" included), and leaves
  // the others NULL, so the data source assigns the key. Until it is set, a field holds a value no caller gives (a
  // text one NUL character, which reads as "" through c_str()); Update, a move, a Requery and Close put NULL's
  // reading ("", 0) back into the fields not set.
  virtual void AddNew();
  // Update then writes the fields changed since, to the current record found by its key "ID".
  virtual void Edit();
  // TRUE when a record was stored, FALSE when there was nothing to store.
  virtual BOOL Update();
  // Deletes the current record, found by its key "ID".
  virtual void Delete();
  // Runs the query again with the filter and sort as they are now, from the first record.
  virtual BOOL Requery();
  BOOL CanUpdate() const;

  virtual CString GetDefaultConnect();
  virtual CString GetDefaultSQL();
  virtual void DoFieldExchange(CFieldExchange* pFX);

  // The statement the last Open or Requery ran.
  const std::string& GetSQL() const;

  CString m_strFilter;
  // The texts the "?" markers of m_strFilter stand for, in order: bound to the query, never part of its text.
  std::vector<CString> m_filterValues;
  CString m_strSort;
  UINT m_nFields = 0;
  UINT m_nDefaultType = snapshot;
  CDatabase* m_pDatabase = nullptr;

 private:
  std::unique_ptr<qv::detail::RecordsetState> state_;
};

// The field exchange: the columns a record set's DoFieldExchange names, with the members that hold them.
class QV_PLATFORM_API CFieldExchange {
 public:
  enum class Kind { Long, Bool, Date, Double, Text };
  struct Field {
    std::string column;  // the name without brackets
    Kind kind;
    void* value;
    int maxLength;
  };
  std::vector<Field> fields;
};

// One column each, named as in the select list ("[ID]"); texts hold at most maxLength characters.
QV_PLATFORM_API void RFX_Long(CFieldExchange* pFX, const char* column, LONG& value);
QV_PLATFORM_API void RFX_Bool(CFieldExchange* pFX, const char* column, BOOL& value);
// A date and time as seconds since 1970.
QV_PLATFORM_API void RFX_Date(CFieldExchange* pFX, const char* column, int64_t& value);
QV_PLATFORM_API void RFX_Double(CFieldExchange* pFX, const char* column, double& value);
QV_PLATFORM_API void RFX_Text(CFieldExchange* pFX, const char* column, CString& value, int maxLength = 255);

namespace qv {
// The text with the brackets around names taken away, outside quoted values: "[Baugruppen]" is "Baugruppen".
QV_PLATFORM_API std::string PlainIdentifiers(const std::string& sql);

// The most result rows the process's open record sets held at one moment since ResetRecordRowsHeldPeak: what a
// walk costs in memory, whatever the size of its result (a record set holds its current record and the one read
// ahead).
QV_PLATFORM_API long RecordRowsHeldPeak();
QV_PLATFORM_API void ResetRecordRowsHeldPeak();
}  // namespace qv
