// A DXF file with block definitions read by the qvhost program through the host's converter: only the entities of
// ENTITIES become elements, a simple insert places its block, any other insert is passed over and named.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace qvhost_dxf_blocks_test {
namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A LINE from (x1, y1) to (x2, y2) on the layer.
std::string Line(const std::string& layer, const std::string& x1, const std::string& y1, const std::string& x2,
                 const std::string& y2) {
  return "0\nLINE\n8\n" + layer + "\n10\n" + x1 + "\n20\n" + y1 + "\n11\n" + x2 + "\n21\n" + y2 + "\n";
}

// An INSERT of the block at (x, y) with its scales and angle (degrees).
std::string Insert(const std::string& block, const std::string& x, const std::string& y, const std::string& sx,
                   const std::string& sy, const std::string& angle) {
  return "0\nINSERT\n8\n3\n2\n" + block + "\n10\n" + x + "\n20\n" + y + "\n41\n" + sx + "\n42\n" + sy + "\n50\n" +
         angle + "\n";
}

// Block "ZWEI" (base point 10,0): two lines on layer "0"; block "BEMASST" holds a circle and an insert of "ZWEI".
const std::string kBlocks =
    "0\nSECTION\n2\nBLOCKS\n"
    "0\nBLOCK\n8\n0\n2\nZWEI\n70\n0\n10\n10\n20\n0\n30\n0\n3\nZWEI\n" +
    Line("0", "10", "0", "20", "0") + Line("0", "10", "0", "10", "5") +
    "0\nENDBLK\n8\n0\n"
    "0\nBLOCK\n8\n0\n2\nVERSCHACHTELT\n70\n0\n10\n0\n20\n0\n30\n0\n3\nVERSCHACHTELT\n"
    "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n1\n" +
    Insert("ZWEI", "0", "0", "1", "1", "0") +
    "0\nENDBLK\n8\n0\n"
    "0\nENDSEC\n";

class QvhostDxfBlocks : public ::testing::Test {
 protected:
  // Reads the DXF file whose ENTITIES section holds the entities; answers qvhost's exit code.
  int Read(const std::string& entities) {
    WriteBytes(root_ / "work" / "blocks.dxf", kBlocks + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n");
    const std::string command =
        std::string("'") + QV_QVHOST_PATH + "' --workdir '" + (root_ / "work").string() + "' --log '" +
        (root_ / "log.txt").string() + "' --dump '" + (root_ / "drawing.txt").string() +
        R"(' -EXEC:"LoadDll .\convert\konvrix.dll /ReadAsMac C:\QUORVIS\blocks.dxf" > ')" +
        (root_ / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  qv::test::TempFolder folder_;
  const std::filesystem::path& root_ = folder_.path();
};

TEST_F(QvhostDxfBlocks, OnlyTheEntitiesBecomeElementsAndASimpleInsertPlacesItsBlock) {
  const struct {
    std::string entities;
    std::vector<std::string> lines;  // the drawing's lines, in order
    std::string read;                // the converter's line in the transcript
    std::vector<std::string> passedOver;
  } cases[] = {
      // The block's two lines are no elements of the drawing.
      {Line("1", "0", "0", "100", "0"), {"x1=0 y1=0 x2=100 y2=0"}, "(1 elements, 0 passed over)", {}},
      // Moved from its base point to (100, 50), turned by 90 degrees, twice as large; layer "0" takes the insert's.
      {Line("1", "0", "0", "100", "0") + Insert("zwei", "100", "50", "2", "2", "90"),
       {"x1=0 y1=0 x2=100 y2=0", "a=0,0,0,1,3,0 x1=100 y1=50 x2=100 y2=70", "a=0,0,0,1,3,0 x1=100 y1=50 x2=90 y2=50"},
       "(3 elements, 0 passed over)",
       {}},
      // Mirrored, scaled unlike in x and y, a block with an insert inside, a block the file lacks: passed over.
      {Insert("ZWEI", "0", "0", "-1", "1", "0") + Insert("ZWEI", "0", "0", "1", "2", "0") +
           Insert("VERSCHACHTELT", "0", "0", "1", "1", "0") + Insert("FEHLT", "0", "0", "1", "1", "0"),
       {},
       "(0 elements, 4 passed over)",
       {"ZWEI", "VERSCHACHTELT", "FEHLT"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.read);
    ASSERT_EQ(Read(c.entities), 0) << ReadBytes(root_ / "out.txt");
    const std::string drawing = ReadBytes(root_ / "drawing.txt");
    EXPECT_EQ(Count(drawing, "\nline "), static_cast<int>(c.lines.size())) << drawing;
    EXPECT_EQ(Count(drawing, "\ncircle "), 0) << drawing;
    std::size_t at = 0;
    for (const std::string& line : c.lines) {
      at = drawing.find(line, at);
      EXPECT_NE(at, std::string::npos) << line << "\n" << drawing;
    }
    const std::string log = ReadBytes(root_ / "log.txt");
    EXPECT_NE(log.find("konvrix.dll: read C:\\QUORVIS\\blocks.dxf " + c.read), std::string::npos) << log;
    EXPECT_EQ(Count(log, "konvrix.dll: insert of block"), static_cast<int>(c.passedOver.size())) << log;
    for (const std::string& block : c.passedOver) {
      EXPECT_NE(log.find("konvrix.dll: insert of block \"" + block + "\" passed over"), std::string::npos) << log;
    }
  }
}

}  // namespace
}  // namespace qvhost_dxf_blocks_test
