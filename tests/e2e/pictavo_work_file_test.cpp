// The image export Pictavo.dll and its work file, which one export holds at a time: an export whose work file
// another holds says so and writes nothing; two qvhost programs started at the same moment on one installation,
// each exporting its own drawing through the installation's one work file "pictavo\tmp.BMP", each make the image
// the same export makes alone, or the one that could not have the work file says so and makes none; no host
// crashes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/file_claim.h"
#include "platform/message_box.h"
#include "tests/support/e2e_host.h"

namespace qv::test {
namespace pictavo_work_file_test {
namespace {

namespace fs = std::filesystem;

// Auto mode on A4 at 50 dpi: a small raster, so that a round of two exports costs little.
std::string Settings(const char* type) {
  return std::string("[Standards]\r\nQuorvisIni=C:\\QUORVIS\\Quorvis.ini\r\n[Graphik]\r\nAuto=1\r\nFormat=4\r\n") +
         "Ausrichtung=0\r\nDPI=50\r\nRandOben=10\r\nRandUnten=10\r\nRandLinks=10\r\nRandRechts=10\r\nTyp=" + type +
         "\r\n";
}

constexpr const char* kInUse = "Die Arbeitsdatei wird von einem anderen Export benutzt:\nC:\\QUORVIS\\pictavo\\tmp.BMP";
// The same message in a qvhost transcript.
constexpr const char* kInUseShown = "message box: [Pictavo] Die Arbeitsdatei wird von einem anderen Export benutzt:\n"
                                    "  C:\\QUORVIS\\pictavo\\tmp.BMP -> OK\n";

class PictavoWorkFile : public E2eHostTest {
 protected:
  PictavoWorkFile() { ClearMessageBoxes(); }
  // Exports the shipped drawing prt\muster.prt as a bitmap; the texts of the message boxes it showed.
  std::vector<std::string> Export() {
    ClearMessageBoxes();
    WriteWorkFile("Pictavo.ini", Settings("0"));
    EXPECT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\prt\\muster.prt"), 1);
    EXPECT_EQ(host().Execute("CallDll C:\\QUORVIS\\Pictavo.dll"), 0);
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    std::vector<std::string> texts;
    for (const MessageBoxRecord& box : MessageBoxes()) texts.push_back("[" + box.caption + "] " + box.text);
    return texts;
  }
  bool Made() const { return fs::exists(work() / "prt" / "muster.BMP"); }
};

// The work base held by another export (a claim of it, as that export's run holds): nothing is written, said once;
// once it is free the same export makes its image.
TEST_F(PictavoWorkFile, AnExportWhoseWorkFileAnotherHoldsSaysSoAndWritesNothing) {
  {
    const FileClaim otherExport("C:\\QUORVIS\\pictavo\\tmp.prt");
    ASSERT_TRUE(otherExport.Held());
    EXPECT_EQ(Export(), std::vector<std::string>{std::string("[Pictavo] ") + kInUse});
    EXPECT_FALSE(Made());
    EXPECT_FALSE(fs::exists(work() / "pictavo" / "tmp.BMP"));
  }
  EXPECT_TRUE(Export().empty());
  EXPECT_TRUE(Made());
}

// The work bitmap and the converter's result are the run's own files, never the user's: not "plan.bmp" beside a
// chosen "plan.prt" (one file with "plan.BMP" on Windows) nor the "plan.png" there, not a file beside the folder of
// a chosen source without an extension, not an earlier run's files in the work folder, a folder among them. The
// image of a drawing without an extension lands beside it. Every other file stays byte for byte, and the run
// leaves nothing but its image.
TEST_F(PictavoWorkFile, TheRunsFilesAreItsOwnAndTheImageLiesBesideTheDrawing) {
  const std::string drawing = ReadWorkFile("prt/plan.prt");
  struct Case {
    const char* type;                          // [Graphik] "Typ"
    const char* picked;                        // the source the user picks, null for the current drawing
    const char* loaded;                        // the current drawing
    std::map<std::string, std::string> users;  // files there before the run
    const char* image;                         // where the image is expected
  } cases[] = {
      {"4", "C:\\QUORVIS\\prt\\plan.prt", "C:\\QUORVIS\\prt\\muster.prt",
       {{"prt/plan.bmp", "the user's bitmap"}, {"prt/plan.png", "the user's picture"}}, "prt/muster.PNG"},
      {"0", "C:\\QUORVIS\\prt\\plan.prt", "C:\\QUORVIS\\prt\\muster.prt",
       {{"prt/plan.bmp", "the user's bitmap"}}, "prt/muster.BMP"},
      {"4", "C:\\QUORVIS\\prt\\ab", "C:\\QUORVIS\\prt\\muster.prt",
       {{"prt/ab", drawing}, {"prtBMP", "another file"}, {"prtPNG", "another picture"}}, "prt/muster.PNG"},
      {"0", nullptr, "C:\\QUORVIS\\prt\\ab", {{"prt/ab", drawing}, {"prtBMP", "another file"}}, "prt/ab.BMP"},
      {"4", nullptr, "C:\\QUORVIS\\prt\\muster.prt",
       {{"pictavo/tmp.BMP", "an earlier bitmap"}, {"pictavo/tmp.PNG", "an earlier picture"},
        {"pictavo/tmp.prt.PNG/alt.png", "in a folder of the name"}},
       "prt/muster.PNG"},
  };
  for (const Case& c : cases) {
    const std::string label = std::string(c.picked != nullptr ? c.picked : c.loaded) + " Typ=" + c.type;
    ClearMessageBoxes();
    WriteWorkFile("Pictavo.ini", Settings(c.type));
    for (const auto& [name, bytes] : c.users) WriteWorkFile(name, bytes);
    // The converter's stand-in records its arguments: no file of the user's.
    constexpr const char* kConverterRecord = "pictavo/Rastrivo2008.txt";
    std::map<std::string, std::string> before = WorkFiles();
    before.erase(kConverterRecord);
    ASSERT_EQ(before.count(c.image), 0u) << label;
    if (c.picked != nullptr) {
      const nlohmann::json script = {{"steps", nlohmann::json::array({{{"file", c.picked}}})}};
      Script(script.dump().c_str());
    }
    ASSERT_EQ(host().Execute(std::string("PrtLoad ") + c.loaded), 1) << label;
    EXPECT_EQ(host().Execute(c.picked != nullptr ? "CallDll C:\\QUORVIS\\Pictavo.dll Quelle"
                                                 : "CallDll C:\\QUORVIS\\Pictavo.dll"),
              0);
    EXPECT_TRUE(MessageBoxes().empty()) << label << ": " << MessageBoxes().front().text;

    std::map<std::string, std::string> after = WorkFiles();
    const std::string image = after[c.image];
    const std::string signature = std::string(c.type) == "0" ? "BM" : "\x89PNG";
    EXPECT_EQ(image.substr(0, signature.size()), signature) << label << ": the image at " << c.image;
    after.erase(c.image);
    after.erase(kConverterRecord);
    EXPECT_EQ(FileChanges(before, after), std::vector<std::string>{}) << label << ": every other file as it was";

    fs::remove(work() / c.image);
    for (const auto& [name, bytes] : c.users) {
      fs::remove(work() / name);
      const fs::path folder = (work() / name).parent_path();
      if (folder != work() / "prt" && folder != work() / "pictavo" && folder != work()) fs::remove(folder);
    }
  }
}

// A work folder where no claim can be made (it is not there) fails as the save into it would.
TEST_F(PictavoWorkFile, AWorkFolderThatIsNotThereIsAFailedSave) {
  fs::remove_all(work() / "pictavo");
  EXPECT_EQ(Export(), std::vector<std::string>{"[Pictavo] Fehler beim Speichern"});
  EXPECT_FALSE(Made());
}

// A host ended while the raster converter runs (it cut its picture of the picked "plan.prt" short) leaves the work
// bitmap "prt\plan.BMP", the torn picture "prt\plan.PNG" and the claims of their names. The same export again
// removes what the ended run left, the bitmap it recorded and the picture torn in its form; a picture the user put
// there since, whole, is his and stays byte for byte. The export makes its image either way, and leaves no claim.
TEST_F(PictavoWorkFile, WhatAKilledExportLeftGoesAndTheUsersPictureStays) {
  const std::string picture = std::string("\x89PNG\r\n\x1A\n\0\0\0\0IEND\xAE\x42\x60\x82", 20);
  const fs::path script = work().parent_path() / "user.json";
  const char* const pick = R"({"steps": [{"file": "C:\\QUORVIS\\prt\\plan.prt"}]})";
  WriteBytes(script, pick);
  WriteWorkFile("Pictavo.ini", Settings("4"));
  for (const bool usersOwn : {false, true}) {
    const std::string command = std::string("QV_RESULT_FAULT=hostkilled '") + QV_QVHOST_PATH + "' --workdir '" +
                                work().string() + "' --user '" + script.string() +
                                "' --quiet -EXEC:\"PrtLoad C:\\QUORVIS\\prt\\muster.prt\" "
                                "-EXEC:\"CallDll C:\\QUORVIS\\Pictavo.dll Quelle\" > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL) << status;
    ASSERT_TRUE(fs::exists(work() / "prt" / "plan.BMP")) << usersOwn;
    ASSERT_FALSE(ReadWorkFile("prt/plan.PNG").ends_with("IEND\xAE\x42\x60\x82")) << "a torn picture";
    if (usersOwn) WriteWorkFile("prt/plan.PNG", picture);

    ClearMessageBoxes();
    Script(pick);
    ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\prt\\muster.prt"), 1);
    EXPECT_EQ(host().Execute("CallDll C:\\QUORVIS\\Pictavo.dll Quelle"), 0);
    EXPECT_TRUE(MessageBoxes().empty()) << MessageBoxes().front().text;
    EXPECT_TRUE(ReadWorkFile("prt/muster.PNG").starts_with("\x89PNG")) << usersOwn;
    EXPECT_FALSE(fs::exists(work() / "prt" / "plan.BMP")) << usersOwn;
    EXPECT_EQ(fs::exists(work() / "prt" / "plan.PNG"), usersOwn);
    if (usersOwn) {
      EXPECT_EQ(ReadWorkFile("prt/plan.PNG"), picture);
    }
    for (const auto& entry : fs::directory_iterator(work() / "prt")) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name[0] != '.' && !name.starts_with("plan.prt.")) << name << " stays";
    }
    fs::remove(work() / "prt" / "muster.PNG");
    fs::remove(work() / "prt" / "plan.PNG");
  }
}

class PictavoTwoHosts : public ::testing::Test {
 protected:
  PictavoTwoHosts() { fs::copy(fs::path(QV_TEST_SOURCE_DIR) / "data", work(), fs::copy_options::recursive); }

  // Starts qvhost exporting the drawing prt\<drawing>.prt; pclose waits for it and answers its exit status.
  FILE* Start(const std::string& drawing) const {
    const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work().string() +
                                "' --log '" + Log(drawing).string() + "' -EXEC:\"PrtLoad C:\\QUORVIS\\prt\\" +
                                drawing + ".prt\" -EXEC:\"CallDll C:\\QUORVIS\\Pictavo.dll\" > /dev/null 2>&1";
    return popen(command.c_str(), "r");
  }
  fs::path Log(const std::string& drawing) const { return folder_.path() / (drawing + ".log"); }
  fs::path Target(const std::string& drawing, const std::string& extension) const {
    return work() / "prt" / (drawing + "." + extension);
  }
  fs::path work() const { return folder_.path() / "work"; }

 private:
  TempFolder folder_;
};

TEST_F(PictavoTwoHosts, EachTargetIsItsOwnDrawingsImageOrTheExportSaysItHasNoWorkFile) {
  const char* const drawings[] = {"muster", "plan"};
  // The bitmap is the result itself; a PNG is converted from it by an outside program, a longer run. Unguarded,
  // the two exports met in most rounds of either.
  struct Case {
    const char* type;
    const char* extension;
    int rounds;
  } cases[] = {{"0", "BMP", 3}, {"4", "PNG", 2}};
  for (const Case& c : cases) {
    WriteBytes(work() / "Pictavo.ini", Settings(c.type));
    std::map<std::string, std::string> alone;
    for (const std::string drawing : drawings) {
      ASSERT_EQ(pclose(Start(drawing)), 0) << ReadBytes(Log(drawing));
      alone[drawing] = ReadBytes(Target(drawing, c.extension));
      fs::remove(Target(drawing, c.extension));
    }
    ASSERT_NE(alone["muster"], alone["plan"]);

    for (int round = 0; round < c.rounds; ++round) {
      FILE* muster = Start("muster");
      FILE* plan = Start("plan");
      ASSERT_NE(muster, nullptr);
      ASSERT_NE(plan, nullptr);
      const int statuses[] = {pclose(muster), pclose(plan)};
      int made = 0;
      for (int i = 0; i < 2; ++i) {
        const std::string drawing = drawings[i];
        const std::string log = ReadBytes(Log(drawing));
        EXPECT_EQ(statuses[i], 0) << c.extension << " round " << round << " " << drawing << "\n" << log;
        const fs::path target = Target(drawing, c.extension);
        if (fs::exists(target)) {
          ++made;
          EXPECT_TRUE(ReadBytes(target) == alone[drawing])
              << c.extension << " round " << round << ": " << drawing << " is not its drawing's image";
          EXPECT_EQ(log.find(kInUseShown), std::string::npos) << log;
          fs::remove(target);
        } else {
          EXPECT_NE(log.find(kInUseShown), std::string::npos) << c.extension << " round " << round << "\n" << log;
        }
      }
      EXPECT_GE(made, 1) << c.extension << " round " << round << ": neither export had the work file";
    }
  }
  // The claims of the work file left nothing beside it.
  for (const auto& entry : fs::directory_iterator(work() / "pictavo")) {
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
  }
}

}  // namespace
}  // namespace pictavo_work_file_test
}  // namespace qv::test
