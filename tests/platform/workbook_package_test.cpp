// The read-back of a workbook package before it replaces a workbook: every part an XML document up to the end of
// its root element, the package readable with each part's check sum matching.
#include "platform/workbook_package.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/spreadsheet.h"
#include "tests/support/temp_folder.h"

namespace workbook_package_test {
namespace {

// A part counts as whole only when its text ends with the end of its root element, either an end
// tag or a tag closed in itself, with nothing but whitespace after it; an inner element's end, a
// further start tag or a lone declaration fails.
TEST(WorkbookPackage, APartIsWholeUpToTheEndOfItsRoot) {
  const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
  struct Case {
    const char* what;
    std::string text;
    bool whole;
  } cases[] = {
      {"a document", declaration + "<worksheet xmlns=\"x\"><sheetData/></worksheet>\n", true},
      {"without a declaration", "<sst count=\"1\"><si><t>a</t></si></sst>", true},
      {"a root closed in its own tag", declaration + "<sst count=\"0\"/>\r\n", true},
      {"empty", "", false},
      {"a declaration alone", declaration, false},
      {"a declaration cut short", "<?xml version=", false},
      {"cut within the root", declaration + "<worksheet><sheetData><row r=\"1\">", false},
      {"cut within the root's end tag", declaration + "<worksheet><sheetData/></worksh", false},
      {"another element's end last", declaration + "<worksheet><sheetData></sheetData>", false},
      {"another element closed in its own tag last", declaration + "<worksheet><sheetData/>", false},
      {"more after a root closed in its own tag", declaration + "<sst count=\"0\"/><si>", false},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::XmlDocumentIsWhole(c.text), c.whole) << c.what;
}

// Keeps the low 16 bits, low byte first: Little16(0x1234) gives the bytes 0x34, 0x12. Little32 is
// the low half followed by the high half.
std::string Little16(uint32_t value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }
std::string Little32(uint32_t value) { return Little16(value) + Little16(value >> 16); }

// The bitwise CRC-32 that ZIP check sums use, starting at all ones and inverted at the end.
uint32_t Crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<uint8_t>(c);
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // XORed in exactly when a 1 bit is shifted out.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A part of a package: its name, its text and, where given, a check sum other than its own.
struct Part {
  std::string name;
  std::string text;
  std::optional<uint32_t> crc;
};

// A ZIP package of the parts stored as they are.
std::string Package(const std::vector<Part>& parts) {
  std::string local, central;
  for (const Part& part : parts) {
    // Check sum, then compressed and uncompressed size, which are equal because the parts are
    // stored, then name length and a zero extra length; both headers share these fields.
    const std::string sums = Little32(part.crc.value_or(Crc32(part.text))) + Little32(part.text.size()) +
                             Little32(part.text.size()) + Little16(part.name.size()) + Little16(0);
    // Version needed, flags, method 0 (stored) and the two modification fields, also shared by
    // both headers.
    const std::string head = Little16(20) + Little16(0) + Little16(0) + Little16(0) + Little16(0x21);
    // The central entry is built before the local entry is appended, so Little32(local.size()) is
    // the offset where this part's local header starts; the first part gets offset 0.
    central += Little32(0x02014B50) + Little16(20) + head + sums + Little16(0) + Little16(0) + Little16(0) +
               Little32(0) + Little32(local.size()) + part.name;
    local += Little32(0x04034B50) + head + sums + part.name + part.text;
  }
  // The end record gives the entry count twice, the central directory's size, and its offset,
  // which equals the size of all local entries because the directory follows them directly.
  return local + central + Little32(0x06054B50) + Little16(0) + Little16(0) + Little16(parts.size()) +
         Little16(parts.size()) + Little32(central.size()) + Little32(local.size()) + Little16(0);
}

// Each damaged case breaks one thing: a part's XML, a stored sum (the true CRC with its low bit
// flipped), the archive's length, or the presence of any part or any ZIP structure; an archive
// with no part is not whole.
TEST(WorkbookPackage, APackageIsWholeWhenEveryPartReadsBackWhole) {
  const std::string sheet = "<?xml version=\"1.0\"?>\n<worksheet><sheetData/></worksheet>\n";
  const std::string types = "<Types xmlns=\"x\"/>";
  const std::string whole = Package({{"[Content_Types].xml", types, {}}, {"xl/worksheets/sheet1.xml", sheet, {}}});
  struct Case {
    const char* what;
    std::string bytes;
    bool whole;
  } cases[] = {
      {"every part whole", whole, true},
      {"a part empty", Package({{"[Content_Types].xml", types, {}}, {"xl/worksheets/sheet1.xml", "", {}}}), false},
      {"a part cut short",
       Package({{"[Content_Types].xml", types, {}}, {"xl/worksheets/sheet1.xml", sheet.substr(0, 40), {}}}), false},
      {"a part whose check sum does not match", Package({{"[Content_Types].xml", types, Crc32(types) ^ 1u}}), false},
      {"the package cut in half", whole.substr(0, whole.size() / 2), false},
      {"the package without its last byte", whole.substr(0, whole.size() - 1), false},
      {"a package of no part", Package({}), false},
      {"no package", "Mappe1", false},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::WorkbookPackageIsWhole(c.bytes), c.whole) << c.what;
}

// What the writer makes of a workbook of the stand-in reads back whole.
TEST(WorkbookPackage, ASavedWorkbookIsWhole) {
  // The configuration is set to the same empty value before the calls and again after saving,
  // before the assertions that can end the test early.
  qv::ConfigureSpreadsheet({});
  COleDispatchDriver app;
  ASSERT_TRUE(app.CreateDispatch("Excel.Application.14"));
  COleDispatchDriver books(app.GetObject("Workbooks"));
  COleDispatchDriver sheets(COleDispatchDriver(books.Call("Add").ToDispatch()).GetObject("Sheets"));
  COleDispatchDriver sheet(sheets.GetObject("Item", {qv::Variant::Of(1)}));
  COleDispatchDriver(sheet.GetObject("Range", {qv::Variant::Of("B2")})).SetProperty("Value2", qv::Variant::Of("Gurt"));
  qv::test::TempFolder folder;
  // One result is expected because only the workbook added above is open; its bytes are read from
  // disk and checked as a package.
  const std::vector<std::string> saved = qv::SaveOpenWorkbooks(folder.path().string());
  qv::ConfigureSpreadsheet({});
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(qv::WorkbookPackageIsWhole(qv::test::ReadBytes(saved[0])));
}

}  // namespace
}  // namespace workbook_package_test
