// The host's converter plug-in "konvrix.dll": the drawing as DXF read back by dxflib with its line types, a DWG
// placeholder, and the names it refuses; a DXF file read as the drawing ("/ReadAsMac").
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/event_log.h"
#include "test_support.h"
#include "testhost/drawing_text.h"
#include "testhost/dxf_line_types.h"
#include "testhost/dxf_reader.h"

namespace qv::testing {
namespace {

struct Reader : DL_CreationAdapter {
  std::vector<std::string> entities;
  void Add(const char* kind) {
    const DL_Attributes& a = getAttributes();
    entities.push_back(std::string(kind) + " " + a.getLayer() + " " + std::to_string(a.getColor()) + " " +
                       a.getLinetype());
  }
  void addLine(const DL_LineData&) override { Add("LINE"); }
  void addCircle(const DL_CircleData&) override { Add("CIRCLE"); }
  void addArc(const DL_ArcData& arc) override {
    Add("ARC");
    entities.back() += " " + std::to_string(static_cast<int>(arc.angle1)) + "-" + std::to_string(static_cast<int>(arc.angle2));
  }
  void addText(const DL_TextData& text) override {
    Add("TEXT");
    entities.back() += " " + text.text;
  }
  void addPolyline(const DL_PolylineData&) override { Add("LWPOLYLINE"); }
  void addVertex(const DL_VertexData& v) override {
    entities.back() += " (" + std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)) + ")";
    if (v.bulge != 0) entities.back() += "b";
  }
  void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override { Add("DIMENSION"); }
};

class ConverterTest : public HostTest {
 protected:
  std::string WorkFile(const std::string& name) const { return (std::filesystem::path(work.path()) / name).string(); }
};

TEST_F(ConverterTest, DrawingIsWrittenAsDxfWithItsLayersColoursAndLineTypes) {
  std::ofstream(WorkFile("z.prt")) << "quorvis-drawing 1\nelements\n"
                                      "line a=3,0,4,1,2,0 x1=0 y1=0 x2=10 y2=0\n"
                                      "arc a=1,0,1,1,0,0 cx=0 cy=0 r=-5 start=0 end=1.570796327\n"
                                      "polyline a=0,0,0,1,0,0 closed=0\n  v 0 0 0\n  v 2 10 0\n  v 0 10 10\n"
                                      "text a=1,0,1,1,0,0 height=5 x=0 y=20 \"Ma\xC3\x9F\"\n";  // UTF-8 on disk
  ASSERT_EQ(host->Execute("PrtLoad C:\\QUORVIS\\z.prt"), 1);
  EXPECT_EQ(host->Execute("LoadDll .\\convert\\KONVRIX.DLL /SaveAs \"C:\\QUORVIS\\z.DXF\" "), 1);
  Reader reader;
  DL_Dxf dxf;
  ASSERT_TRUE(dxf.in(WorkFile("z.DXF"), &reader));
  ASSERT_EQ(reader.entities.size(), 4u);
  EXPECT_EQ(reader.entities[0], "LINE 2 1 CENTER");
  EXPECT_EQ(reader.entities[2], "LWPOLYLINE 0 250 BYLAYER (0,0)b (10,0) (10,10)");
  EXPECT_EQ(reader.entities[3], "TEXT 0 5 CONTINUOUS Ma\xDF") << "OEM texts are written in 1252";
}

TEST_F(ConverterTest, DwgIsAPlaceholderAndOtherNamesWriteNothing) {
  std::ofstream(WorkFile("z.prt")) << "quorvis-drawing 1\nelements\n";
  ASSERT_EQ(host->Execute("PrtLoad C:\\QUORVIS\\z.prt"), 1);
  EXPECT_EQ(host->Execute("LoadDll .\\convert\\konvrix.dll /SaveAs \"C:\\QUORVIS\\z.DWG\" "), 1);
  std::ifstream in(WorkFile("z.DWG"));
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "DWG placeholder of C:\\QUORVIS\\z.prt\r\n");
  EXPECT_EQ(host->Execute("LoadDll .\\convert\\konvrix.dll /SaveAs \"C:\\QUORVIS\\z.pdf\" "), 0);
  EXPECT_EQ(host->Execute("LoadDll .\\convert\\konvrix.dll"), 0);
  EXPECT_FALSE(std::filesystem::exists(WorkFile("z.pdf")));
}

// A number dxflib's format cannot hold (it prints into a fixed buffer) or DXF has no word for is refused: the
// conversion fails naming the element, and no file is left that could pass for the drawing.
TEST_F(ConverterTest, ANumberDxfCannotHoldFailsTheConversionNamingTheElement) {
  struct Case {
    const char* element;
    const char* said;
  } cases[] = {
      {"line #7 a=1,0,1,1,0,0 x1=0 y1=0 x2=1e240 y2=0", "line #7 holds 1e+240"},
      {"line #7 a=1,0,1,1,0,0 x1=-1e300 y1=0 x2=0 y2=0", "line #7 holds -1e+300"},
      {"circle #7 a=1,0,1,1,0,0 cx=0 cy=0 r=inf", "circle #7 holds inf"},
      {"arc #7 a=1,0,1,1,0,0 cx=nan cy=0 r=5 start=0 end=1", "arc #7 holds nan"},
      {"text #7 a=1,0,1,1,0,0 height=5 x=0 y=1e237 \"T\"", "text #7 holds 1e+237"},
      // Finite vertices whose bulge overflows.
      {"polyline #7 a=1,0,1,1,0,0 closed=0\n  v 0 0 0\n  v 1e200 1e-200 0", "polyline #7 holds -inf"},
  };
  for (const Case& c : cases) {
    Events().Clear();
    std::filesystem::remove(WorkFile("z.DXF"));
    std::ofstream(WorkFile("z.qvd")) << "quorvis-drawing 1\nelements\nline #1 a=1,0,1,1,0,0 x1=0 y1=0 x2=1 y2=0\n"
                                     << c.element << "\n";
    ASSERT_TRUE(host->Load("C:\\QUORVIS\\z.qvd")) << c.element;
    EXPECT_EQ(host->Execute("LoadDll .\\convert\\konvrix.dll /SaveAs \"C:\\QUORVIS\\z.DXF\" "), 0) << c.element;
    EXPECT_NE(Events().ToUtf8Text().find(std::string("konvrix.dll: cannot write C:\\QUORVIS\\z.DXF: ") + c.said +
                                         ", a number DXF cannot hold"),
              std::string::npos)
        << Events().ToUtf8Text();
    EXPECT_FALSE(std::filesystem::exists(WorkFile("z.DXF"))) << c.element;
  }
  // Hidden, the element is not written, and neither is its number.
  std::ofstream(WorkFile("z.qvd")) << "quorvis-drawing 1\nelements\nline #1 a=1,0,1,1,0,0 hidden=1 x1=0 y1=0 x2=1e300 "
                                      "y2=0\n";
  ASSERT_TRUE(host->Load("C:\\QUORVIS\\z.qvd"));
  EXPECT_EQ(host->Execute("LoadDll .\\convert\\konvrix.dll /SaveAs \"C:\\QUORVIS\\z.DXF\" "), 1);
}

// What the writer writes, the reader reads back: geometry, line style, colour and layer of every kind it writes.
TEST_F(ConverterTest, ReadAsMacReadsBackWhatTheWriterWrote) {
  const std::string elements =
      "line a=4,0,2,1,3,0 x1=0 y1=0 x2=10 y2=5\n"
      "circle a=6,0,5,1,0,0 cx=1 cy=2 r=3\n"
      "arc a=0,0,1,1,0,0 cx=0 cy=0 r=5 start=0 end=1.5\n"
      "polyline a=7,0,9,1,0,0 closed=1\n  v 0 0 0\n  v -2.5 10 0\n  v 0 10 10\n"
      "dim-parallel a=1,0,1,1,0,0 x1=0 y1=0 x2=100 y2=0 lx1=0 ly1=10 lx2=100 ly2=10 value=100\n"
      "text a=1,0,1,1,0,0 height=5 x=0 y=20 \"Ma\xC3\x9F\"\n";
  std::ofstream(WorkFile("z.prt")) << "quorvis-drawing 1\nelements\n" << elements;
  ASSERT_EQ(host->Execute("PrtLoad C:\\QUORVIS\\z.prt"), 1);
  ASSERT_EQ(host->Execute("LoadDll .\\convert\\konvrix.dll /SaveAs \"C:\\QUORVIS\\z.dxf\""), 1);
  host->drawing().current = AttributeSet{1, 2, 1, 3, 0, 0, 0};
  host->drawing().mode2d = true;
  ASSERT_EQ(host->Execute("PrtNew"), 1);
  ASSERT_EQ(host->Execute(
                "LoadDll \"C:\\Quorvis_2D_2005\\convert\\konvrix.dll\" /ReadAsMac \"C:\\QUORVIS\\z.dxf\""),
            1);
  EXPECT_EQ(host->drawing().fileName, "C:\\QUORVIS\\z.dxf") << "code 46 names the file read";
  EXPECT_TRUE(host->drawing().mode2d) << "the host's mode is not the file's";
  const std::string dump = host->Dump(false);
  const std::string body = dump.substr(dump.find("elements\n") + 9);
  // Pen and width are the current attributes; the dimension measures its points.
  EXPECT_EQ(body,
            "line a=4,2,2,3,3,0 x1=0 y1=0 x2=10 y2=5\n"
            "circle a=6,2,5,3,0,0 cx=1 cy=2 r=3\n"
            "arc a=0,2,1,3,0,0 cx=0 cy=0 r=5 start=0 end=1.5\n"
            "polyline a=7,2,9,3,0,0 closed=1\n  v 0 0 0\n  v -2.5 10 0\n  v 0 10 10\n"
            "dim-parallel a=1,2,1,3,0,0 x1=0 y1=0 x2=100 y2=0 lx1=0 ly1=10 lx2=100 ly2=10 value=100 \"\"\n"
            "text a=1,2,1,3,0,0 height=5 x=0 y=20 \"Ma\xC3\x9F\"\n");
}

TEST_F(ConverterTest, ReadAsMacPassesOverOtherEntitiesAndKeepsTheDrawingForAFileItCannotRead) {
  // A point and an ellipse between two lines; a polyline without vertices.
  std::ofstream(WorkFile("other.dxf")) << "0\nSECTION\n2\nENTITIES\n"
                                          "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n"
                                          "0\nPOINT\n8\n0\n10\n5\n20\n5\n"
                                          "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n11\n2\n21\n0\n40\n0.5\n"
                                          "0\nLWPOLYLINE\n8\n0\n90\n0\n70\n0\n"
                                          "0\nLINE\n8\n3\n6\nDASHED\n10\n0\n20\n0\n11\n2\n21\n2\n"
                                          "0\nENDSEC\n0\nEOF\n";
  ASSERT_EQ(host->Execute("LoadDll .\\convert\\konvrix.dll /ReadAsMac \"C:\\QUORVIS\\other.dxf\""), 1);
  ASSERT_EQ(Types(), (std::vector<int16_t>{kTypeLine, kTypeLine}));
  EXPECT_EQ(host->drawing().Find(2)->attributes.lineStyle, 2);
  EXPECT_EQ(host->drawing().Find(2)->attributes.layer, 3);
  EXPECT_EQ(host->Execute("LoadDll .\\convert\\konvrix.dll /ReadAsMac \"C:\\QUORVIS\\missing.dxf\""), 0);
  // A comment "dxflib" without its version makes dxflib throw: the file is not read.
  std::ofstream(WorkFile("damaged.dxf")) << "999\ndxflib\n0\nSECTION\n2\nENTITIES\n"
                                            "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n";
  EXPECT_EQ(host->Execute("LoadDll .\\convert\\konvrix.dll /ReadAsMac \"C:\\QUORVIS\\damaged.dxf\""), 0);
  EXPECT_EQ(host->drawing().Size(), 2u);
  EXPECT_EQ(host->drawing().fileName, "C:\\QUORVIS\\other.dxf");
}

// A text's angle stands in the DXF file in degrees (group 50), as other programs read it, and reads back.
TEST_F(ConverterTest, ATextAngleIsWrittenAndReadInDegrees) {
  std::ofstream(WorkFile("turned.prt")) << "quorvis-drawing 1\nelements\n"
                                           "text a=1,0,1,1,0,0 angle1=0.5235987756 angle2=0.5235987756 height=5 x=0 "
                                           "y=0 \"A\"\n";
  ASSERT_EQ(host->Execute("PrtLoad C:\\QUORVIS\\turned.prt"), 1);
  ASSERT_EQ(host->Execute("LoadDll .\\convert\\konvrix.dll /SaveAs \"C:\\QUORVIS\\turned.dxf\""), 1);
  std::ifstream file(WorkFile("turned.dxf"));
  std::string code, value;
  double degrees = -1;
  bool inText = false;
  while (std::getline(file, code) && std::getline(file, value)) {
    const std::string stripped = code.substr(code.find_first_not_of(' '));
    if (stripped == "0") inText = value == "TEXT";
    if (inText && stripped == "50") degrees = std::stod(value);
  }
  EXPECT_NEAR(degrees, 30.0, 1e-9);
  ASSERT_EQ(host->Execute("LoadDll .\\convert\\konvrix.dll /ReadAsMac \"C:\\QUORVIS\\turned.dxf\""), 1);
  ASSERT_EQ(host->drawing().Size(), 1u);
  host->drawing().ForEach([](const Element& e) { EXPECT_NEAR(e.As<TextData>().angle1, 0.5235987756, 1e-9); });
}

// An insert moves its block's arcs, texts and polylines from the base point (5, 5) to (100, 50), turns them by 90
// degrees and scales them by 2: angles turn, radii, heights and the rises of arcs grow; colour BYBLOCK and line
// type BYBLOCK are the insert's, another colour and layer stay.
TEST(DxfReader, ASimpleInsertPlacesArcsTextsAndPolylinesOfItsBlock) {
  const std::string dxf =
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nT\n70\n0\n10\n5\n20\n5\n30\n0\n"
      "0\nARC\n8\n0\n62\n0\n6\nBYBLOCK\n10\n5\n20\n5\n40\n3\n50\n0\n51\n90\n"
      "0\nTEXT\n8\n2\n62\n3\n10\n6\n20\n6\n40\n2.5\n1\nMa\xDF\n50\n30\n"
      "0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n5\n20\n5\n42\n0.5\n10\n15\n20\n5\n"
      "0\nENDBLK\n8\n0\n0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n4\n62\n1\n6\nDASHED\n2\nt\n10\n100\n20\n50\n41\n2\n42\n2\n50\n90\n"
      "0\nENDSEC\n0\nEOF\n";
  std::istringstream in(dxf);
  Drawing drawing;
  const DxfReadResult result = ReadDxf(in, drawing);
  ASSERT_TRUE(result.read);
  EXPECT_EQ(result.added, 3u);
  EXPECT_EQ(result.insertsExpanded, 1u);
  EXPECT_EQ(result.passedOver, 0u);
  const std::string text = WriteDrawingText(drawing, {false});
  const std::string body = text.substr(text.find("elements\n") + 9);
  EXPECT_EQ(body,
            "arc a=2,0,4,1,4,0 cx=100 cy=50 r=6 start=1.570796327 end=3.141592654\n"
            "text a=0,0,2,1,2,0 angle1=2.094395102 angle2=2.094395102 height=5 x=98 y=52 \"Ma\xC3\x9F\"\n"
            "polyline a=0,0,0,1,4,0 closed=0\n  v 0 100 50\n  v -5 100 70\n");
}

// dxflib makes the arrays of an entity's points as large as the file says before it reads them: a count beyond
// the limit, also one that only an int cut of a long makes large, keeps the whole file from being read.
TEST(DxfReader, APointCountBeyondTheLimitIsNotRead) {
  auto lwpolyline = [](const std::string& count) {
    return "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n"
           "0\nLWPOLYLINE\n8\n0\n 90\n" + count + "\n70\n0\n10\n0\n20\n0\n10\n1\n20\n1\n0\nENDSEC\n0\nEOF\n";
  };
  struct Case {
    std::string dxf;
    bool refused;
  } cases[] = {
      {lwpolyline("2"), false},
      {lwpolyline("100000"), false},
      {lwpolyline("100001"), true},
      {lwpolyline("-2147483649"), true},  // a long that becomes INT_MAX as dxflib cuts it
      {"0\nSECTION\n2\nENTITIES\n0\nSPLINE\n8\n0\n73\n999999999\n0\nENDSEC\n0\nEOF\n", true},
      {"0\nSECTION\n2\nENTITIES\n0\nLEADER\n8\n0\n76\n999999999\n0\nENDSEC\n0\nEOF\n", true},
      {"0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n90\n999999999\n0\nENDSEC\n0\nEOF\n", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DxfCountsTooLarge(c.dxf), c.refused) << c.dxf;
    std::istringstream in(c.dxf);
    Drawing drawing;
    const DxfReadResult result = ReadDxf(in, drawing);
    EXPECT_EQ(result.read, !c.refused) << c.dxf;
    if (c.refused) {
      EXPECT_EQ(drawing.Size(), 0u);
    }
  }
}

TEST(DxfLineTypes, EachStyleHasItsOwnLineTypeBothWays) {
  for (uint8_t style = 0; style <= 7; ++style) {
    EXPECT_EQ(LineStyleOfDxf(DxfLineTypeOf(style).name), style);
  }
  EXPECT_STREQ(DxfLineTypeOf(9).name, "CONTINUOUS");
  EXPECT_EQ(LineStyleOfDxf("dashed"), 2);
  for (uint8_t colour = 0; colour < 16; ++colour) EXPECT_EQ(ColourOfDxf(DxfColourOf(colour)), colour);
}

}  // namespace
}  // namespace qv::testing
