// Late-bound automation: variants, the ProgID registry, the running-object table, the dispatch driver and the
// automation exceptions.
#include "platform/automation.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/codepage.h"
#include "platform/number_text.h"

namespace {

struct Registration {
  CLSID clsid;
  qv::DispatchFactory factory;
};

// ProgIDs compare without case, as the registry's keys do.
std::string ProgIdKey(const std::string& progId) {
  // Lowercasing through AnsiToLower makes "Foo.Bar" and "FOO.BAR" one key, so a later registration
  // in another case replaces the earlier one.
  std::string key = progId;
  for (char& c : key) c = qv::AnsiToLower(c);
  return key;
}

std::map<std::string, Registration>& ProgIdRegistry() {
  static std::map<std::string, Registration> registry;
  return registry;
}

// Keyed by the class id's text, with one object per class id; RegisterActiveObject for the same id
// replaces the stored object.
std::map<std::string, qv::DispatchPtr>& RunningObjects() {
  static std::map<std::string, qv::DispatchPtr> running;
  return running;
}

std::string Hex(SCODE sc) {
  char text[16];
  // The mask keeps eight hex digits where long is 64 bits and a negative SCODE would otherwise
  // print sign-extended: -1 gives "ffffffff".
  std::snprintf(text, sizeof text, "%08lx", static_cast<unsigned long>(sc) & 0xFFFFFFFFUL);
  return text;
}

}  // namespace

namespace qv {

Variant Variant::Omitted() {
  Variant v;
  v.type = Type::Omitted;
  return v;
}
Variant Variant::Of(bool value) {
  Variant v;
  v.type = Type::Bool;
  v.boolean = value;
  return v;
}
// int gets its own overload so that a literal such as 5 does not face an ambiguous choice among
// long, double and bool.
Variant Variant::Of(int value) { return Of(static_cast<long>(value)); }
Variant Variant::Of(long value) {
  Variant v;
  v.type = Type::Integer;
  v.integer = value;
  return v;
}
Variant Variant::Of(double value) {
  Variant v;
  v.type = Type::Double;
  v.number = value;
  return v;
}
Variant Variant::Of(const std::string& value) {
  Variant v;
  v.type = Type::Text;
  v.text = value;
  return v;
}
// A null pointer gives an empty Text variant, not Empty.
Variant Variant::Of(const char* value) { return Of(std::string(value ? value : "")); }
Variant Variant::Of(DispatchPtr value) {
  Variant v;
  v.type = Type::Dispatch;
  v.object = std::move(value);
  return v;
}

std::string Variant::ToText() const {
  switch (type) {
    case Type::Empty: return {};
    case Type::Bool: return boolean ? "True" : "False";
    case Type::Integer: return std::to_string(integer);
    case Type::Double: {
      char text[64];
      // %.15g drops trailing zeros and switches to exponent form for very large or small values:
      // 2.5 gives "2.5" and 1e20 gives "1e+20".
      qv::PrintfInto(text, sizeof text, "%.15g", number);
      return text;
    }
    case Type::Text: return text;
    default: AfxThrowOleDispatchException(DISP_E_TYPEMISMATCH, "Type mismatch.");
  }
}

long long Variant::ToInteger() const {
  switch (type) {
    case Type::Empty: return 0;
    // True converts to -1 and False to 0, following the automation convention.
    case Type::Bool: return boolean ? -1 : 0;
    case Type::Integer: return integer;
    // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    case Type::Double: return static_cast<long long>(number);
    case Type::Text: {
      char* end = nullptr;
      const long long value = std::strtoll(text.c_str(), &end, 10);
      // The whole text must be a base-10 number. "42" gives 42, and so does " 42" because strtoll
      // skips leading spaces. "", "42a" and "4.2" fall through to the type-mismatch throw.
      if (!text.empty() && end != nullptr && *end == '\0') return value;
      break;
    }
    default: break;
  }
  AfxThrowOleDispatchException(DISP_E_TYPEMISMATCH, "Type mismatch.");
}

bool Variant::ToBool() const {
  if (type == Type::Text) {
    // Only these exact spellings count as text booleans. "true" goes on to ToInteger, which
    // throws, while "1" gives true.
    if (text == "True") return true;
    if (text == "False") return false;
  }
  return ToInteger() != 0;
}

DispatchPtr Variant::ToDispatch() const {
  if (type == Type::Dispatch) return object;
  AfxThrowOleDispatchException(DISP_E_TYPEMISMATCH, "Type mismatch.");
}

std::string Variant::Describe() const {
  switch (type) {
    case Type::Empty: return "Empty";
    case Type::Omitted: return "(omitted)";
    case Type::Text: return "\"" + text + "\"";
    // A Dispatch variant holding null describes itself as "Nothing".
    case Type::Dispatch: return object ? "<" + object->TypeName() + ">" : "Nothing";
    default: return ToText();
  }
}

DispatchObject::~DispatchObject() = default;

void RegisterProgId(const std::string& progId, const CLSID& clsid, DispatchFactory factory) {
  ProgIdRegistry()[ProgIdKey(progId)] = {clsid, std::move(factory)};
}

void UnregisterProgId(const std::string& progId) { ProgIdRegistry().erase(ProgIdKey(progId)); }

void RegisterActiveObject(const CLSID& clsid, DispatchPtr object) { RunningObjects()[clsid.text] = std::move(object); }

void RevokeActiveObject(const CLSID& clsid) { RunningObjects().erase(clsid.text); }

bool SameMember(const std::string& member, const char* name) {
  std::size_t i = 0;
  // Compares character by character without case and stops at the shorter string. The final check
  // then requires both to end together, so "Name" matches "NAME" but not "Names".
  for (; i < member.size() && name[i] != '\0'; ++i) {
    if (qv::AnsiToLower(member[i]) != qv::AnsiToLower(name[i])) {
      return false;
    }
  }
  return i == member.size() && name[i] == '\0';
}

}  // namespace qv

HRESULT CLSIDFromProgID(const char* progId, CLSID* clsid) {
  if (progId == nullptr || clsid == nullptr) return E_INVALIDARG;
  const auto found = ProgIdRegistry().find(ProgIdKey(progId));
  if (found == ProgIdRegistry().end()) {
    *clsid = CLSID{};  // as the system does: a failed lookup leaves no class id
    return CO_E_CLASSSTRING;
  }
  *clsid = found->second.clsid;
  return S_OK;
}

HRESULT GetActiveObject(const CLSID& clsid, void*, qv::DispatchPtr* object) {
  if (object == nullptr) return E_INVALIDARG;
  const auto found = RunningObjects().find(clsid.text);
  // An empty class id never finds an object, even one stored under the empty text, and a stored
  // null counts as unavailable.
  if (clsid.text.empty() || found == RunningObjects().end() || !found->second) return MK_E_UNAVAILABLE;
  *object = found->second;
  return S_OK;
}

COleException::COleException(SCODE sc) : CException("Automation error, SCODE " + Hex(sc) + "."), m_sc(sc) {}

COleDispatchException::COleDispatchException(SCODE sc, std::string description)
    : CException(description), m_scError(sc), m_strDescription(std::move(description)) {}

// Throws a pointer to a heap object, so handlers catch by pointer, and the object must be freed by
// whoever handles it.
void AfxThrowOleException(SCODE sc) { throw new COleException(sc); }

void AfxThrowOleDispatchException(SCODE sc, const std::string& description) {
  throw new COleDispatchException(sc, description);
}

COleDispatchDriver::~COleDispatchDriver() = default;

BOOL COleDispatchDriver::CreateDispatch(const char* progId, COleException* error) {
  // Releasing first means a failed creation leaves the driver with no object rather than the
  // previous one.
  ReleaseDispatch();
  const auto found = progId != nullptr ? ProgIdRegistry().find(ProgIdKey(progId)) : ProgIdRegistry().end();
  if (found == ProgIdRegistry().end()) {
    if (error != nullptr) error->m_sc = CO_E_CLASSSTRING;
    return FALSE;
  }
  // A registered ProgID whose factory is missing or returns null is reported as
  // REGDB_E_CLASSNOTREG. This keeps it apart from an unknown ProgID, which gets CO_E_CLASSSTRING.
  qv::DispatchPtr object = found->second.factory ? found->second.factory() : nullptr;
  if (!object) {
    if (error != nullptr) error->m_sc = REGDB_E_CLASSNOTREG;
    return FALSE;
  }
  m_lpDispatch = std::move(object);
  return TRUE;
}

void COleDispatchDriver::AttachDispatch(qv::DispatchPtr object) { m_lpDispatch = std::move(object); }

qv::DispatchPtr COleDispatchDriver::DetachDispatch() { return std::move(m_lpDispatch); }

void COleDispatchDriver::ReleaseDispatch() { m_lpDispatch.reset(); }

qv::Variant COleDispatchDriver::GetProperty(const std::string& member, const std::vector<qv::Variant>& args) const {
  if (!m_lpDispatch) AfxThrowOleException(E_POINTER);
  return m_lpDispatch->Invoke(member, DISPATCH_PROPERTYGET, args);
}

void COleDispatchDriver::SetProperty(const std::string& member, const qv::Variant& value,
                                     const std::vector<qv::Variant>& args) {
  if (!m_lpDispatch) AfxThrowOleException(E_POINTER);
  // The value goes last, after the index arguments: SetProperty("Item", v, {row, col}) invokes
  // with {row, col, v}.
  std::vector<qv::Variant> all = args;
  all.push_back(value);
  m_lpDispatch->Invoke(member, DISPATCH_PROPERTYPUT, all);
}

qv::Variant COleDispatchDriver::Call(const std::string& member, const std::vector<qv::Variant>& args) {
  if (!m_lpDispatch) AfxThrowOleException(E_POINTER);
  return m_lpDispatch->Invoke(member, DISPATCH_METHOD, args);
}

qv::DispatchPtr COleDispatchDriver::GetObject(const std::string& member, const std::vector<qv::Variant>& args) const {
  if (!m_lpDispatch) AfxThrowOleException(E_POINTER);
  // Passing both flags lets the member be either a property or a method. A result that is not a
  // non-null Dispatch throws E_POINTER instead of returning null.
  qv::Variant result = m_lpDispatch->Invoke(member, DISPATCH_PROPERTYGET | DISPATCH_METHOD, args);
  if (result.type != qv::Variant::Type::Dispatch || !result.object) AfxThrowOleException(E_POINTER);
  return result.object;
}
