// Whether the file an outside program left is whole by its form: a PNG by its chunks up to the IEND chunk that ends
// it, a BMP by the file size its header gives, a DXF by its groups up to its end, a list by its header line, its
// last line and its count, any other by a byte.
#include "platform/result_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/platform/windows_drive.h"

namespace result_file_test {
namespace {

using qv::ResultFileState;
using qv::ResultForm;

std::string BigEndian(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

std::string LittleEndian(uint32_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
          static_cast<char>(value >> 24)};
}

// A chunk with its length, type, data and a check sum (not looked at).
std::string Chunk(const char* type, const std::string& data) { return BigEndian(data.size()) + type + data + "CRC!"; }

const std::string kSignature("\x89PNG\r\n\x1A\n", 8);
const std::string kHeaderChunk = Chunk("IHDR", std::string(13, '\x01'));
const std::string kPng = kSignature + kHeaderChunk + Chunk("IDAT", "pixels") + Chunk("IEND", "");

// A 2 x 1 picture of 24 bits: the file header, the information header and one row of 8 bytes, with the file size
// and the start of the pixels its header states.
std::string Bmp(uint32_t statedSize, uint32_t pixelsAt) {
  return "BM" + LittleEndian(statedSize) + std::string(4, '\0') + LittleEndian(pixelsAt) + LittleEndian(40) +
         std::string(36, '\0') + std::string(8, '\xFF');
}

// A row for each rule of a form: each refusal fails its row when its rule is taken out, and each thing a format
// allows (a blank line, a last line without its break, a mark after a DXF's end) is a whole row.
TEST(ResultFile, EachFormIsWholeOnlyUpToItsEnd) {
  const ResultForm png = qv::FormOfType("png");
  const ResultForm bmp = qv::FormOfType("BMP");
  const ResultForm dxf = qv::FormOfType("dxf");
  const ResultForm list = qv::SectionListForm("Dateien");
  const ResultForm any;
  struct Case {
    const char* what;
    std::string bytes;
    ResultForm form;
    ResultFileState state;
  } cases[] = {
      {"a whole PNG", kPng, png, ResultFileState::kWhole},
      {"a PNG cut in half", kPng.substr(0, kPng.size() / 2), png, ResultFileState::kIncomplete},
      {"a PNG without its last byte", kPng.substr(0, kPng.size() - 1), png, ResultFileState::kIncomplete},
      {"a PNG without IEND", kSignature + kHeaderChunk + Chunk("IDAT", "pixels"), png, ResultFileState::kIncomplete},
      {"a PNG whose IEND is not its end", kPng + "more", png, ResultFileState::kIncomplete},
      {"a PNG whose IEND carries data", kSignature + kHeaderChunk + Chunk("IEND", "x"), png,
       ResultFileState::kIncomplete},
      {"a chunk longer than the file", kSignature + BigEndian(0xFFFFFFF0u) + "IDAT", png, ResultFileState::kIncomplete},
      {"no PNG signature", "GIF89a" + kPng.substr(6), png, ResultFileState::kIncomplete},
      {"an empty PNG", "", png, ResultFileState::kEmpty},
      {"a whole BMP", Bmp(62, 54), bmp, ResultFileState::kWhole},
      {"a BMP cut short", Bmp(62, 54).substr(0, 58), bmp, ResultFileState::kIncomplete},
      {"a BMP whose header states another size", Bmp(63, 54), bmp, ResultFileState::kIncomplete},
      {"a BMP cut within its header", Bmp(62, 54).substr(0, 20), bmp, ResultFileState::kIncomplete},
      {"a BMP whose pixels start past its end", Bmp(62, 63), bmp, ResultFileState::kIncomplete},
      {"a BMP whose pixels start within its headers", Bmp(62, 14), bmp, ResultFileState::kIncomplete},
      {"no BMP signature", "BA" + Bmp(62, 54).substr(2), bmp, ResultFileState::kIncomplete},
      {"a whole DXF", "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n", dxf, ResultFileState::kWhole},
      {"a DXF of CR LF lines without a last line end", "0\r\nENDSEC\r\n0\r\nEOF", dxf, ResultFileState::kWhole},
      {"a DXF ended by Ctrl-Z", "  0\r\nSECTION\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n\x1A", dxf,
       ResultFileState::kWhole},
      {"a DXF with blank lines and more after its end", "  0\nEOF\n\n\n999\nx", dxf, ResultFileState::kWhole},
      {"a DXF whose text is an empty line", "  0\nTEXT\n  1\n\n  0\nEOF\n", dxf, ResultFileState::kWhole},
      {"a DXF cut before its end", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n", dxf, ResultFileState::kIncomplete},
      {"a DXF cut within its EOF", "  0\nSECTION\n  0\nEO", dxf, ResultFileState::kIncomplete},
      {"a DXF whose EOF is no group's", "  1\nEOF\n", dxf, ResultFileState::kIncomplete},
      {"a 0 and EOF out of step with the groups", "999\n0\nEOF\n", dxf, ResultFileState::kIncomplete},
      {"a group code that is no number", "  0\nSECTION\nxyz\nfoo\n  0\nEOF\n", dxf, ResultFileState::kIncomplete},
      {"EOF alone", "EOF\n", dxf, ResultFileState::kIncomplete},
      {"a whole list", "[Dateien]\r\nAnz=1\r\nDXF_1=C:\\a.dxf\r\n", list, ResultFileState::kWhole},
      {"a list headed in other case, blanks around", " [DATEIEN] \nAnz=0\n", list, ResultFileState::kWhole},
      {"a list with blank lines and comments", "\r\n; Gradivo\r\n[Dateien]\r\n\r\nAnz=0\r\n\r\n", list,
       ResultFileState::kWhole},
      {"a list whose last line has no line break", "[Dateien]\r\nAnz=1\r\nDXF_1=C:\\a", list,
       ResultFileState::kWhole},
      {"a list whose last section has no line break", "[Dateien]\r\nAnz=0\r\n[Import-Log]", list,
       ResultFileState::kWhole},
      {"a list cut within a key", "[Dateien]\r\nAnz=0\r\nBES", list, ResultFileState::kIncomplete},
      {"a list cut within a section's header", "[Dateien]\r\nAnz=0\r\n[Import-", list, ResultFileState::kIncomplete},
      {"a list without its header", "Anz=1\r\nDXF_1=C:\\a.dxf\r\n", list, ResultFileState::kIncomplete},
      {"a list whose header is not first", "Anz=1\r\n[Dateien]\r\n", list, ResultFileState::kIncomplete},
      {"a list of another section", "[Views]\r\nAnz=1\r\n", list, ResultFileState::kIncomplete},
      {"a list of blank lines", "\r\n \r\n", list, ResultFileState::kIncomplete},
      {"an empty list", "", list, ResultFileState::kEmpty},
      {"another image type's bytes", "Rastrivo2008 TIF", qv::FormOfType("TIF"), ResultFileState::kWhole},
      {"one byte of any form", "x", any, ResultFileState::kWhole},
      {"no byte of any form", "", any, ResultFileState::kEmpty},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::CheckResultBytes(c.bytes, c.form), c.state) << c.what;
}

// A list whose count names its entries: each view's keys there up to the count, or no count and no entry.
TEST(ResultFile, AListsCountIsMatchedByItsEntries) {
  const ResultForm list = qv::SectionListForm("Dateien", "Anz", {"DXF_", "BES_"});
  const std::string head = "[Dateien]\r\n";
  const std::string views = "DXF_1=C:\\a.dxf\r\nBES_1=Grundriss\r\nDXF_2=C:\\b.dxf\r\nBES_2=Ansicht";
  struct Case {
    const char* what;
    std::string bytes;
    ResultFileState state;
  } cases[] = {
      {"the count first", head + "Anz=2\r\n" + views + "\r\n", ResultFileState::kWhole},
      {"the count last, without its line break", head + views + "\r\nAnz=2", ResultFileState::kWhole},
      {"keys in other case, a quoted count", head + "anz=\"2\"\r\ndxf_1=a\r\nBes_1=x\r\nDxf_2=b\r\nbes_2=y\r\n",
       ResultFileState::kWhole},
      {"entries beyond the count, an earlier list's", head + "Anz=1\r\n" + views + "\r\n", ResultFileState::kWhole},
      {"no count and no entry", head + "[Import-Log]\r\nCMD_1=x\r\n", ResultFileState::kWhole},
      {"no view", head + "Anz=0\r\n", ResultFileState::kWhole},
      {"cut before the last caption", head + "Anz=2\r\n" + views.substr(0, views.find("BES_2")), ResultFileState::kIncomplete},
      {"cut before the count", head + views + "\r\n", ResultFileState::kIncomplete},
      {"cut within the count", head + views + "\r\nAnz=", ResultFileState::kIncomplete},
      {"a count that is no number", head + "Anz=zwei\r\n", ResultFileState::kIncomplete},
      {"a count beyond every key", head + "Anz=99999999999999999999\r\n", ResultFileState::kIncomplete},
      {"the entries in another section", head + "Anz=1\r\n[Andere]\r\nDXF_1=a\r\nBES_1=b\r\n",
       ResultFileState::kIncomplete},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::CheckResultBytes(c.bytes, list), c.state) << c.what;
}

TEST(ResultFile, AFileIsCheckedByItsBytesAndNothingThereIsMissing) {
  qv::test::WindowsDrive drive;
  qv::test::WriteBytes(drive.work() / "bild.png", kPng.substr(0, 20));
  std::filesystem::create_directories(drive.work() / "ordner.png");
  EXPECT_EQ(qv::CheckResultFile("C:\\QUORVIS\\BILD.PNG", qv::FormOfType("PNG")), ResultFileState::kIncomplete);
  EXPECT_EQ(qv::CheckResultFile("C:\\QUORVIS\\fehlt.png", qv::FormOfType("PNG")), ResultFileState::kMissing);
  EXPECT_EQ(qv::CheckResultFile("C:\\QUORVIS\\ordner.png", qv::FormOfType("PNG")), ResultFileState::kMissing);
}

}  // namespace
}  // namespace result_file_test
