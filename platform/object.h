// CObject with run-time class names, and the pointer arrays CObArray and CTypedPtrArray, in the manner of MFC.
//
// Header-only. The classes are marked for export all the same, so that CObject is one class in the process,
// whichever library (the platform's windows or a plug-in's elements) derives from it.
// A class gets its run-time class with DECLARE_DYNAMIC(Class) in its body and IMPLEMENT_DYNAMIC(Class, Base)
// in one source file (or DECLARE_DYNAMIC_INLINE(Class, Base) in the body alone, for header-only classes).
// A class that the framework may create by its run-time class (CRuntimeClass::CreateObject) says so with
// DECLARE_DYNCREATE(Class) in its body and IMPLEMENT_DYNCREATE(Class, Base) in one source file; it needs a
// default constructor.
// The arrays only hold pointers: removing elements or destroying an array never deletes what they point to.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform_api.h"
#include "platform/win_types.h"

class CObject;

struct QV_PLATFORM_API CRuntimeClass {
  const char* m_lpszClassName;
  const CRuntimeClass* m_pBaseClass;  // null for CObject
  CObject* (*m_pfnCreateObject)();    // null unless the class is created dynamically

  // A new object of the class on the heap; null for a class without dynamic creation.
  CObject* CreateObject() const { return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr; }

  bool IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
      // Compared by name as well, so that a class seen from two libraries is still one class.
      if (c == base || std::strcmp(c->m_lpszClassName, base->m_lpszClassName) == 0) return true;
    }
    return false;
  }
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                 \
 public:                                            \
  static const CRuntimeClass class##class_name;     \
  const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                              \
  const CRuntimeClass class_name::class##class_name{#class_name, RUNTIME_CLASS(base_class_name), nullptr}; \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                 \
  CObject* class_name::CreateObject() { return new class_name; }                                         \
  const CRuntimeClass class_name::class##class_name{#class_name, RUNTIME_CLASS(base_class_name),         \
                                                    &class_name::CreateObject};                          \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define DECLARE_DYNAMIC_INLINE(class_name, base_class_name)                                             \
 public:                                                                                                \
  static inline const CRuntimeClass class##class_name{#class_name, RUNTIME_CLASS(base_class_name), nullptr}; \
  const CRuntimeClass* GetRuntimeClass() const override { return RUNTIME_CLASS(class_name); }

class QV_PLATFORM_API CObject {
 public:
  static inline const CRuntimeClass classCObject{"CObject", nullptr, nullptr};

  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }
  virtual void Serialize() {}

  const char* GetRuntimeClassName() const { return GetRuntimeClass()->m_lpszClassName; }
  BOOL IsKindOf(const CRuntimeClass* runtimeClass) const {
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass) ? TRUE : FALSE;
  }

  // An object is not copied: others may hold its address.
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;

 protected:
  CObject() = default;
};

// An array of CObject pointers. An index outside the array throws std::out_of_range.
class QV_PLATFORM_API CObArray : public CObject {
  DECLARE_DYNAMIC_INLINE(CObArray, CObject)

 public:
  CObArray() = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(items_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  BOOL IsEmpty() const { return items_.empty() ? TRUE : FALSE; }

  CObject* GetAt(INT_PTR index) const { return items_.at(Index(index)); }
  void SetAt(INT_PTR index, CObject* element) { items_.at(Index(index)) = element; }
  CObject* operator[](INT_PTR index) const { return GetAt(index); }

  INT_PTR Add(CObject* element) {
    items_.push_back(element);
    return GetUpperBound();
  }
  // Inserts `count` copies of the pointer before `index`; an index at or past the end appends.
  void InsertAt(INT_PTR index, CObject* element, INT_PTR count = 1) {
    if (index < 0 || count < 0) throw std::out_of_range("CObArray::InsertAt");
    const std::size_t at = std::min(static_cast<std::size_t>(index), items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::size_t>(count), element);
  }
  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    if (index < 0 || count < 0 || static_cast<std::size_t>(index + count) > items_.size()) {
      throw std::out_of_range("CObArray::RemoveAt");
    }
    items_.erase(items_.begin() + index, items_.begin() + index + count);
  }
  void RemoveAll() { items_.clear(); }

 private:
  std::size_t Index(INT_PTR index) const {
    if (index < 0) throw std::out_of_range("CObArray index");
    return static_cast<std::size_t>(index);
  }

  std::vector<CObject*> items_;
};

// An array of texts (the framework's text class is std::string here). An index outside the array throws
// std::invalid_argument, the framework's invalid-argument exception.
class QV_PLATFORM_API CStringArray : public CObject {
  DECLARE_DYNAMIC_INLINE(CStringArray, CObject)

 public:
  CStringArray() = default;
  ~CStringArray() override = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(items_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  BOOL IsEmpty() const { return items_.empty() ? TRUE : FALSE; }

  const std::string& GetAt(INT_PTR index) const { return items_[Index(index)]; }
  std::string& ElementAt(INT_PTR index) { return items_[Index(index)]; }
  void SetAt(INT_PTR index, const std::string& text) { items_[Index(index)] = text; }
  const std::string& operator[](INT_PTR index) const { return GetAt(index); }
  std::string& operator[](INT_PTR index) { return ElementAt(index); }

  INT_PTR Add(const std::string& text) {
    items_.push_back(text);
    return GetUpperBound();
  }
  // Inserts before `index`; an index at or past the end appends.
  void InsertAt(INT_PTR index, const std::string& text) {
    if (index < 0) throw std::invalid_argument("CStringArray::InsertAt");
    const std::size_t at = std::min(static_cast<std::size_t>(index), items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), text);
  }
  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    if (index < 0 || count < 0 || static_cast<std::size_t>(index + count) > items_.size()) {
      throw std::invalid_argument("CStringArray::RemoveAt");
    }
    items_.erase(items_.begin() + index, items_.begin() + index + count);
  }
  // Sets the text at the index, the array grown with empty texts to reach it.
  void SetAtGrow(INT_PTR index, const std::string& text) {
    if (index < 0) throw std::invalid_argument("CStringArray::SetAtGrow");
    if (static_cast<std::size_t>(index) >= items_.size()) items_.resize(static_cast<std::size_t>(index) + 1);
    items_[static_cast<std::size_t>(index)] = text;
  }
  void RemoveAll() { items_.clear(); }

 protected:
  std::size_t Index(INT_PTR index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) {
      throw std::invalid_argument("CStringArray index");
    }
    return static_cast<std::size_t>(index);
  }

  std::vector<std::string> items_;
};

// A CObArray whose elements are pointers of one class derived from CObject.
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
 public:
  TYPE GetAt(INT_PTR index) const { return static_cast<TYPE>(BASE_CLASS::GetAt(index)); }
  void SetAt(INT_PTR index, TYPE element) { BASE_CLASS::SetAt(index, element); }
  TYPE operator[](INT_PTR index) const { return GetAt(index); }
  INT_PTR Add(TYPE element) { return BASE_CLASS::Add(element); }
  void InsertAt(INT_PTR index, TYPE element, INT_PTR count = 1) { BASE_CLASS::InsertAt(index, element, count); }
};
