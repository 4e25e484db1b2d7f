// Element wrappers: fresh records, bodies laid out as the host reads them, and lists that only point.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <type_traits>

#include "foundation/element_wrappers.h"

namespace {

// A wrapper's address is handed to the host: it must never be copied or moved away.
static_assert(!std::is_copy_constructible_v<CQVLine> && !std::is_move_constructible_v<CQVPolyLine>);
// Checked at compile time, so a change that made a wrapper copyable or movable fails the build
// before any test runs.
static_assert(!std::is_copy_assignable_v<CBaugruppenElement>);

// Reads every byte of the object's storage through unsigned char, padding included, so a record
// passes only if all sizeof bytes are 0, not just its named fields.
template <class T>
bool AllZero(const T& value) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  for (std::size_t i = 0; i < sizeof value; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

// A fresh wrapper starts empty: the element entry with null pointers and zero fields, and the
// attribute and dimension records zero in every byte.
TEST(ElementWrappers, NewEntryAndAttributeSetAreZero) {
  CBaugruppenElement element;
  EXPECT_EQ(element.entry.attributes, nullptr);
  EXPECT_EQ(element.entry.data, nullptr);
  EXPECT_EQ(element.entry.zero, 0);
  EXPECT_EQ(element.entry.type, 0);
  CQVAttribute attribute;
  EXPECT_TRUE(AllZero(attribute.attributes));
  auto dimension = std::make_unique<CQVBemassung>();
  EXPECT_TRUE(AllZero(dimension->dimension));
}

// Each check compares addresses: a buffer must begin at the very byte where its record ends, with
// no gap between record and buffer.
TEST(ElementWrappers, BuffersLieRightBehindTheirRecords) {
  auto dimension = std::make_unique<CQVBemassung>();
  EXPECT_EQ(reinterpret_cast<char*>(&dimension->dimension) + sizeof(DimensionData), dimension->text);
  auto polyline = std::make_unique<CQVPolyLine>();
  EXPECT_EQ(reinterpret_cast<char*>(&polyline->header) + sizeof(PolylineData),
            reinterpret_cast<char*>(polyline->vertices));
  // The vertex array holds exactly kMaxPolylineVertices entries, with no extra room at its end.
  EXPECT_EQ(sizeof polyline->vertices, kMaxPolylineVertices * sizeof(PolylineVertex));
  auto text = std::make_unique<CQVTextZeile>();
  // Here the buffer is a member of the record itself, so it must sit at the offset of buffer
  // within TextData.
  EXPECT_EQ(reinterpret_cast<char*>(&text->text) + offsetof(TextData, buffer), text->text.buffer);
}

// Every wrapper reports its own class name and is a kind of its own class and of CObject.
TEST(ElementWrappers, EachKnowsItsClass) {
  struct Case {
    std::unique_ptr<CObject> wrapper;
    const CRuntimeClass* runtimeClass;
    const char* name;
  };
  Case cases[] = {
      {std::make_unique<CBaugruppenElement>(), RUNTIME_CLASS(CBaugruppenElement), "CBaugruppenElement"},
      {std::make_unique<CQVAttribute>(), RUNTIME_CLASS(CQVAttribute), "CQVAttribute"},
      {std::make_unique<CQVLine>(), RUNTIME_CLASS(CQVLine), "CQVLine"},
      {std::make_unique<CQVCircle>(), RUNTIME_CLASS(CQVCircle), "CQVCircle"},
      {std::make_unique<CQVArc>(), RUNTIME_CLASS(CQVArc), "CQVArc"},
      {std::make_unique<CQVBemassung>(), RUNTIME_CLASS(CQVBemassung), "CQVBemassung"},
      {std::make_unique<CQVPolyLine>(), RUNTIME_CLASS(CQVPolyLine), "CQVPolyLine"},
      {std::make_unique<CQVSchraffur>(), RUNTIME_CLASS(CQVSchraffur), "CQVSchraffur"},
      {std::make_unique<CQVPoint2D>(), RUNTIME_CLASS(CQVPoint2D), "CQVPoint2D"},
      {std::make_unique<CQVMittelline>(), RUNTIME_CLASS(CQVMittelline), "CQVMittelline"},
      {std::make_unique<CQVEllipse>(), RUNTIME_CLASS(CQVEllipse), "CQVEllipse"},
      {std::make_unique<CQVEllipsenArc>(), RUNTIME_CLASS(CQVEllipsenArc), "CQVEllipsenArc"},
      {std::make_unique<CQVTextZeile>(), RUNTIME_CLASS(CQVTextZeile), "CQVTextZeile"},
      {std::make_unique<CQVMacHeader>(), RUNTIME_CLASS(CQVMacHeader), "CQVMacHeader"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(c.wrapper->GetRuntimeClassName(), c.name);
    EXPECT_TRUE(c.wrapper->IsKindOf(c.runtimeClass)) << c.name;
    EXPECT_TRUE(c.wrapper->IsKindOf(RUNTIME_CLASS(CObject))) << c.name;
    // Only the line wrapper may answer true for CQVLine; any other wrapper answering true would
    // derive from it.
    EXPECT_EQ(c.wrapper->IsKindOf(RUNTIME_CLASS(CQVLine)), c.runtimeClass == RUNTIME_CLASS(CQVLine)) << c.name;
  }
}

// The list stores raw pointers while the unique_ptrs keep ownership; neither removal nor the
// list's end may delete a wrapper.
TEST(ElementWrappers, ListsOnlyPoint) {
  auto first = std::make_unique<CQVLine>();
  auto second = std::make_unique<CQVLine>();
  auto third = std::make_unique<CQVLine>();
  // A known value to read back once the list is gone: x2 is 3.
  first->line = LineData{1, 2, 3, 4};
  {
    CQVLineList lines;
    // Add answers the index the pointer was stored at: 0, then 1.
    EXPECT_EQ(lines.Add(first.get()), 0);
    EXPECT_EQ(lines.Add(third.get()), 1);
    lines.InsertAt(1, second.get());
    ASSERT_EQ(lines.GetSize(), 3);
    EXPECT_EQ(lines[0], first.get());
    EXPECT_EQ(lines.GetAt(1), second.get());
    EXPECT_EQ(lines[2], third.get());
    lines.RemoveAt(0);
    EXPECT_EQ(lines.GetCount(), 2);
    EXPECT_EQ(lines[0], second.get());
    lines.SetAt(1, first.get());
    EXPECT_EQ(lines[1], first.get());
    // Index 2 is past the two entries left, and GetAt throws std::out_of_range for it.
    EXPECT_THROW(lines.GetAt(2), std::out_of_range);
    lines.RemoveAll();
    EXPECT_EQ(lines.GetSize(), 0);
    // first is still in the list when it goes out of scope, so the read below shows the list's
    // destructor left the wrapper alive.
    lines.Add(first.get());
  }
  // The list is gone, its wrappers are not.
  EXPECT_EQ(first->line.x2, 3);
}

}  // namespace
