// Late-bound automation in the manner of OLE: objects called by member name with variant arguments, the
// dispatch driver that holds one, class ids from ProgIDs, the running-object table, and the framework's two
// automation exceptions. Outside programs that the suite drives this way (the spreadsheet program) register
// their ProgIDs and running objects here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/exception.h"
#include "platform/win_types.h"

using HRESULT = std::int32_t;  // 32 bits, as on Windows: the error codes are negative
using SCODE = std::int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003U);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057U);
constexpr HRESULT CO_E_CLASSSTRING = static_cast<HRESULT>(0x800401F3U);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154U);
constexpr HRESULT MK_E_UNAVAILABLE = static_cast<HRESULT>(0x800401E3U);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003U);
constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005U);
constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006U);
constexpr HRESULT DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009U);
constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000BU);
constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000EU);
constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }

// How a member is called.
constexpr WORD DISPATCH_METHOD = 0x1;
constexpr WORD DISPATCH_PROPERTYGET = 0x2;
constexpr WORD DISPATCH_PROPERTYPUT = 0x4;

// A class id as the registry gives it for a ProgID ("{00024500-...}"); empty: none.
struct QV_PLATFORM_API CLSID {
  std::string text;
  bool operator==(const CLSID&) const = default;
};

namespace qv {

class DispatchObject;
using DispatchPtr = std::shared_ptr<DispatchObject>;

// A VARIANT as far as late-bound calls exchange them. Texts are in code page 1252. An omitted optional argument
// is its own kind, as VT_ERROR with DISP_E_PARAMNOTFOUND is on Windows.
struct QV_PLATFORM_API Variant {
  enum class Type { Empty, Omitted, Bool, Integer, Double, Text, Dispatch };
  Type type = Type::Empty;
  bool boolean = false;
  long long integer = 0;
  double number = 0;
  std::string text;
  DispatchPtr object;

  static Variant Omitted();
  static Variant Of(bool value);
  static Variant Of(int value);
  static Variant Of(long value);
  static Variant Of(double value);
  static Variant Of(const std::string& value);
  static Variant Of(const char* value);
  static Variant Of(DispatchPtr value);

  bool IsOmitted() const { return type == Type::Omitted; }
  // Conversions as the automation's own coercion does them; a value that does not convert throws
  // COleDispatchException with DISP_E_TYPEMISMATCH.
  std::string ToText() const;
  long long ToInteger() const;
  bool ToBool() const;
  DispatchPtr ToDispatch() const;
  // The value as the call log shows it: "A1" in quotes, numbers plain, True/False, <Worksheet>, (omitted).
  std::string Describe() const;
};

// An object reached by late binding: every call names its member (without case) and passes its arguments.
// A member or argument the object refuses throws COleDispatchException, as the object's IDispatch::Invoke
// reports DISP_E_EXCEPTION with its EXCEPINFO.
class QV_PLATFORM_API DispatchObject : public std::enable_shared_from_this<DispatchObject> {
 public:
  virtual ~DispatchObject();
  // The object's type name in its object model ("Application", "Worksheet").
  virtual std::string TypeName() const = 0;
  virtual Variant Invoke(const std::string& member, WORD flags, const std::vector<Variant>& args) = 0;
};

// The registry: a ProgID resolves to a class id; with a factory, an instance can be created through it.
using DispatchFactory = std::function<DispatchPtr()>;
QV_PLATFORM_API void RegisterProgId(const std::string& progId, const CLSID& clsid, DispatchFactory factory);
QV_PLATFORM_API void UnregisterProgId(const std::string& progId);

// The running-object table: the active object of a class, as a running program registers itself.
QV_PLATFORM_API void RegisterActiveObject(const CLSID& clsid, DispatchPtr object);
QV_PLATFORM_API void RevokeActiveObject(const CLSID& clsid);

// Compares a member name without case (ASCII), as dispatch names compare.
QV_PLATFORM_API bool SameMember(const std::string& member, const char* name);

}  // namespace qv

// A class id from the registry: S_OK, or CO_E_CLASSSTRING for a ProgID it does not know.
QV_PLATFORM_API HRESULT CLSIDFromProgID(const char* progId, CLSID* clsid);
// The running object of a class: S_OK with the object, or MK_E_UNAVAILABLE when none is registered.
QV_PLATFORM_API HRESULT GetActiveObject(const CLSID& clsid, void* reserved, qv::DispatchPtr* object);

// The framework's general automation error: a status code; the text names it.
class QV_PLATFORM_API COleException : public CException {
 public:
  explicit COleException(SCODE sc = S_OK);
  SCODE m_sc;
};

// An error the called object reported through its dispatch interface: status code and the object's description.
class QV_PLATFORM_API COleDispatchException : public CException {
 public:
  COleDispatchException(SCODE sc, std::string description);
  SCODE m_scError;
  WORD m_wCode = 0;
  std::string m_strDescription;
};

// Throw with new, as MFC does; the catcher deletes.
[[noreturn]] QV_PLATFORM_API void AfxThrowOleException(SCODE sc);
[[noreturn]] QV_PLATFORM_API void AfxThrowOleDispatchException(SCODE sc, const std::string& description);

// Holds one dispatch object and calls it by member name (MFC's COleDispatchDriver with the type library's
// wrappers folded into named calls). A call without an object throws COleException E_POINTER.
class QV_PLATFORM_API COleDispatchDriver {
 public:
  COleDispatchDriver() = default;
  explicit COleDispatchDriver(qv::DispatchPtr object) : m_lpDispatch(std::move(object)) {}
  virtual ~COleDispatchDriver();

  // Creates an instance through the ProgID. FALSE (and the status in `error` when given) when the ProgID
  // does not resolve or its class cannot be created.
  BOOL CreateDispatch(const char* progId, COleException* error = nullptr);
  void AttachDispatch(qv::DispatchPtr object);
  qv::DispatchPtr DetachDispatch();
  void ReleaseDispatch();
  bool IsAttached() const { return m_lpDispatch != nullptr; }

  qv::Variant GetProperty(const std::string& member, const std::vector<qv::Variant>& args = {}) const;
  void SetProperty(const std::string& member, const qv::Variant& value, const std::vector<qv::Variant>& args = {});
  qv::Variant Call(const std::string& member, const std::vector<qv::Variant>& args = {});
  // A property or method that answers an object: the object (COleException E_POINTER when it answers none).
  qv::DispatchPtr GetObject(const std::string& member, const std::vector<qv::Variant>& args = {}) const;

  qv::DispatchPtr m_lpDispatch;
};
