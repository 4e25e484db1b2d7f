// One number in a settings file: the text written, and what each reader makes of a stored text.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "patterns/common/ini_values.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace ini_values_test {
namespace {

constexpr const char* kFile = "C:\\QUORVIS\\Muster.ini";

class IniValues : public qv::test::UiFixture {};

TEST_F(IniValues, WritersStoreTheirFormats) {
  EXPECT_EQ(WriteIniDouble(20, "Lochblech", "Breite", kFile), 0);
  EXPECT_EQ(WriteIniDouble(-0.5, "Lochblech", "Rand", kFile), 0);
  EXPECT_EQ(WriteIniInt(-7, "Lochblech", "Form", kFile), 0);
  EXPECT_EQ(qv::ReadProfileString(kFile, "Lochblech", "Breite", "?"), "20.000000");
  EXPECT_EQ(qv::ReadProfileString(kFile, "Lochblech", "Rand", "?"), "-0.500000");
  EXPECT_EQ(qv::ReadProfileString(kFile, "Lochblech", "Form", "?"), "-7");
  EXPECT_EQ(ReadIniDouble(0, "Lochblech", "Breite", kFile), 20);
  EXPECT_EQ(ReadIniInt(0, "Lochblech", "Form", kFile), -7);
}

TEST_F(IniValues, AGreatNumberIsWrittenWholeAndReadBackAsWritten) {
  for (const double value : {1e62, 1e63, 1e70, -1e300, std::numeric_limits<double>::max()}) {
    WriteIniDouble(value, "Lochblech", "Blechbreite", kFile);
    const std::string text = qv::ReadProfileString(kFile, "Lochblech", "Blechbreite", "?");
    EXPECT_EQ(text.substr(text.size() - 7), ".000000") << value;
    EXPECT_DOUBLE_EQ(ReadIniDouble(0, "Lochblech", "Blechbreite", kFile), value) << text;
  }
}

TEST_F(IniValues, ReadersOfAStoredText) {
  WriteWorkFile("Muster.ini",
                "[Bohrbild]\r\nAusdruck=2*25\r\nZahl=12.75\r\nText=abc\r\nLeer=\r\nKomma=12,5\r\n");
  struct Case {
    const char* key;
    double asDouble;  // read with default 500
    int asInt;        // read with default 3
  } cases[] = {
      {"Ausdruck", 50, 2},    // the host evaluates the expression; the integer read stops at "*"
      {"Zahl", 12.75, 12},
      {"Fehlt", 500, 3},      // a missing key gives the default
      {"Text", 500, 0},       // a text the host cannot evaluate keeps the default
      {"Leer", 500, 3},       // an empty value: nothing to evaluate, and no digits for the integer
      {"Komma", 500, 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadIniDouble(500, "Bohrbild", c.key, kFile), c.asDouble) << c.key;
    EXPECT_EQ(ReadIniInt(3, "Bohrbild", c.key, kFile), c.asInt) << c.key;
  }
}

TEST_F(IniValues, AMissingFileGivesTheDefaults) {
  EXPECT_EQ(ReadIniDouble(-1.25, "Bohrbild", "Radius", "C:\\QUORVIS\\fehlt.ini"), -1.25);
  EXPECT_EQ(ReadIniInt(42, "Bohrbild", "Anzahl", "C:\\QUORVIS\\fehlt.ini"), 42);
}

}  // namespace
}  // namespace ini_values_test
