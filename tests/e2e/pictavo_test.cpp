// The image export Pictavo.dll through the stand-in host: the rendered BMP file read back by a reader of this
// test's own, the conversion through the raster converter's stand-in, the settings dialog and its [Graphik]
// keys, the target's folder, the source picked by the user, and the runs that stop with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "hostapi/host_codes.h"
#include "platform/codepage.h"
#include "platform/dialog/device_context.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/reaping_host.h"
#include "tests/support/result_fault.h"

namespace qv::test {
namespace pictavo_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPictavo = "CallDll C:\\QUORVIS\\Pictavo.dll";
constexpr const char* kLoadMuster = "PrtLoad C:\\QUORVIS\\prt\\muster.prt";

// Pictavo.ini naming the host's settings file, with these lines in [Graphik].
std::string Settings(const std::string& graphik) {
  return "[Standards]\r\nQuorvisIni=C:\\QUORVIS\\Quorvis.ini\r\n[Graphik]\r\n" + graphik;
}
const std::string kAutoA4 =
    "Auto=1\r\nFormat=4\r\nAusrichtung=0\r\nDPI=200\r\n"
    "RandOben=10\r\nRandUnten=10\r\nRandLinks=10\r\nRandRechts=10\r\n";

std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

uint32_t Le32(const std::string& bytes, std::size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

uint32_t Be32(const std::string& bytes, std::size_t at) {
  uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// A 24-bit bottom-up BMP file as this test reads it, independent of the code that wrote it. The header's fields
// that place a pixel are read once: a raster's millions of pixels each read through them took seconds under the
// sanitizers.
struct Bmp {
  explicit Bmp(std::string file) : bytes(std::move(file)) {
    if (!Valid()) return;
    bitsOffset_ = Le32(bytes, 10);
    width_ = static_cast<int>(Le32(bytes, 18));
    height_ = static_cast<int>(Le32(bytes, 22));
    stride_ = (static_cast<std::size_t>(width_) * 3 + 3) / 4 * 4;
  }
  bool Valid() const { return bytes.size() >= 54 && bytes.compare(0, 2, "BM") == 0; }
  uint32_t FileSize() const { return Le32(bytes, 2); }
  uint32_t BitsOffset() const { return bitsOffset_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int BitCount() const { return static_cast<uint8_t>(bytes[28]) | static_cast<uint8_t>(bytes[29]) << 8; }
  uint32_t XPixelsPerMetre() const { return Le32(bytes, 38); }
  uint32_t YPixelsPerMetre() const { return Le32(bytes, 42); }
  std::size_t Stride() const { return stride_; }
  // 0 black ... 765 white: the sum of the pixel's three bytes, y from the top.
  int Brightness(int x, int y) const {
    const std::size_t row = static_cast<std::size_t>(height_ - 1 - y);
    const auto* pixel = reinterpret_cast<const uint8_t*>(bytes.data()) + bitsOffset_ + row * stride_ +
                        3 * static_cast<std::size_t>(x);
    return pixel[0] + pixel[1] + pixel[2];
  }
  std::string bytes;

 private:
  uint32_t bitsOffset_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::size_t stride_ = 0;
};

// The checks of the A4 raster at 200 dpi with margins of 10 mm: black border, white between the border and the
// margin rectangle (78, 78)-(1574, 2259), the drawing's dark pixels inside that rectangle only.
void ExpectA4Raster(const Bmp& bmp) {
  ASSERT_TRUE(bmp.Valid());
  EXPECT_EQ(bmp.Width(), 1653);
  EXPECT_EQ(bmp.Height(), 2338);
  EXPECT_EQ(bmp.BitCount(), 24);
  EXPECT_EQ(bmp.Stride(), 4960u);
  EXPECT_EQ(bmp.BitsOffset(), 54u);
  EXPECT_EQ(bmp.FileSize(), 11596534u);
  EXPECT_EQ(bmp.bytes.size(), 11596534u);
  EXPECT_EQ(bmp.XPixelsPerMetre(), 7874u);
  EXPECT_EQ(bmp.YPixelsPerMetre(), 7874u);
  int borderFaults = 0, marginFaults = 0, outside = 0, drawn = 0;
  for (int y = 0; y < bmp.Height(); ++y) {
    for (int x = 0; x < bmp.Width(); ++x) {
      const int brightness = bmp.Brightness(x, y);
      const bool border = x == 0 || y == 0 || x == bmp.Width() - 1 || y == bmp.Height() - 1;
      const bool inside = x >= 78 && x <= 1574 && y >= 78 && y <= 2259;
      if (border) {
        borderFaults += brightness != 0;
      } else if (!inside) {
        marginFaults += brightness != 765;
      } else if (brightness < 765) {
        ++drawn;
      }
      if (!border && !inside && brightness < 765) ++outside;
    }
  }
  EXPECT_EQ(borderFaults, 0);
  EXPECT_EQ(marginFaults, 0);
  EXPECT_EQ(outside, 0);
  EXPECT_GT(drawn, 1000);
}

// qvhost on a work folder of the shipped data with Pictavo.ini replaced; the transcript and the host calls are kept.
class PictavoQvhostTest : public ::testing::Test {
 protected:
  void Run(const std::string& graphik) {
    fs::copy(fs::path(QV_TEST_SOURCE_DIR) / "data", work(), fs::copy_options::recursive);
    WriteBytes(work() / "Pictavo.ini", Settings(graphik));
    const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work().string() +
                                "' --keep --log '" + (root() / "log.txt").string() + "' --calls '" +
                                (root() / "calls.txt").string() + R"(' -EXEC:"PrtLoad C:\QUORVIS\prt\muster.prt")" +
                                R"( -EXEC:"CallDll C:\QUORVIS\Pictavo.dll" > /dev/null 2>&1)";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  fs::path root() const { return folder_.path(); }
  fs::path work() const { return folder_.path() / "work"; }

 private:
  TempFolder folder_;
};

TEST_F(PictavoQvhostTest, AutoModeRendersTheDrawingIntoTheA4BitmapBesideIt) {
  Run(kAutoA4 + "Typ=0\r\n");
  const fs::path target = work() / "prt" / "muster.BMP";
  ASSERT_TRUE(fs::exists(target));
  ExpectA4Raster(Bmp(ReadBytes(target)));
  const std::string described = Output("file -b '" + target.string() + "'");
  EXPECT_NE(described.find("1653 x 2338 x 24"), std::string::npos) << described;
  // Without a conversion the work file is the result: the run's own, gone once its image is at the target.
  EXPECT_FALSE(fs::exists(work() / "pictavo" / "tmp.BMP"));
}

TEST_F(PictavoQvhostTest, PngIsConvertedByTheRasterConverterAndTheWorkBitmapDeleted) {
  Run(kAutoA4 + "Typ=4\r\n");
  const std::string command =
      "Exec wcg,.\\pictavo\\Rastrivo2008.exe \"C:\\QUORVIS\\pictavo\\tmp.BMP\" PNG 0 0 10.000000 10.000000 10.000000 "
      "10.000000";
  const std::string calls = ReadBytes(root() / "calls.txt");
  EXPECT_NE(calls.find("HostExecuteCommand\t" + command + "\n"), std::string::npos) << calls;
  const std::string log = ReadBytes(root() / "log.txt");
  EXPECT_NE(log.find("program: started .\\pictavo\\Rastrivo2008.exe C:\\QUORVIS\\pictavo\\tmp.BMP PNG"),
            std::string::npos)
      << log;
  EXPECT_EQ(ReadBytes(work() / "pictavo" / "Rastrivo2008.txt"),
            "C:\\QUORVIS\\pictavo\\tmp.BMP|PNG|0|0|10.000000|10.000000|10.000000|10.000000\r\n");
  EXPECT_FALSE(fs::exists(work() / "pictavo" / "tmp.BMP"));
  const std::string png = ReadBytes(work() / "prt" / "muster.PNG");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(Be32(png, 16), 1653u);
  EXPECT_EQ(Be32(png, 20), 2338u);
}

class PictavoTest : public E2eHostTest {
 protected:
  PictavoTest() {
    ClearMessageBoxes();
    ClearHelpRequests();
  }
  void Run(const std::string& graphik, const char* call = kPictavo) {
    WriteWorkFile("Pictavo.ini", Settings(graphik));
    ASSERT_EQ(host().Execute(kLoadMuster), 1);
    EXPECT_EQ(host().Execute(call), 0);
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  }
  std::string Graphik(const char* key) const {
    return ReadProfileString((work() / "Pictavo.ini").string(), "Graphik", key, "<none>");
  }
  bool MessageShown(const std::string& text) const {
    for (const MessageBoxRecord& box : MessageBoxes()) {
      if (box.text == text && box.caption == "Pictavo") return true;
    }
    return false;
  }
  bool Exists(const std::string& name) const { return fs::exists(work() / name); }
};

TEST_F(PictavoTest, TheDialogShowsTheLimitOfTheFormatUnlessAStoredResolutionHasTwoDigits) {
  struct Case {
    const char* stored;
    const char* shown;
  } cases[] = {{"", "600"}, {"DPI=5\r\n", "600"}, {"DPI=50\r\n", "50"}};
  for (const Case& c : cases) {
    const std::string script = R"({"steps": [{"dialog": 15000, "actions": [{"expect": 15015, "text": ")" +
                               std::string(c.shown) + R"("}, {"expect": 15024, "text": "max. 600 dpi"},
        {"expect": 15000, "checked": true}, {"expect": 15017, "visible": false},
        {"expect": 15025, "visible": false}, {"cancel": true}]}]})";
    Script(script.c_str());
    const std::string settings = Settings(std::string("Auto=0\r\n") + c.stored);
    Run(std::string("Auto=0\r\n") + c.stored);
    // Cancel writes nothing and leaves no file.
    EXPECT_EQ(ReadWorkFile("Pictavo.ini"), settings);
    EXPECT_FALSE(Exists("pictavo/tmp.BMP"));
    EXPECT_FALSE(Exists("prt/muster.BMP"));
  }
}

TEST_F(PictavoTest, ChoosingA0LowersTheResolutionAndOkStoresTheChoices) {
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"type": 15015, "text": "400"}, {"click": 15004},
      {"expect": 15015, "text": "200"}, {"expect": 15024, "text": "max. 200 dpi"}, {"type": 15015, "text": "20"},
      {"click": 15006},
      {"type": 15026, "text": "7,5"}, {"type": 15026, "text": "7.5"}, {"click": 15030}, {"ok": true}]},
      {"file": "C:\\QUORVIS\\prt\\quer.bmp"}]})");
  Run("Auto=0\r\nRandOben=0\r\nRandUnten=0\r\nRandLinks=0\r\nRandRechts=0\r\n");
  EXPECT_EQ(Graphik("DPI"), "20");
  EXPECT_EQ(Graphik("Format"), "0");
  EXPECT_EQ(Graphik("Ausrichtung"), "1");
  EXPECT_EQ(Graphik("Typ"), "0");
  EXPECT_EQ(Graphik("RandOben"), "7.50");
  EXPECT_EQ(Graphik("RandLinks"), "0.00");
  EXPECT_EQ(Graphik("SelektiereElemente"), "1");
  ASSERT_FALSE(HelpRequests().empty());
  EXPECT_NE(HelpRequests().front().file.find("::/WordDocuments/bitmaperzeugen.htm"), std::string::npos);
  // A0 landscape at 20 dpi, copied to the target the user confirmed.
  const Bmp bmp(ReadWorkFile("prt/quer.bmp"));
  ASSERT_TRUE(bmp.Valid());
  EXPECT_EQ(bmp.Width(), 936);
  EXPECT_EQ(bmp.Height(), 662);
}

// A margin is stored as its whole "%.2f" text, however long.
TEST_F(PictavoTest, ALargeMarginIsStoredWhole) {
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"type": 15015, "text": "20"}, {"type": 15026, "text": "1e64"},
      {"ok": true}]}]})");
  Run("Auto=0\r\n");
  EXPECT_EQ(Graphik("RandOben"), "10000000000000000213204190094543968723012578712679649467743338496.00");
}

// A resolution that is no whole number of dots is neither cut to its leading digits nor put down to the format's
// limit when a format is chosen: it stays as typed, and OK refuses it.
TEST_F(PictavoTest, ATypedResolutionThatIsNoWholeNumberStaysUntilOkRefusesIt) {
  for (const char* typed : {"5000,5", "700 dpi", "1e400"}) {
    ClearMessageBoxes();
    const std::string script = R"({"steps": [{"dialog": 15000, "actions": [{"type": 15015, "text": ")" +
                               std::string(typed) + R"("}, {"click": 15004}, {"expect": 15015, "text": ")" +
                               std::string(typed) + R"("}, {"ok": true}, {"message": "ok"}, {"cancel": true}]}]})";
    Script(script.c_str());
    Run("Auto=0\r\nDPI=150\r\n");
    ASSERT_EQ(MessageBoxes().size(), 1u) << typed;
    EXPECT_EQ(MessageBoxes()[0].text, "Enter an integer.") << typed;
    EXPECT_EQ(ReadWorkFile("Pictavo.ini"), Settings("Auto=0\r\nDPI=150\r\n")) << typed;
    EXPECT_FALSE(Exists("prt/muster.BMP")) << typed;
  }
}

TEST_F(PictavoTest, ARefusedOkFollowedByCancelLeavesTheSettingsFileAsItWas) {
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"click": 15014}, {"type": 15015, "text": "20000"},
      {"ok": true}, {"message": "ok"}, {"cancel": true}]}]})");
  Run("Auto=0\r\nDPI=150\r\n");
  EXPECT_EQ(ReadWorkFile("Pictavo.ini"), Settings("Auto=0\r\nDPI=150\r\n"));
  EXPECT_FALSE(Exists("pictavo/tmp.BMP"));
}

TEST_F(PictavoTest, OkOnAFullDiskKeepsTheSettingsFileAndSaysSo) {
  // A settings file larger than the disk takes: written in place it would be cut short.
  std::string graphik = "Auto=0\r\nDPI=150\r\n";
  for (int i = 0; graphik.size() < 3000; ++i) graphik += "Notiz" + std::to_string(i) + "=frueher gespeichert\r\n";
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"type": 15015, "text": "100"}, {"ok": true}]}]})");
  WriteWorkFile("Pictavo.ini", Settings(graphik));
  ASSERT_EQ(host().Execute(kLoadMuster), 1);
  {
    FileSizeLimit fullDisk(2048);
    host().Execute(kPictavo);
  }
  EXPECT_EQ(ReadWorkFile("Pictavo.ini"), Settings(graphik));
  ASSERT_FALSE(MessageBoxes().empty());
  EXPECT_EQ(MessageBoxes()[0].text.rfind("Die Einstellungen k\xF6nnen nicht gespeichert werden:\n", 0), 0u)
      << MessageBoxes()[0].text;
}

TEST_F(PictavoTest, PdfHidesTheLargeFormatsKeepsTheFormatAndWithNothingSelectedSaysSoAndMakesNothing) {
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"expect": 15004, "checked": true}, {"click": 15014},
      {"expect": 15003, "visible": false}, {"expect": 15004, "visible": false}, {"expect": 15016, "visible": false},
      {"expect": 15025, "visible": true, "checked": true}, {"ok": true}]}]})");
  Run("Auto=0\r\nFormat=0\r\nDPI=100\r\n");
  EXPECT_EQ(Graphik("Format"), "0");
  EXPECT_EQ(Graphik("Typ"), "7");
  EXPECT_TRUE(host().Called(kCodeSelectElementsEx));
  EXPECT_FALSE(host().Called(kCodeSaveElementsAsDrawingFile));
  EXPECT_TRUE(MessageShown("Es sind keine Elemente gewählt"));
  EXPECT_FALSE(MessageShown("Fehler beim Löschen"));
  EXPECT_FALSE(host().Called(kCodeSelectFile));
  for (const std::string& command : host().Commands()) EXPECT_EQ(command.find("Exec"), std::string::npos) << command;
  EXPECT_FALSE(Exists("pictavo/tmp.PDF"));
  EXPECT_FALSE(Exists("prt/muster.PDF"));
}

TEST_F(PictavoTest, SelectedElementsAreWrittenByTheHostAndConvertedToPdf) {
  Script(R"({"steps": [{"pick": [500, 0]}]})");
  Run("Auto=1\r\nTyp=7\r\nSelektiereElemente=1\r\n");
  EXPECT_TRUE(host().Called(kCodeSaveElementsAsDrawingFile, "file=C:\\QUORVIS\\pictavo\\tmp.WMF count=1"));
  EXPECT_FALSE(Exists("pictavo/tmp.WMF"));
  EXPECT_FALSE(MessageShown("Fehler beim Löschen"));
  const std::string pdf = ReadWorkFile("prt/muster.PDF");
  EXPECT_NE(pdf.find("input: C:\\QUORVIS\\pictavo\\tmp.WMF"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("arguments: 4 0 0.000000"), std::string::npos) << pdf;
}

TEST_F(PictavoTest, TheImageFolderReplacesTheTargetsFolderOrStandsBeforeANameWithoutOne) {
  WriteWorkFile("muster.prt", ReadWorkFile("prt/muster.prt"));
  WriteWorkFile("Pictavo.ini", Settings(kAutoA4 + "Typ=0\r\nGrafikpfad=C:\\Bilder\r\n"));
  ASSERT_EQ(host().Execute("PrtLoad muster.prt"), 1);
  EXPECT_EQ(host().Execute(kPictavo), 0);
  EXPECT_TRUE(fs::exists(work() / ".drive-c" / "Bildermuster.BMP"));

  fs::create_directories(work() / ".drive-c" / "Bilder");
  Run(kAutoA4 + "Typ=0\r\nGrafikpfad=C:\\Bilder\r\n");
  EXPECT_TRUE(fs::exists(work() / ".drive-c" / "Bilder" / "muster.BMP"));
  // "Datei" fixes the target whatever the drawing.
  Run(kAutoA4 + "Typ=0\r\nDatei=C:\\QUORVIS\\fest.bmp\r\n");
  EXPECT_TRUE(Exists("fest.bmp"));
}

TEST_F(PictavoTest, ACallParameterLetsTheUserPickTheSourceWhileTheTargetFollowsTheDrawing) {
  Script(R"({"steps": [{"file": "C:\\QUORVIS\\prt\\plan.prt"}]})");
  ClearDrawingJournal();
  Run(kAutoA4 + "Typ=0\r\n", "CallDll C:\\QUORVIS\\Pictavo.dll Quelle");
  EXPECT_TRUE(host().Called(kCodeSelectFile, "pattern=.\\prt\\*.prt"));
  bool planDrawn = false;
  for (const DrawCall& call : DrawingJournal()) {
    planDrawn |= call.operation == "SKIZZOR" && call.text == "C:\\QUORVIS\\prt\\plan.prt";
  }
  EXPECT_TRUE(planDrawn);
  // The target is named after the current drawing; the work file beside the chosen source is gone once its image
  // is there.
  EXPECT_TRUE(Bmp(ReadWorkFile("prt/muster.BMP")).Valid());
  EXPECT_FALSE(Exists("prt/plan.BMP"));
  EXPECT_FALSE(Exists("pictavo/tmp.BMP"));
}

// Paths outside ASCII on each way into and out of the run: the host hands a chosen path in OEM, the settings are
// ANSI, the work file's name is kept in OEM and every file is opened under its ANSI name. "€" has no OEM form: a
// chosen path keeps what the host's conversion gives it. The work file, gone once its image is at the target, is
// seen where the copy fails: the message names it, and it stays.
TEST_F(PictavoTest, PathsOutsideAsciiReachTheFilesTheyName) {
  const std::string ansi = "\xE4\xF6\xFC\xDF\xC4\xD6\xDC";
  const auto chosen = [](const std::string& name) { return AnsiToUtf8(OemToAnsi(AnsiToOem(name))); };
  fs::create_directories(work() / AnsiToUtf8("Q" + ansi) / "pictavo");
  fs::copy_file(work() / "Quorvis.ini", work() / AnsiToUtf8("Q" + ansi) / "Quorvis.ini");
  fs::copy_file(work() / "prt" / "muster.prt", work() / "prt" / AnsiToUtf8("Plan " + ansi + ".prt"));
  struct Case {
    const char* call;
    std::string settings;               // Pictavo.ini
    std::string steps;                  // the user's answers
    std::vector<std::string> files;     // left by the run, in the work folder (UTF-8 names)
    std::string drawn;                  // the source the preview library draws, in ANSI
    std::string said;                   // the one message shown, if any
  } cases[] = {
      // The source chosen by the user: the work file beside it, the result copied to the drawing's name.
      {"CallDll C:\\QUORVIS\\Pictavo.dll Quelle", Settings(kAutoA4 + "Typ=0\r\nDatei=C:\\fehlt\\muster.BMP\r\n"),
       R"({"file": "C:\\QUORVIS\\prt\\)" + AnsiToUtf8("Plan " + ansi) + R"(.prt"})",
       {"prt/" + AnsiToUtf8("Plan " + ansi + ".BMP")}, "C:\\QUORVIS\\prt\\Plan " + ansi + ".prt",
       "Fehler beim Kopieren nach\nC:\\fehlt\\muster.BMP\nDas Bild bleibt in\nC:\\QUORVIS\\prt\\Plan " + ansi + ".BMP"},
      {"CallDll C:\\QUORVIS\\Pictavo.dll Quelle", Settings(kAutoA4 + "Typ=0\r\n"),
       R"({"file": "C:\\QUORVIS\\prt\\)" + AnsiToUtf8("Plan " + ansi) + R"(.prt"})", {"prt/muster.BMP"},
       "C:\\QUORVIS\\prt\\Plan " + ansi + ".prt", ""},
      // The target chosen by the user.
      {kPictavo, Settings("Auto=0\r\n"),
       R"({"dialog": 15000, "actions": [{"ok": true}]}, {"file": "C:\\QUORVIS\\prt\\)" +
           AnsiToUtf8("Bild " + ansi + "\x80") + R"(.bmp"})",
       {"prt/" + chosen("Bild " + ansi + "\x80.bmp")}, "C:\\QUORVIS\\prt\\muster.prt", ""},
      // The host's settings in a folder of such a name: the work file there, the result copied to the drawing's name.
      {kPictavo,
       "[Standards]\r\nQuorvisIni=C:\\QUORVIS\\Q" + ansi + "\\Quorvis.ini\r\n[Graphik]\r\n" + kAutoA4 +
           "Typ=0\r\nDatei=C:\\fehlt\\muster.BMP\r\n",
       "", {AnsiToUtf8("Q" + ansi) + "/pictavo/tmp.BMP"}, "C:\\QUORVIS\\prt\\muster.prt",
       "Fehler beim Kopieren nach\nC:\\fehlt\\muster.BMP\nDas Bild bleibt in\nC:\\QUORVIS\\Q" + ansi +
           "\\pictavo\\tmp.BMP"},
      {kPictavo,
       "[Standards]\r\nQuorvisIni=C:\\QUORVIS\\Q" + ansi + "\\Quorvis.ini\r\n[Graphik]\r\n" + kAutoA4 + "Typ=0\r\n", "",
       {"prt/muster.BMP"}, "C:\\QUORVIS\\prt\\muster.prt", ""},
  };
  for (const Case& c : cases) {
    fs::remove(work() / "prt" / "muster.BMP");
    fs::remove(work() / "prt" / AnsiToUtf8("Plan " + ansi + ".BMP"));
    fs::remove(work() / AnsiToUtf8("Q" + ansi) / "pictavo" / "tmp.BMP");
    ClearMessageBoxes();
    Script(("{\"steps\": [" + c.steps + "]}").c_str());
    ClearDrawingJournal();
    WriteWorkFile("Pictavo.ini", c.settings);
    ASSERT_EQ(host().Execute(kLoadMuster), 1);
    EXPECT_EQ(host().Execute(c.call), 0);
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    if (c.said.empty()) {
      EXPECT_TRUE(MessageBoxes().empty()) << MessageBoxes().front().text;
    } else {
      EXPECT_TRUE(MessageShown(c.said)) << c.said;
    }
    for (const std::string& file : c.files) EXPECT_TRUE(Exists(file)) << file;
    bool drawn = false;
    for (const DrawCall& call : DrawingJournal()) drawn |= call.operation == "SKIZZOR" && call.text == c.drawn;
    EXPECT_TRUE(drawn) << c.drawn;
  }
}

TEST_F(PictavoTest, ARasterBeyondTheLimitStopsWithAMessageAndWritesNothing) {
  Run("Auto=1\r\nFormat=0\r\nDPI=10000\r\nTyp=4\r\n");
  EXPECT_TRUE(MessageShown("Fehler beim Erzeugen der Bitmap"));
  EXPECT_FALSE(Exists("pictavo/tmp.BMP"));
  EXPECT_FALSE(Exists("prt/muster.BMP"));
  EXPECT_FALSE(Exists("prt/muster.PNG"));
  for (const std::string& command : host().Commands()) EXPECT_EQ(command.find("Exec"), std::string::npos) << command;
}

TEST_F(PictavoTest, AWorkFileThatCannotStandInTheCommandIsRefusedBeforeTheConverterRuns) {
  Script(R"({"steps": [{"file": "C:\\QUORVIS\\prt\\a\"b.prt"}]})");
  Run(kAutoA4 + "Typ=4\r\n", "CallDll C:\\QUORVIS\\Pictavo.dll Quelle");
  EXPECT_TRUE(MessageShown("Der Name der Arbeitsdatei ist ungültig"));
  for (const std::string& command : host().Commands()) EXPECT_EQ(command.find("Exec"), std::string::npos) << command;
  EXPECT_FALSE(Exists("prt/muster.PNG"));
}

TEST_F(PictavoTest, AnUnnamedDrawingIsNamedThroughTheHostsSaveDialogFirst) {
  ASSERT_EQ(host().Execute("PrtNew"), 1);
  // Without an answer nothing is saved.
  EXPECT_EQ(host().Execute("PrtSave"), 0);
  EXPECT_EQ(host().Execute("MacSave"), 0);
  ASSERT_EQ(host().Execute(kLoadMuster), 1);
  ASSERT_EQ(host().Execute("PrtNew"), 1);
  ASSERT_EQ(host().Execute("MacIns C:\\QUORVIS\\prt\\muster.prt"), 1);
  WriteWorkFile("Pictavo.ini", Settings(kAutoA4 + "Typ=0\r\n"));
  Script(R"({"steps": [{"file": "C:\\QUORVIS\\prt\\neu.prt"}]})");
  EXPECT_EQ(host().Execute(kPictavo), 0);
  EXPECT_EQ(host().drawing().fileName, "C:\\QUORVIS\\prt\\neu.prt");
  EXPECT_TRUE(Exists("prt/neu.prt"));
  ExpectA4Raster(Bmp(ReadWorkFile("prt/neu.BMP")));
}

// A converter that makes no result, or that the host cannot start, leaves none: an earlier run's result is neither
// handed back nor removed, the target is left as it was and the user is told once what went wrong.
TEST_F(PictavoTest, AConverterThatMakesNoResultIsSaidAndNoEarlierResultIsCopied) {
  const fs::path converter = work() / "pictavo" / "Rastrivo2008.exe";
  constexpr const char* kNoResult = "Die Umwandlung hat keine Datei erzeugt:\nC:\\QUORVIS\\pictavo\\";
  constexpr const char* kNotStarted = "Das Programm \".\\pictavo\\Rastrivo2008.exe\" kann nicht gestartet werden.";
  struct Case {
    bool converterRuns;  // a program that runs and writes no image stands in its place, else none
    const char* said;
  } cases[] = {{true, kNoResult}, {false, kNotStarted}};
  for (const Case& c : cases) {
    fs::remove(converter);
    if (c.converterRuns) fs::create_symlink(QV_TEST_PLUGIN_DIR "/ntquor3d.exe", converter);
    for (const bool leftOver : {true, false}) {
      ClearMessageBoxes();
      fs::remove(work() / "pictavo" / "tmp.PNG");
      if (leftOver) WriteWorkFile("pictavo/tmp.PNG", "earlier run");
      WriteWorkFile("prt/muster.PNG", "earlier target");
      Run(kAutoA4 + "Typ=4\r\n");
      ASSERT_EQ(MessageBoxes().size(), 1u) << c.said << leftOver;
      // The result's name is one no file has: beside an earlier run's image, another.
      const std::string said = c.converterRuns ? kNoResult + std::string(leftOver ? "tmp.prt.PNG" : "tmp.PNG") : c.said;
      EXPECT_EQ(MessageBoxes()[0].text, said) << leftOver;
      if (leftOver) {
        EXPECT_EQ(ReadWorkFile("pictavo/tmp.PNG"), "earlier run");
      }
      for (const char* own : {"tmp.BMP", "tmp.prt.BMP", "tmp.prt.PNG"}) {
        EXPECT_FALSE(Exists(std::string("pictavo/") + own)) << leftOver << own;
      }
      EXPECT_EQ(ReadWorkFile("prt/muster.PNG"), "earlier target") << leftOver;
    }
  }
}

// The raster converter is ended half way through its PNG (a crash, the task manager), leaves half of it and ends
// without an error, leaves it empty, or ends with an error code after a whole one: the user's picture stays byte for
// byte, the run's own files are removed, and the user is told once, naming the converter and the picture. Without a
// fault the same run delivers the converter's PNG.
TEST_F(PictavoTest, ABrokenConversionIsNotDeliveredAndTheUsersPictureStays) {
  const std::string picture = std::string("\x89PNG\r\n\x1A\n", 8) + "the user's older picture";
  const std::string graphik = "Auto=1\r\nFormat=4\r\nDPI=20\r\nTyp=4\r\n";
  const std::string converter = "Das Programm \".\\pictavo\\Rastrivo2008.exe\" ";
  const std::string image = "C:\\QUORVIS\\pictavo\\tmp.PNG";
  const std::string stays = "\nDas Bild wurde nicht abgelegt, unverändert bleibt\nC:\\QUORVIS\\prt\\muster.PNG";
  struct Case {
    const char* fault;
    std::string said;
  } cases[] = {
      {"killed", converter + "wurde mit einem Fehler beendet." + stays},
      {"half", converter + "hat die Datei nicht vollständig geschrieben:\n" + image + stays},
      {"empty", converter + "hat eine leere Datei hinterlassen:\n" + image + stays},
      {"fails", converter + "wurde mit einem Fehler beendet." + stays},
  };
  for (const Case& c : cases) {
    ClearMessageBoxes();
    WriteWorkFile("prt/muster.PNG", picture);
    {
      const ResultFaultAsked fault(c.fault);
      Run(graphik);
    }
    ASSERT_EQ(MessageBoxes().size(), 1u) << c.fault;
    EXPECT_EQ(MessageBoxes()[0].text, c.said) << c.fault;
    EXPECT_TRUE(ReadWorkFile("prt/muster.PNG") == picture) << c.fault << ": the picture stays byte for byte";
    EXPECT_FALSE(Exists("pictavo/tmp.PNG")) << c.fault;
    EXPECT_FALSE(Exists("pictavo/tmp.BMP")) << c.fault;
  }
  ClearMessageBoxes();
  Run(graphik);
  EXPECT_TRUE(MessageBoxes().empty()) << MessageBoxes().front().text;
  const std::string delivered = ReadWorkFile("prt/muster.PNG");
  EXPECT_NE(delivered, picture);
  EXPECT_EQ(delivered.substr(0, 8), picture.substr(0, 8));
}

// A host whose children are reaped for it (SIGCHLD ignored, or SA_NOCLDWAIT) gets the converter's PNG as a plain host
// does. A converter that ends with an error code or is killed is refused there in the same words, and the user's
// picture stays.
TEST_F(PictavoTest, AHostWhoseChildrenAreReapedForItGetsThePng) {
  const std::string picture = std::string("\x89PNG\r\n\x1A\n", 8) + "the user's older picture";
  const std::string failed =
      "Das Programm \".\\pictavo\\Rastrivo2008.exe\" wurde mit einem Fehler beendet.\nDas Bild wurde nicht abgelegt, "
      "unverändert bleibt\nC:\\QUORVIS\\prt\\muster.PNG";
  // The result and both refusals with SIGCHLD ignored, the result with SA_NOCLDWAIT.
  struct Case {
    ChildReaping reaping;
    const char* fault;  // "" for none
  } cases[] = {
      {ChildReaping::kIgnored, ""},
      {ChildReaping::kIgnored, "fails"},
      {ChildReaping::kIgnored, "killed"},
      {ChildReaping::kNoChildWait, ""},
  };
  for (const Case& c : cases) {
    const ReapingHost reapingHost(c.reaping);
    const std::string label = std::string(ReapingName(c.reaping)) + " " + c.fault;
    ClearMessageBoxes();
    WriteWorkFile("prt/muster.PNG", picture);
    {
      const ResultFaultAsked asked(c.fault);
      Run("Auto=1\r\nFormat=4\r\nDPI=20\r\nTyp=4\r\n");
    }
    const std::string there = ReadWorkFile("prt/muster.PNG");
    if (*c.fault == '\0') {
      EXPECT_TRUE(MessageBoxes().empty()) << label << ": " << MessageBoxes().front().text;
      EXPECT_NE(there, picture) << label;
      EXPECT_EQ(there.substr(0, 8), picture.substr(0, 8)) << label;
    } else {
      ASSERT_EQ(MessageBoxes().size(), 1u) << label;
      EXPECT_EQ(MessageBoxes()[0].text, failed) << label;
      EXPECT_TRUE(there == picture) << label << ": the picture stays byte for byte";
    }
    EXPECT_FALSE(Exists("pictavo/tmp.PNG")) << label;
    EXPECT_FALSE(Exists("pictavo/tmp.BMP")) << label;
  }
}

TEST_F(PictavoTest, AFailedCopyToTheTargetIsSaidAndTheResultStays) {
  const std::string longName = "C:\\QUORVIS\\" + std::string(300, 'b') + ".bmp";
  struct Case {
    std::string graphik;
    std::string target;
  } cases[] = {
      {"Grafikpfad=C:\\fehlt\r\n", "C:\\fehlt\\muster.BMP"},
      {"Datei=" + longName + "\r\n", longName},
  };
  for (const Case& c : cases) {
    ClearMessageBoxes();
    fs::remove(work() / "pictavo" / "tmp.BMP");
    Run(kAutoA4 + "Typ=0\r\n" + c.graphik);
    EXPECT_TRUE(MessageShown("Fehler beim Kopieren nach\n" + c.target +
                             "\nDas Bild bleibt in\nC:\\QUORVIS\\pictavo\\tmp.BMP"))
        << c.target;
    ExpectA4Raster(Bmp(ReadWorkFile("pictavo/tmp.BMP")));
  }
}

TEST_F(PictavoTest, AnUnnamedDrawingThatTheUserDoesNotSaveIsNotExported) {
  ASSERT_EQ(host().Execute("PrtNew"), 1);
  ASSERT_EQ(host().Execute("MacIns C:\\QUORVIS\\prt\\muster.prt"), 1);
  WriteWorkFile("Pictavo.ini", Settings(kAutoA4 + "Typ=0\r\n"));
  ClearDrawingJournal();
  EXPECT_EQ(host().Execute(kPictavo), 0);
  EXPECT_EQ(host().drawing().fileName, "");
  EXPECT_TRUE(DrawingJournal().empty());
  EXPECT_FALSE(Exists("pictavo/tmp.BMP"));
  EXPECT_FALSE(Exists("BMP"));
  EXPECT_TRUE(MessageBoxes().empty()) << MessageBoxes().front().text;
}

// A drawing deep in the office's folders, its path 258 or 280 characters: the host hands it over cut. The export
// refuses it with a message naming it before anything is written: no image under the cut name (beside the drawing
// or folders above it), no work file, no setting written.
TEST_F(PictavoTest, ADrawingPathTheHostCutIsRefusedBeforeAnythingIsWritten) {
  const std::string folder = "Daten (neu)";
  for (const std::size_t length : {std::size_t{258}, std::size_t{280}}) {
    const std::string prefix = "C:\\QUORVIS\\" + folder + "\\";
    const std::string sub = std::string(length - prefix.size() - std::string("\\Tor (neu).prt").size(), 'x');
    const std::string drawing = prefix + sub + "\\Tor (neu).prt";
    ASSERT_EQ(drawing.size(), length);
    fs::remove_all(work() / folder);
    WriteWorkFile(folder + "/" + sub + "/Tor (neu).prt", ReadWorkFile("prt/muster.prt"));
    const std::string settings = Settings("Auto=1\r\nFormat=4\r\nDPI=10\r\nTyp=0\r\n");
    WriteWorkFile("Pictavo.ini", settings);
    std::vector<fs::path> before;
    for (const auto& entry : fs::recursive_directory_iterator(work())) before.push_back(entry.path());
    std::sort(before.begin(), before.end());
    ClearMessageBoxes();
    ClearDrawingJournal();
    ASSERT_EQ(host().Execute("PrtLoad \"" + drawing + "\""), 1);
    EXPECT_EQ(host().Execute(kPictavo), 0);
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    std::vector<fs::path> after;
    for (const auto& entry : fs::recursive_directory_iterator(work())) after.push_back(entry.path());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before) << "no file made";
    EXPECT_EQ(ReadWorkFile("Pictavo.ini"), settings);
    EXPECT_TRUE(DrawingJournal().empty());
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].caption, "Pictavo");
    EXPECT_EQ(MessageBoxes()[0].text, "Der Pfad der Zeichnung ist zu lang (254 Zeichen oder mehr) und kann nicht "
                                      "verwendet werden:\n" + drawing.substr(0, 254));
  }
}

// The target the user confirms or "Datei" names: never a drawing the run exports from, another file only when the
// user agrees to replace it, an earlier image of the chosen type without a question.
TEST_F(PictavoTest, ATargetThatIsADrawingIsRefusedAndAnotherFileIsReplacedOnlyWhenTheUserAgrees) {
  const std::string muster = ReadWorkFile("prt/muster.prt");
  const std::string question = "liste.txt ist bereits vorhanden.\nMöchten Sie sie ersetzen?";
  const std::string dialogOk = R"({"dialog": 15000, "actions": [{"type": 15015, "text": "50"}, {"ok": true}]})";
  struct Case {
    const char* call;
    std::string graphik;
    std::string steps;
    std::string refused;   // the drawing named in the message, "" when none is refused
    bool asked;            // whether the user was asked to replace "liste.txt"
    bool written;          // whether the target holds the BMP afterwards
    const char* target;    // in the work folder
  } cases[] = {
      {kPictavo, "Auto=0\r\n", dialogOk + R"(, {"file": "C:\\QUORVIS\\prt\\muster.prt"})",
       "C:\\QUORVIS\\prt\\muster.prt", false, false, "prt/muster.prt"},
      {kPictavo, "Auto=0\r\n", dialogOk + R"(, {"file": "C:\\QUORVIS\\PRT\\..\\prt\\MUSTER.PRT"})",
       "C:\\QUORVIS\\PRT\\..\\prt\\MUSTER.PRT", false, false, "prt/muster.prt"},
      {"CallDll C:\\QUORVIS\\Pictavo.dll Quelle", kAutoA4 + "Typ=0\r\nDatei=C:\\QUORVIS\\prt\\plan.prt\r\n",
       R"({"file": "C:\\QUORVIS\\prt\\plan.prt"})", "C:\\QUORVIS\\prt\\plan.prt", false, false, "prt/plan.prt"},
      {kPictavo, kAutoA4 + "Typ=0\r\nDatei=C:\\QUORVIS\\liste.txt\r\n", R"({"message": "no"})", "", true, false,
       "liste.txt"},
      {kPictavo, kAutoA4 + "Typ=0\r\nDatei=C:\\QUORVIS\\liste.txt\r\n", R"({"message": "yes"})", "", true, true,
       "liste.txt"},
      // Enter presses "Nein", the default button.
      {kPictavo, kAutoA4 + "Typ=0\r\nDatei=C:\\QUORVIS\\liste.txt\r\n", R"({"message": "enter"})", "", true, false,
       "liste.txt"},
      {kPictavo, kAutoA4 + "Typ=0\r\nDatei=C:\\QUORVIS\\alt.bmp\r\n", "", "", false, true, "alt.bmp"},
  };
  for (const Case& c : cases) {
    ClearMessageBoxes();
    WriteWorkFile("liste.txt", "list");
    WriteWorkFile("alt.bmp", "earlier image");
    const std::string before = ReadWorkFile(c.target);
    Script(("{\"steps\": [" + c.steps + "]}").c_str());
    Run(c.graphik, c.call);
    EXPECT_EQ(MessageShown("Die Zeichnung wird nicht überschrieben:\n" + c.refused), !c.refused.empty()) << c.target;
    bool asked = false;
    for (const MessageBoxRecord& box : MessageBoxes()) {
      asked |= box.text == question && box.caption == "Pictavo" && box.type == (MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
    }
    EXPECT_EQ(asked, c.asked) << c.target;
    if (c.written) {
      EXPECT_TRUE(Bmp(ReadWorkFile(c.target)).Valid()) << c.target;
    } else {
      EXPECT_EQ(ReadWorkFile(c.target), before) << c.target;
    }
    EXPECT_EQ(ReadWorkFile("prt/muster.prt"), muster);
  }
}

// With the current drawing picked as the source of a BMP, the result is the target itself: it stays as rendered.
TEST_F(PictavoTest, AResultThatIsItselfTheTargetStaysWhole) {
  Script(R"({"steps": [{"file": "C:\\QUORVIS\\prt\\muster.prt"}]})");
  Run(kAutoA4 + "Typ=0\r\n", "CallDll C:\\QUORVIS\\Pictavo.dll Quelle");
  ExpectA4Raster(Bmp(ReadWorkFile("prt/muster.BMP")));
  EXPECT_TRUE(MessageBoxes().empty()) << MessageBoxes().front().text;
}

}  // namespace
}  // namespace pictavo_test
}  // namespace qv::test
