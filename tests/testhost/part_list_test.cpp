// Code 51: the part-list generator: the parts the flags select in drawing order, one UTF-16 line per SEARCH line
// and part (information entries, position, count of equal parts, host variables, empty for anything else).
#include <fstream>
#include <sstream>
#include <string>

#include "hostapi/host_functions.h"
#include "platform/codepage.h"
#include "platform/utf16_text.h"
#include "test_support.h"

namespace qv::testing {
namespace {

class PartListTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    const std::string drawing =
        "quorvis-drawing 1\nelements\n"
        "group a=1,0,1,1,0,0 \"Rahmen\"\n  info \"Bezeichnung:Träger\"\n  info \"MAT_KENN:S235\"\n"
        "  group a=1,0,1,1,0,0 \"Lasche\"\n    info \"Bezeichnung:Lasche\"\n"
        "    line a=1,0,1,1,0,0 x1=0 y1=0 x2=1 y2=0\n  end a=1,0,1,1,0,0\n"
        "end a=1,0,1,1,0,0\n"
        "group a=1,4,1,1,3,0 \"Bolzen\"\n  info \"Bezeichnung:Bolzen\"\n  line a=1,0,1,1,0,0 x1=0 y1=0 x2=1 y2=0\n"
        "end a=1,0,1,1,0,0\n"
        "group a=1,0,1,1,0,0 \"Bolzen\"\n  info \"Bezeichnung:Bolzen\"\n  line a=1,0,1,1,0,0 x1=0 y1=0 x2=1 y2=0\n"
        "end a=1,0,1,1,0,0\n";
    Write("parts.qvd", AnsiToUtf8(drawing));
    Write("format.txt",
          "!Quorvis Partlist Format 2.0\nFORMAT: ?\nSORT:   1\nREPEAT: \nSEARCH: Bezeichnung:\nSEARCH: MAT_KENN=\n"
          "SEARCH: %i\nSEARCH: %n\nSEARCH: $(3D_OBJ:NAME)\nSEARCH: $(ATTR:PEN)\nSEARCH: Unbekannt\nEND   :\n");
    ASSERT_TRUE(host->Load("C:\\QUORVIS\\parts.qvd"));
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(work.path() + "/" + name, std::ios::binary) << bytes;
  }
  // The output file's lines in code page 1252, after checking its byte-order mark and line ends.
  std::string Output() {
    std::ifstream in(work.path() + "/out.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string raw = bytes.str();
    EXPECT_EQ(raw.substr(0, 2), "\xFF\xFE");
    return Utf8ToAnsi(Utf16LeToUtf8(raw));
  }
};

TEST_F(PartListTest, AllGroupsInDrawingOrderOneLinePerSearchLine) {
  EXPECT_EQ(HostWritePartList("C:\\QUORVIS\\format.txt", "C:\\QUORVIS\\out.txt", 3), 1);
  EXPECT_TRUE(host->Called(51, "format=C:\\QUORVIS\\format.txt output=C:\\QUORVIS\\out.txt flags=3"));
  EXPECT_EQ(Output(),
            "Träger\r\nS235\r\n1\r\n1\r\nRahmen\r\n1\r\n\r\n"
            "Lasche\r\n\r\n2\r\n1\r\nLasche\r\n1\r\n\r\n"
            "Bolzen\r\n\r\n3\r\n2\r\nBolzen\r\n5\r\n\r\n"
            "Bolzen\r\n\r\n4\r\n2\r\nBolzen\r\n1\r\n\r\n");
}

TEST_F(PartListTest, FlagsSelectTheParts) {
  Write("format.txt", "SEARCH: Bezeichnung:\nEND   :\n");
  struct Case {
    uint8_t flags;
    const char* lines;
  } cases[] = {
      {1 + 2 + 32, "Träger\r\nBolzen\r\nBolzen\r\n"},
      {1, ""},
      {1 + 4, ""},  // no element of this drawing carries information of its own
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HostWritePartList("C:\\QUORVIS\\format.txt", "C:\\QUORVIS\\out.txt", c.flags), 1);
    EXPECT_EQ(Output(), c.lines) << int{c.flags};
  }
}

TEST_F(PartListTest, AFormatFileThatCannotBeReadWritesNothing) {
  EXPECT_EQ(HostWritePartList("C:\\QUORVIS\\missing.txt", "C:\\QUORVIS\\out.txt", 3), 0);
  EXPECT_FALSE(std::ifstream(work.path() + "/out.txt").good());
}

}  // namespace
}  // namespace qv::testing
