// The stand-in host under a host application's locale (a decimal comma and a point between thousands; Turkish case
// rules): its text form and its DXF converter write what they write in the "C" locale, byte for byte, and read
// back what they read there; its expressions evaluate alike.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "test_support.h"
#include "testhost/expression.h"
#include "tests/support/host_locale.h"

namespace qv::testing::locale_test {
namespace {

class HostLocaleTest : public HostTest {
 protected:
  std::string Bytes(const std::string& name) const { return test::ReadBytes(work.path() + "/" + name); }
  // The drawing after a DXF file of the work folder is read into a new one.
  std::string ReadDxf(const std::string& name) {
    EXPECT_EQ(host->Execute("PrtNew"), 1);
    EXPECT_EQ(host->Execute("LoadDll .\\convert\\konvrix.dll /ReadAsMac \"C:\\QUORVIS\\" + name + "\""), 1);
    return host->Dump();
  }
};

TEST_F(HostLocaleTest, TextFormAndDxfAreWrittenAndReadAsInTheCLocale) {
  DrawEveryKind(*host);
  // Numbers with decimals, thousands and exponents; a DXF group code above 1000.
  test::WriteBytes(work.path() + "/more.qvd",
                   "quorvis-drawing 1\nelements\nline a=1,0,1,1,0,0 x1=-277.0588235 y1=1234.5 x2=-2.770588235e+17 "
                   "y2=0.001\ncircle a=1,0,1,1,0,0 cx=1001.25 cy=-0.5 r=12345.75\n");
  ASSERT_EQ(host->Execute("MacLoad C:\\QUORVIS\\more.qvd"), 1);
  const std::string drawing = host->Dump();
  ASSERT_TRUE(host->Save("C:\\QUORVIS\\c.qvd"));
  ASSERT_EQ(host->Execute("LoadDll .\\convert\\konvrix.dll /SaveAs \"C:\\QUORVIS\\c.dxf\""), 1);
  const std::string read = ReadDxf("c.dxf");
  ASSERT_NE(read.find("x1=-277.0588235 y1=1234.5"), std::string::npos) << read;

  for (const char* name : test::kHostLocales) {
    SCOPED_TRACE(name);
    test::ScopedHostLocale locale(name);
    ASSERT_TRUE(locale.set());
    ASSERT_EQ(host->Execute("PrtNew"), 1);
    ASSERT_TRUE(host->Load("C:\\QUORVIS\\c.qvd"));
    EXPECT_EQ(host->Dump(), drawing);
    ASSERT_TRUE(host->Save("C:\\QUORVIS\\again.qvd"));
    EXPECT_EQ(Bytes("again.qvd"), Bytes("c.qvd"));
    ASSERT_EQ(host->Execute("LoadDll .\\convert\\konvrix.dll /SaveAs \"C:\\QUORVIS\\again.dxf\""), 1);
    EXPECT_EQ(Bytes("again.dxf"), Bytes("c.dxf"));
    EXPECT_EQ(ReadDxf("c.dxf"), read);
  }
}

// dxflib reads a real through the process's C++ locale: a file with a decimal comma, as some programs write it,
// reads as dxflib reads it in the "C" locale (the comma a point), and so does one of reals in every written form.
TEST_F(HostLocaleTest, DxfRealsOfEveryFormReadAsInTheCLocale) {
  test::WriteBytes(work.path() + "/forms.dxf",
                   "0\nSECTION\n2\nENTITIES\n"
                   "0\nLINE\n8\n0\n10\n1,5\n20\n-.25\n11\n+7.\n21\n1.5E+2\n"
                   "0\nLINE\n8\n0\n10\n 12.5 \n20\n1e3\n11\n0001.0010\n21\n-0.0\n"
                   "0\nCIRCLE\n8\n0\n10\n1.001\n20\n2.5e-3\n40\n1234.5\n"
                   "0\nENDSEC\n0\nEOF\n");
  const std::string read = ReadDxf("forms.dxf");
  ASSERT_NE(read.find("x1=1.5 y1=-0.25 x2=7 y2=150"), std::string::npos) << read;
  for (const char* name : test::kHostLocales) {
    SCOPED_TRACE(name);
    test::ScopedHostLocale locale(name);
    ASSERT_TRUE(locale.set());
    EXPECT_EQ(ReadDxf("forms.dxf"), read);
  }
}

// The host's expressions (code 22's numbers, muparser) evaluate alike; a decimal comma is no number in any.
TEST(HostLocaleExpressions, EvaluateAsInTheCLocale) {
  const char* const texts[] = {"1234.5", " -0.25 ", "2*500", "1.5e3/2", "sqrt(2.25)*2", "min(1.5, 2)", "12,5", "1.001"};
  std::vector<std::optional<double>> c;
  for (const char* text : texts) c.push_back(EvaluateExpression(text));
  EXPECT_EQ(c[3], 750.0);
  EXPECT_EQ(c[6], std::nullopt);
  for (const char* name : test::kHostLocales) {
    SCOPED_TRACE(name);
    test::ScopedHostLocale locale(name);
    ASSERT_TRUE(locale.set());
    for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(EvaluateExpression(texts[i]), c[i]) << texts[i];
  }
}

}  // namespace
}  // namespace qv::testing::locale_test
