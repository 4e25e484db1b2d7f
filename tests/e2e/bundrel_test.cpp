// The archive and mail wizard Bundrel.dll through the stand-in host: converting through the host's converter,
// packing, deleting only what was converted, the mail in the outbox, and the ways the wizard ends early.
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <csignal>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "exchange/bundrel/archive_mail.h"
#include "platform/codepage.h"
#include "platform/dialog/mouse_capture.h"
#include "platform/event_log.h"
#include "platform/help.h"
#include "platform/mail_outbox.h"
#include "platform/message_box.h"
#include "tests/support/e2e_host.h"

namespace qv::test {
namespace bundrel_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBundrel = "CallDll C:\\QUORVIS\\Bundrel.dll";
// The settings file, which records the conversions the wizard left beside the drawings.
constexpr const char* kRecordFile = "Bundrel.ini";
// The question before converting over files of the user's, around the list of them.
constexpr const char* kUsersFileQuestionHead =
    "Diese Dateien tragen den Namen, unter dem Zeichnungen konvertiert werden, sind aber keine Konvertierung "
    "dieses Assistenten:";
constexpr const char* kUsersFileQuestionTail =
    "Sollen sie durch die Konvertierungen ersetzt werden?\nBei \"Nein\" bleiben sie, und die Zeichnungen werden "
    "unter einem anderen Namen konvertiert und gepackt.";
constexpr const char* kConversionsDeletedNote = "Die Konvertierungen werden nach dem Packen gelöscht.";

// Counts the entities dxflib reads from a file.
struct EntityCounter : DL_CreationAdapter {
  int lines = 0, circles = 0, arcs = 0, texts = 0, polylines = 0, dimensions = 0;
  void addLine(const DL_LineData&) override { ++lines; }
  void addCircle(const DL_CircleData&) override { ++circles; }
  void addArc(const DL_ArcData&) override { ++arcs; }
  void addText(const DL_TextData&) override { ++texts; }
  void addPolyline(const DL_PolylineData&) override { ++polylines; }
  void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override { ++dimensions; }
};

std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

class BundrelTest : public E2eHostTest {
 protected:
  BundrelTest() {
    const std::string drawing = ReadBytes(fs::path(QV_TEST_SOURCE_DIR) / "data" / "prt" / "plan.prt");
    WriteWorkFile("prt/Plan2.Prt", drawing);
    ClearMessageBoxes();
    ClearMailsSent();
  }

  // Page 1's actions, then page 2 with the files added and the archive chosen, then "Fertigstellen".
  void RunWizard(const std::string& page1, const std::vector<std::string>& files, const std::string& after = "") {
    Script(WizardScript(page1, files, after).c_str());
    EXPECT_EQ(host().Execute(kBundrel), 0);
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  }
  std::string WizardScript(const std::string& page1, const std::vector<std::string>& files,
                           const std::string& after) const {
    std::string page2;
    for (const std::string& file : files) page2 += R"({"click": 15015}, {"file": ")" + file + R"("}, )";
    // An archive of that name is there already: the user agrees to replace it.
    page2 += R"({"click": 15014}, {"file": "C:\\QUORVIS\\prt\\projekt.zip"}, )";
    if (Exists("prt/projekt.zip")) page2 += R"({"message": "yes"}, )";
    page2 += R"({"ok": true})" + after;
    return "{\"steps\": [{\"dialog\": 15001, \"actions\": [" + page1 + "]}, {\"dialog\": 15003, \"actions\": [" +
           page2 + "]}]}";
  }
  // The same in a new host, another process (qvhost) on this work folder: its wait status and what it showed.
  struct OtherHostRun {
    int status = -1;
    std::string log;
  };
  OtherHostRun RunWizardInNewHost(const std::string& page1, const std::vector<std::string>& files) {
    const fs::path folder = work().parent_path();
    WriteBytes(folder / "user.json", WizardScript(page1, files, ""));
    fs::remove(folder / "log.txt");
    const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work().string() +
                                "' --user '" + (folder / "user.json").string() + "' --log '" +
                                (folder / "log.txt").string() + "' -EXEC:\"" + kBundrel + "\" > /dev/null 2>&1";
    OtherHostRun run;
    run.status = std::system(command.c_str());
    if (fs::exists(folder / "log.txt")) run.log = ReadBytes(folder / "log.txt");
    return run;
  }
  // The DXF files below "prt" (any case of the extension), by their path from the work folder.
  std::vector<std::string> Conversions() const {
    std::vector<std::string> found;
    for (const auto& [name, bytes] : WorkFiles()) {
      if (name.rfind("prt/", 0) == 0 && name.size() > 4 && AnsiEqualNoCase(name.substr(name.size() - 4), ".dxf")) {
        found.push_back(name);
      }
    }
    return found;
  }
  // The lines dxflib reads from a file of the work folder; -1 when it does not read as DXF.
  int DxfLines(const std::string& name) const {
    EntityCounter counter;
    DL_Dxf dxf;
    return dxf.in((work() / name).string(), &counter) ? counter.lines : -1;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
  bool Exists(const std::string& name) const { return fs::exists(work() / name); }
  std::string Zip() const { return (work() / "prt" / "projekt.zip").string(); }
};

constexpr const char* kConvertDxfDeleteMail =
    R"({"click": 15008}, {"click": 15009}, {"check": 15018, "value": true}, {"check": 15011, "value": true},
       {"ok": true})";

TEST_F(BundrelTest, ConvertsPacksDeletesConvertedAndMails) {
  RunWizard(kConvertDxfDeleteMail, {"C:\\\\QUORVIS\\\\prt\\\\plan.prt", "C:\\\\QUORVIS\\\\prt\\\\Plan2.Prt"});
  std::vector<std::string> commands;
  for (const std::string& c : host().Commands()) {
    if (c.rfind("CallDll", 0) != 0) commands.push_back(c);
  }
  const std::vector<std::string> expected = {
      "PrtLoad \"C:\\QUORVIS\\prt\\plan.prt\" ",
      "LoadDll .\\convert\\konvrix.dll /SaveAs \"C:\\QUORVIS\\prt\\plan.DXF\" ",
      "PrtLoad \"C:\\QUORVIS\\prt\\Plan2.Prt\" ",
      "LoadDll .\\convert\\konvrix.dll /SaveAs \"C:\\QUORVIS\\prt\\Plan2.DXF\" ",
  };
  EXPECT_EQ(commands, expected);
  EXPECT_EQ(Messages(), std::vector<std::string>{"2 Datei(en) komprimiert"});

  // The archive: both DXF files once, relative names, each one a DXF that reads.
  EXPECT_EQ(std::system(("unzip -tq " + Zip() + " > /dev/null").c_str()), 0);
  const std::string members = Output("unzip -Z1 " + Zip());
  EXPECT_EQ(members, "prt/plan.DXF\nprt/Plan2.DXF\n");
  for (const char* member : {"prt/plan.DXF", "prt/Plan2.DXF"}) {
    const fs::path extracted = work() / "extracted.dxf";
    WriteBytes(extracted, Output("unzip -p " + Zip() + " " + member));
    EntityCounter counter;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(extracted.string(), &counter)) << member;
    EXPECT_EQ(counter.lines, 3) << member;
    EXPECT_EQ(counter.circles + counter.arcs + counter.texts + counter.polylines + counter.dimensions, 5) << member;
  }
  EXPECT_TRUE(Exists("prt/plan.prt") && Exists("prt/Plan2.Prt")) << "the originals stay";
  EXPECT_FALSE(Exists("prt/plan.DXF") || Exists("prt/Plan2.DXF")) << "the converted files are gone";
  EXPECT_FALSE(Exists("zipListe.txt"));
  EXPECT_FALSE(host().Called(75)) << "nothing cancelled";

  // The mail: the message text, the archive's list and one blank; the archive attached at the blank.
  ASSERT_EQ(MailsSent().size(), 1u);
  EXPECT_EQ(MailsSent()[0].flags, 11u) << "MAPI_DIALOG, MAPI_NEW_SESSION and MAPI_LOGON_UI";
  EXPECT_FALSE(MailsSent()[0].ownerEnabled);
  EXPECT_TRUE(MailsSent()[0].ownerCaptured);
  EXPECT_EQ(GetCapture(), nullptr);
  const auto mail = nlohmann::json::parse(
      Output(QV_TEST_PYTHON3 " " QV_TEST_SOURCE_DIR "/tests/e2e/read_mail.py " + (work() / "outbox" / "mail-0001.eml").string()));
  EXPECT_EQ(mail["subject"], "Projekt-Zeichnungen");
  const std::string head = "Folgende Zeichnungen finden Sie als Anhang in der ZIP-Datei:\n\n";
  EXPECT_EQ(mail["body"], head + members + " ");
  ASSERT_EQ(mail["attachments"].size(), 1u);
  EXPECT_EQ(mail["attachments"][0]["name"], "projekt.zip");
  EXPECT_EQ(mail["attachments"][0]["position"], head.size() + members.size());
  EXPECT_EQ(mail["attachments"][0]["hex"], Hex(ReadBytes(Zip())));
}

// A drawing chosen under a name outside ASCII: the host hands the path in OEM, the list, the host commands and the
// zip library take its ANSI form ("€" has no OEM form and cannot come back from a file choice).
TEST_F(BundrelTest, AFileNamedOutsideAsciiIsConvertedOrPackedUnderItsName) {
  const std::string name = "Pl\xE4n \xE4\xF6\xFC\xDF\xC4\xD6\xDC";
  WriteWorkFile("prt/" + AnsiToUtf8(name) + ".prt", ReadWorkFile("prt/Plan2.Prt"));
  const std::string chosen = "C:\\\\QUORVIS\\\\prt\\\\" + AnsiToUtf8(name) + ".prt";
  struct Case {
    const char* page1;
    std::string command;  // the host command that loads the file, if it is converted
    const char* packed;   // the extension of the file in the archive
  } cases[] = {{kConvertDxfDeleteMail, "PrtLoad \"C:\\QUORVIS\\prt\\" + name + ".prt\" ", ".DXF"},
               {R"({"check": 15018, "value": true}, {"ok": true})", "", ".prt"}};
  for (const Case& c : cases) {
    fs::remove(work() / "prt" / "projekt.zip");
    ClearMessageBoxes();
    RunWizard(c.page1, {chosen});
    const std::vector<std::string>& commands = host().Commands();
    if (!c.command.empty()) {
      EXPECT_NE(std::find(commands.begin(), commands.end(), c.command), commands.end()) << c.command;
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{"1 Datei(en) komprimiert"}) << c.packed;
    EXPECT_EQ(Output("unzip -Z1 " + Zip()), "prt/" + AnsiToUtf8(name) + c.packed + "\n") << c.packed;
    EXPECT_TRUE(Exists("prt/" + AnsiToUtf8(name) + ".prt")) << "the original stays";
    EXPECT_FALSE(Exists("prt/" + AnsiToUtf8(name) + ".DXF")) << "a converted file is gone";
  }
}

TEST_F(BundrelTest, FileNotConvertedIsPackedAndKept) {
  WriteWorkFile("prt/notiz.txt", "Notiz\r\n");
  RunWizard(kConvertDxfDeleteMail, {"C:\\\\QUORVIS\\\\prt\\\\notiz.txt", "C:\\\\QUORVIS\\\\prt\\\\plan.prt"},
            R"(, {"message": "ok"})");
  EXPECT_EQ(Output("unzip -Z1 " + Zip()), "prt/notiz.txt\nprt/plan.DXF\n");
  EXPECT_TRUE(Exists("prt/notiz.txt")) << "a file packed as it is is never deleted";
  EXPECT_FALSE(Exists("prt/plan.DXF")) << "the converted one is";
  EXPECT_TRUE(Exists("prt/plan.prt"));
}

TEST_F(BundrelTest, PackingAsTheyAreDeletesNothing) {
  RunWizard(R"({"check": 15018, "value": true}, {"ok": true})",
            {"C:\\\\QUORVIS\\\\prt\\\\plan.prt", "C:\\\\QUORVIS\\\\Mac\\\\handlaufhalter.mac"});
  EXPECT_EQ(Output("unzip -Z1 " + Zip()), "prt/plan.prt\nMac/handlaufhalter.mac\n");
  EXPECT_TRUE(Exists("prt/plan.prt") && Exists("Mac/handlaufhalter.mac"));
  EXPECT_EQ(Messages(), std::vector<std::string>{"2 Datei(en) komprimiert"});
  EXPECT_TRUE(MailsSent().empty()) << "mail was not chosen";
}

// One drawing chosen under four spellings (its own, another case, through "..", a link to it) beside another drawing
// chosen twice: packed as they are, each once, under the spelling chosen first.
TEST_F(BundrelTest, PackingAsTheyAreTakesADrawingChosenUnderAnySpellingOnce) {
  fs::create_symlink(work() / "prt" / "plan.prt", work() / "prt" / "verweis.prt");
  RunWizard(R"({"check": 15018, "value": true}, {"ok": true})",
            {"C:\\\\QUORVIS\\\\prt\\\\plan.prt", "C:\\\\QUORVIS\\\\prt\\\\Plan2.Prt",
             "C:\\\\QUORVIS\\\\Mac\\\\..\\\\prt\\\\PLAN.PRT", "C:\\\\QUORVIS\\\\prt\\\\verweis.prt",
             "C:\\\\QUORVIS\\\\PRT\\\\plan2.prt", "c:\\\\quorvis\\\\prt\\\\plan.prt"});
  EXPECT_EQ(Output("unzip -Z1 " + Zip()), "prt/plan.prt\nprt/Plan2.Prt\n");
  EXPECT_EQ(Messages(), std::vector<std::string>{"2 Datei(en) komprimiert"});
}

TEST_F(BundrelTest, EmptyListSendsNoMail) {
  WriteWorkFile("prt/projekt.zip", "an older archive");
  RunWizard(R"({"check": 15011, "value": true}, {"ok": true})", {});
  EXPECT_EQ(Messages().back(), "Keine PRT oder MAC gewählt!");
  EXPECT_TRUE(MailsSent().empty()) << "no archive was made now";
  EXPECT_FALSE(Exists("outbox"));
}

TEST_F(BundrelTest, MailProgramAnswers) {
  struct Case {
    const char* answer;
    std::vector<std::string> messages;
  } cases[] = {
      {"3", {"1 Datei(en) komprimiert", "Fehler bei \"Nachricht senden\"."}},
      {"1", {"1 Datei(en) komprimiert"}},
  };
  for (const Case& c : cases) {
    WriteWorkFile("mapi.ini", std::string("[MAPI]\r\nAnswer=") + c.answer + "\r\n");
    SetMailAnswer(ReadMailAnswer("C:\\QUORVIS\\mapi.ini"));
    fs::remove(work() / "prt" / "projekt.zip");
    std::string answers;
    for (std::size_t i = 0; i < c.messages.size(); ++i) answers += R"(, {"message": "ok"})";
    RunWizard(R"({"check": 15011, "value": true}, {"ok": true})", {"C:\\\\QUORVIS\\\\prt\\\\plan.prt"}, answers);
    EXPECT_EQ(Messages(), c.messages) << c.answer;
    ClearMessageBoxes();
    EXPECT_FALSE(Exists("outbox")) << c.answer;
  }
}

TEST_F(BundrelTest, CancelOnPageOneCancelsTheHostCommand) {
  Script(R"({"steps": [{"dialog": 15001, "actions": [{"cancel": true}]}]})");
  host().Execute(kBundrel);
  EXPECT_TRUE(host().Called(75));
}

TEST_F(BundrelTest, CancelOnPageTwoDoesNot) {
  Script(R"({"steps": [{"dialog": 15001, "actions": [{"ok": true}]}, {"dialog": 15003, "actions": [{"cancel": true}]}]})");
  host().Execute(kBundrel);
  EXPECT_FALSE(host().Called(75));
}

TEST_F(BundrelTest, BackShowsPageOneAgain) {
  Script(R"({"steps": [{"dialog": 15001, "actions": [{"ok": true}]}, {"dialog": 15003, "actions": [{"click": 15017}]},
                       {"dialog": 15001, "actions": [{"cancel": true}]}]})");
  host().Execute(kBundrel);
  EXPECT_EQ(UserScript::Instance().Remaining(), 0u);
  EXPECT_TRUE(host().Called(75));
}

TEST_F(BundrelTest, MissingZipLibraryIsReported) {
  fs::remove(work() / "ib-zip.dll");
  WriteWorkFile("ib-zip.dll", "no library");
  RunWizard(R"({"check": 15011, "value": true}, {"ok": true})", {"C:\\\\QUORVIS\\\\prt\\\\plan.prt"},
            R"(, {"message": "ok"})");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Die Datei IB-ZIP.DLL konnte nicht initialisiert werden."});
  EXPECT_FALSE(Exists("prt/projekt.zip"));
  EXPECT_TRUE(MailsSent().empty());
}

TEST_F(BundrelTest, PathWithQuoteIsRefusedBeforeAnyCommand) {
  RunWizard(R"({"click": 15008}, {"ok": true})", {"C:\\\\QUORVIS\\\\prt\\\\a\\\".prt"},
            R"(, {"message": "ok"}, {"cancel": true})");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("Anführungszeichen"), std::string::npos);
  for (const std::string& c : host().Commands()) EXPECT_EQ(c.rfind("PrtLoad", 0), std::string::npos) << c;
}

// Mode 2 with a file that is no drawing first (the drawing open before would be converted under its name), a
// drawing, and a drawing that is not there: the host cannot load two of them, which are left out, named in the
// report, never converted and never deleted. With nothing left no archive is written and no mail sent.
TEST_F(BundrelTest, FilesTheHostCannotLoadAreLeftOutAndNamed) {
  WriteWorkFile("prt/kaputt.prt", "kein Zeichnungsinhalt\r\n");
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\prt\\plan.prt"), 1) << "the drawing open before";
  RunWizard(kConvertDxfDeleteMail,
            {"C:\\\\QUORVIS\\\\prt\\\\kaputt.prt", "C:\\\\QUORVIS\\\\prt\\\\Plan2.Prt",
             "C:\\\\QUORVIS\\\\prt\\\\fehlt.prt"});
  std::vector<std::string> commands;
  for (const std::string& c : host().Commands()) {
    if (c.rfind("PrtLoad \"", 0) == 0 || c.rfind("LoadDll", 0) == 0) commands.push_back(c);
  }
  const std::vector<std::string> expected = {
      "PrtLoad \"C:\\QUORVIS\\prt\\kaputt.prt\" ",
      "PrtLoad \"C:\\QUORVIS\\prt\\Plan2.Prt\" ",
      "LoadDll .\\convert\\konvrix.dll /SaveAs \"C:\\QUORVIS\\prt\\Plan2.DXF\" ",
      "PrtLoad \"C:\\QUORVIS\\prt\\fehlt.prt\" ",
  };
  EXPECT_EQ(commands, expected);
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "1 Datei(en) komprimiert\n\nNicht geladen, daher weder konvertiert noch gepackt:\n"
                            "C:\\QUORVIS\\prt\\kaputt.prt\nC:\\QUORVIS\\prt\\fehlt.prt"});
  EXPECT_EQ(Output("unzip -Z1 " + Zip()), "prt/Plan2.DXF\n");
  EXPECT_EQ(ReadWorkFile("prt/kaputt.prt"), "kein Zeichnungsinhalt\r\n");
  EXPECT_FALSE(Exists("prt/kaputt.DXF") || Exists("prt/fehlt.DXF") || Exists("prt/Plan2.DXF"));
  const std::string transcript = Events().ToUtf8Text();
  for (const char* file : {"kaputt.prt", "fehlt.prt"}) {
    EXPECT_NE(transcript.find(std::string("cannot load C:\\QUORVIS\\prt\\") + file), std::string::npos) << file;
  }
  ASSERT_EQ(MailsSent().size(), 1u) << "the archive written now";

  ClearMessageBoxes();
  ClearMailsSent();
  fs::remove(work() / "prt" / "projekt.zip");
  RunWizard(kConvertDxfDeleteMail, {"C:\\\\QUORVIS\\\\prt\\\\kaputt.prt"});
  EXPECT_EQ(Messages(), std::vector<std::string>{"0 Datei(en) komprimiert\n\nNicht geladen, daher weder konvertiert "
                                                 "noch gepackt:\nC:\\QUORVIS\\prt\\kaputt.prt"});
  EXPECT_FALSE(Exists("prt/projekt.zip"));
  EXPECT_TRUE(MailsSent().empty());
  EXPECT_TRUE(Exists("prt/kaputt.prt"));
}

// Mode 2 writes each conversion under a name of the run's own and deletes only those: the user's "plan.dxf" beside
// "plan.prt" (one file with "plan.DXF" on Windows; the question whether to replace it answered with Enter, "Nein")
// or a folder of that name, another user's "Zeichnungen.DXF" beside
// a folder "Zeichnungen.prt" holding the drawing "Plan", and "plan.prt" beside "plan.mac", which convert to one name,
// all stay as they were. Every chosen drawing reaches the archive converted, under a name that still names it; the
// report counts them all and names each converted under another name than its own.
TEST_F(BundrelTest, ConversionsTakeNamesOfTheirOwnAndEveryDrawingIsPacked) {
  const std::string drawing = ReadWorkFile("prt/plan.prt");
  const std::string macro = ReadWorkFile("Mac/handlaufhalter.mac");
  constexpr const char* kConvertDxf = R"({"click": 15008}, {"click": 15009}, {"ok": true})";
  constexpr const char* kConvertDxfDelete =
      R"({"click": 15008}, {"click": 15009}, {"check": 15018, "value": true}, {"ok": true})";
  const std::string renamed = "\n\nUnter anderem Namen konvertiert, da der Name schon vergeben ist:\n";
  const std::string question = std::string(kUsersFileQuestionHead) + "\nC:\\QUORVIS\\prt\\plan.dxf\n\n" +
                               kUsersFileQuestionTail;
  struct Case {
    const char* page1;
    std::map<std::string, std::string> users;  // files there before the run, beside the shipped ones
    std::vector<std::string> chosen;           // as the user picks them (in the script's JSON)
    std::string members;                       // the archive's, in order
    std::string report;
    std::vector<std::string> left;             // the run's conversions that stay beside their drawings
    std::string asked;                         // the question before the conversions, if any
  } cases[] = {
      {kConvertDxfDelete, {{"prt/plan.dxf", "the user's DXF"}}, {"C:\\\\QUORVIS\\\\prt\\\\plan.prt"},
       "prt/plan.prt.DXF\n",
       "1 Datei(en) komprimiert" + renamed + "C:\\QUORVIS\\prt\\plan.prt -> C:\\QUORVIS\\prt\\plan.prt.DXF", {},
       question + "\n" + kConversionsDeletedNote},
      {kConvertDxf, {{"prt/plan.dxf", "the user's DXF"}}, {"C:\\\\QUORVIS\\\\prt\\\\plan.prt"}, "prt/plan.prt.DXF\n",
       "1 Datei(en) komprimiert" + renamed + "C:\\QUORVIS\\prt\\plan.prt -> C:\\QUORVIS\\prt\\plan.prt.DXF",
       {"prt/plan.prt.DXF"}, question},
      {kConvertDxfDelete, {{"prt/plan.DXF/alt.DXF", "an older conversion"}}, {"C:\\\\QUORVIS\\\\prt\\\\plan.prt"},
       "prt/plan.prt.DXF\n",
       "1 Datei(en) komprimiert" + renamed + "C:\\QUORVIS\\prt\\plan.prt -> C:\\QUORVIS\\prt\\plan.prt.DXF", {}, ""},
      {kConvertDxfDelete, {{"Zeichnungen.DXF", "another user's DXF"}, {"Zeichnungen.prt/Plan", drawing}},
       {"C:\\\\QUORVIS\\\\Zeichnungen.prt\\\\Plan"}, "Zeichnungen.prt/Plan.DXF\n", "1 Datei(en) komprimiert", {}, ""},
      {kConvertDxfDelete,
       {{"prt/plan.mac", macro}},
       {"C:\\\\QUORVIS\\\\prt\\\\plan.prt", "C:\\\\QUORVIS\\\\prt\\\\plan.mac"},
       "prt/plan.DXF\nprt/plan.mac.DXF\n",
       "2 Datei(en) komprimiert" + renamed + "C:\\QUORVIS\\prt\\plan.mac -> C:\\QUORVIS\\prt\\plan.mac.DXF", {}, ""},
  };
  for (const Case& c : cases) {
    const std::string label = c.chosen.front() + (c.left.empty() ? " deleting" : "");
    ClearMessageBoxes();
    fs::remove(work() / "prt" / "projekt.zip");
    for (const auto& [name, bytes] : c.users) WriteWorkFile(name, bytes);
    // The zip library's stand-in records its calls: no file of the user's.
    constexpr const char* kZipRecord = "ib-zip.log";
    std::map<std::string, std::string> before = WorkFiles();
    before.erase(kZipRecord);
    before.erase(kRecordFile);
    RunWizard(c.page1, c.chosen);
    std::vector<std::string> said = {c.report};
    if (!c.asked.empty()) said.insert(said.begin(), c.asked);
    EXPECT_EQ(Messages(), said) << label;
    EXPECT_EQ(Output("unzip -Z1 " + Zip()), c.members) << label;
    // Each member a DXF the converter wrote of its drawing.
    std::vector<int> lines;
    for (std::size_t at = 0, end; (end = c.members.find('\n', at)) != std::string::npos; at = end + 1) {
      const std::string member = c.members.substr(at, end - at);
      WriteBytes(work().parent_path() / "extracted.dxf", Output("unzip -p " + Zip() + " '" + member + "'"));
      EntityCounter counter;
      DL_Dxf dxf;
      EXPECT_TRUE(dxf.in((work().parent_path() / "extracted.dxf").string(), &counter)) << label << ": " << member;
      lines.push_back(counter.lines);
    }
    if (lines.size() == 2) {
      EXPECT_NE(lines[0], lines[1]) << label << ": the drawing and the macro, each its own";
    }

    std::map<std::string, std::string> after = WorkFiles();
    after.erase("prt/projekt.zip");
    after.erase(kZipRecord);
    after.erase(kRecordFile);
    for (const std::string& left : c.left) {
      EXPECT_EQ(after.count(left), 1u) << label << ": " << left;
      after.erase(left);
    }
    EXPECT_EQ(FileChanges(before, after), std::vector<std::string>{}) << label << ": every other file as it was";

    for (const std::string& left : c.left) fs::remove(work() / left);
    for (const auto& [name, bytes] : c.users) {
      fs::remove(work() / name);
      const fs::path folder = (work() / name).parent_path();
      if (folder != work() / "prt" && folder != work()) fs::remove(folder);
    }
  }
}

constexpr const char* kConvertDxf = R"({"click": 15008}, {"click": 15009}, {"ok": true})";

// A drawing chosen twice, under two spellings, is converted and packed once, as "prt/plan.DXF", run after run: each
// run replaces the conversion the run before left beside the drawing (a new host knows it too: the second run is
// another process), none piles up, and the one left is the last run's (the third run's drawing has one line).
TEST_F(BundrelTest, ADrawingChosenTwiceIsPackedOnceUnderItsNameRunAfterRun) {
  const std::vector<std::string> twice = {"C:\\\\QUORVIS\\\\prt\\\\plan.prt", "C:\\\\QUORVIS\\\\PRT\\\\Plan.prt"};
  for (int run = 1; run <= 3; ++run) {
    ClearMessageBoxes();
    fs::remove(work() / "prt" / "projekt.zip");
    if (run == 2) {
      const OtherHostRun other = RunWizardInNewHost(kConvertDxf, twice);
      EXPECT_EQ(other.status, 0) << other.log;
      EXPECT_NE(other.log.find("1 Datei(en) komprimiert"), std::string::npos) << other.log;
      EXPECT_EQ(other.log.find("keine Konvertierung dieses Assistenten"), std::string::npos) << other.log;
    } else {
      if (run == 3) WriteWorkFile("prt/plan.prt", "quorvis-drawing 1\nelements\nline a=1,0,1,1,0,0 x1=0 y1=0 x2=9 y2=0\n");
      RunWizard(kConvertDxf, twice);
      EXPECT_EQ(Messages(), std::vector<std::string>{"1 Datei(en) komprimiert"}) << run;
    }
    EXPECT_EQ(Output("unzip -Z1 " + Zip()), "prt/plan.DXF\n") << run;
    EXPECT_EQ(Conversions(), std::vector<std::string>{"prt/plan.DXF"}) << run;
    EXPECT_EQ(DxfLines("prt/plan.DXF"), run == 3 ? 1 : 3) << run;
  }
}

// The user's own "plan.DXF" beside the drawing, which the suite did not make: one question names it, "Nein" its
// default button. Answered with Enter, the file stays byte for byte and the drawing is converted and packed under a
// name of its own; answered "Ja", the conversion replaces it and is packed as "prt/plan.DXF", and the conversion the
// run before left goes, so that one stays beside the drawing. The run after that asks nothing: the file is the
// suite's conversion now. A conversion that fails after "Ja" (a number DXF cannot hold) leaves the user's file as
// it was: it is replaced only by a whole conversion.
TEST_F(BundrelTest, TheUsersFileOfTheConvertedNameIsReplacedOnlyOnYes) {
  WriteWorkFile("prt/plan.DXF", "the user's DXF");
  const std::vector<std::string> plan = {"C:\\\\QUORVIS\\\\prt\\\\plan.prt"};
  const std::string question =
      std::string(kUsersFileQuestionHead) + "\nC:\\QUORVIS\\prt\\plan.DXF\n\n" + kUsersFileQuestionTail;
  RunWizard(kConvertDxf, plan);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            question, "1 Datei(en) komprimiert\n\nUnter anderem Namen konvertiert, da der Name schon "
                                      "vergeben ist:\nC:\\QUORVIS\\prt\\plan.prt -> C:\\QUORVIS\\prt\\plan.prt.DXF"}));
  ASSERT_FALSE(MessageBoxes().empty());
  EXPECT_EQ(MessageBoxes()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
  EXPECT_EQ(MessageBoxes()[0].answer, IDNO);
  EXPECT_EQ(ReadWorkFile("prt/plan.DXF"), "the user's DXF");
  EXPECT_EQ(Output("unzip -Z1 " + Zip()), "prt/plan.prt.DXF\n");

  ClearMessageBoxes();
  fs::remove(work() / "prt" / "projekt.zip");
  RunWizard(kConvertDxf, plan, R"(, {"message": "yes"})");
  EXPECT_EQ(Messages(), (std::vector<std::string>{question, "1 Datei(en) komprimiert"}));
  EXPECT_EQ(Output("unzip -Z1 " + Zip()), "prt/plan.DXF\n");
  EXPECT_EQ(DxfLines("prt/plan.DXF"), 3);
  EXPECT_EQ(Conversions(), std::vector<std::string>{"prt/plan.DXF"});

  ClearMessageBoxes();
  fs::remove(work() / "prt" / "projekt.zip");
  RunWizard(kConvertDxf, plan);
  EXPECT_EQ(Messages(), std::vector<std::string>{"1 Datei(en) komprimiert"});
  EXPECT_EQ(Output("unzip -Z1 " + Zip()), "prt/plan.DXF\n");
  EXPECT_EQ(Conversions(), std::vector<std::string>{"prt/plan.DXF"});

  WriteWorkFile("prt/riesig.prt", "quorvis-drawing 1\nelements\nline a=1,0,1,1,0,0 x1=0 y1=0 x2=1e240 y2=0\n");
  WriteWorkFile("prt/riesig.DXF", "the user's other DXF");
  ClearMessageBoxes();
  fs::remove(work() / "prt" / "projekt.zip");
  RunWizard(kConvertDxf, {"C:\\\\QUORVIS\\\\prt\\\\riesig.prt"}, R"(, {"message": "yes"})");
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_NE(Messages()[0].find("\nC:\\QUORVIS\\prt\\riesig.DXF\n"), std::string::npos) << Messages()[0];
  EXPECT_EQ(Messages()[1], "0 Datei(en) komprimiert\n\nKonvertierung nicht geschrieben, daher nicht gepackt:\n"
                           "C:\\QUORVIS\\prt\\riesig.prt");
  EXPECT_EQ(ReadWorkFile("prt/riesig.DXF"), "the user's other DXF");
  EXPECT_EQ(Conversions(), (std::vector<std::string>{"prt/plan.DXF", "prt/riesig.DXF"}));
}

// A host killed while the converter writes "muster.DXF" leaves it half written, in a new host each time. The next
// run removes it: one that packs other files, and one that converts that drawing again, whose whole conversion
// takes its place without a question (the torn file is the suite's). The torn file is never packed.
TEST_F(BundrelTest, ATornConversionIsRemovedOrReplacedByTheNextRun) {
  WriteWorkFile("prt/muster.prt", ReadWorkFile("prt/plan.prt"));
  const std::vector<std::string> muster = {"C:\\\\QUORVIS\\\\prt\\\\muster.prt"};
  struct Case {
    const char* page1;
    std::vector<std::string> files;
    const char* members;
    std::vector<std::string> left;
  } cases[] = {
      {R"({"ok": true})", {"C:\\\\QUORVIS\\\\prt\\\\Plan2.Prt"}, "prt/Plan2.Prt\n", {}},
      {kConvertDxf, muster, "prt/muster.DXF\n", {"prt/muster.DXF"}},
  };
  for (const Case& c : cases) {
    fs::remove(work() / "prt" / "projekt.zip");
    setenv("KONVRIX_KILLED_AFTER", "100", 1);
    const OtherHostRun killed = RunWizardInNewHost(kConvertDxf, muster);
    unsetenv("KONVRIX_KILLED_AFTER");
    // Killed: so the shell that ran it says (128 + the signal), or the wait status itself.
    const bool byKill = (WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL) ||
                        (WIFEXITED(killed.status) && WEXITSTATUS(killed.status) == 128 + SIGKILL);
    ASSERT_TRUE(byKill) << killed.status << killed.log;
    ASSERT_EQ(ReadWorkFile("prt/muster.DXF").size(), 100u) << c.members;
    ASSERT_FALSE(Exists("prt/projekt.zip"));

    ClearMessageBoxes();
    RunWizard(c.page1, c.files);
    EXPECT_EQ(Messages(), std::vector<std::string>{"1 Datei(en) komprimiert"}) << c.members;
    EXPECT_EQ(Output("unzip -Z1 " + Zip()), c.members);
    EXPECT_EQ(Conversions(), c.left) << c.members;
    if (!c.left.empty()) {
      EXPECT_EQ(DxfLines("prt/muster.DXF"), 3);
      EXPECT_EQ(Output("unzip -p " + Zip() + " prt/muster.DXF"), ReadWorkFile("prt/muster.DXF"));
    }
  }
}

// A host killed while the converter writes "muster.DXF" leaves it half written; the user then puts his own file
// there: his DXF written over it, or other bytes as a new file. The next run, packing another drawing, leaves the
// user's file byte for byte (only what the killed run left is removed), and a run converting "muster.prt" again asks
// before replacing it, which Enter declines: it is no conversion of the wizard's.
TEST_F(BundrelTest, TheUsersFilePutWhereAKilledRunConvertedStays) {
  WriteWorkFile("prt/muster.prt", ReadWorkFile("prt/plan.prt"));
  const std::vector<std::string> muster = {"C:\\\\QUORVIS\\\\prt\\\\muster.prt"};
  const std::string question =
      std::string(kUsersFileQuestionHead) + "\nC:\\QUORVIS\\prt\\muster.DXF\n\n" + kUsersFileQuestionTail;
  struct Case {
    const char* label;
    std::string bytes;
    bool anew;
  } cases[] = {
      {"his DXF written over it", "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n", false},
      {"other bytes as a new file", "the user's drawing", true},
  };
  for (const Case& c : cases) {
    setenv("KONVRIX_KILLED_AFTER", "100", 1);
    const OtherHostRun killed = RunWizardInNewHost(kConvertDxf, muster);
    unsetenv("KONVRIX_KILLED_AFTER");
    ASSERT_EQ(ReadWorkFile("prt/muster.DXF").size(), 100u) << c.label << killed.log;
    if (c.anew) fs::remove(work() / "prt" / "muster.DXF");
    WriteWorkFile("prt/muster.DXF", c.bytes);

    ClearMessageBoxes();
    RunWizard(R"({"ok": true})", {"C:\\\\QUORVIS\\\\prt\\\\Plan2.Prt"});
    EXPECT_EQ(Messages(), std::vector<std::string>{"1 Datei(en) komprimiert"}) << c.label;
    EXPECT_EQ(ReadWorkFile("prt/muster.DXF"), c.bytes) << c.label;

    ClearMessageBoxes();
    fs::remove(work() / "prt" / "projekt.zip");
    RunWizard(kConvertDxf, muster);
    ASSERT_FALSE(Messages().empty()) << c.label;
    EXPECT_EQ(Messages()[0], question) << c.label;
    EXPECT_EQ(ReadWorkFile("prt/muster.DXF"), c.bytes) << c.label;
    EXPECT_EQ(Output("unzip -Z1 " + Zip()), "prt/muster.prt.DXF\n") << c.label;
    for (const char* name : {"prt/muster.DXF", "prt/muster.prt.DXF", "prt/projekt.zip"}) fs::remove(work() / name);
  }
}

// A conversion the wizard wrote and recorded, changed by the user since (its bytes, its size kept or not), is the
// user's: the next run converting its drawing asks before replacing it, and Enter keeps it byte for byte.
TEST_F(BundrelTest, AConversionChangedSinceItWasWrittenIsTheUsers) {
  const std::vector<std::string> plan = {"C:\\\\QUORVIS\\\\prt\\\\plan.prt"};
  for (const bool sizeKept : {true, false}) {
    RunWizard(kConvertDxf, plan);
    std::string bytes = ReadWorkFile("prt/plan.DXF");
    ASSERT_GT(bytes.size(), 40u);
    if (sizeKept) {
      bytes[bytes.size() / 2] = bytes[bytes.size() / 2] == 'x' ? 'y' : 'x';
    } else {
      bytes += "999\nthe user's note\n";
    }
    WriteWorkFile("prt/plan.DXF", bytes);

    ClearMessageBoxes();
    fs::remove(work() / "prt" / "projekt.zip");
    RunWizard(kConvertDxf, plan);
    ASSERT_FALSE(Messages().empty()) << sizeKept;
    EXPECT_EQ(Messages()[0], std::string(kUsersFileQuestionHead) + "\nC:\\QUORVIS\\prt\\plan.DXF\n\n" +
                                 kUsersFileQuestionTail)
        << sizeKept;
    EXPECT_EQ(ReadWorkFile("prt/plan.DXF"), bytes) << sizeKept;
    for (const char* name : {"prt/plan.DXF", "prt/plan.prt.DXF", "prt/projekt.zip"}) fs::remove(work() / name);
    ClearMessageBoxes();
  }
}

// Mailing where an earlier run's list ".\zipListe.txt" names other files: the old list is removed before the zip
// library is asked for the new one, so when the library writes none (told to fail) the old names are not mailed;
// a list that cannot be removed (a folder stands there) keeps the mail back too. Either is said, the page stays.
TEST_F(BundrelTest, AnEarlierRunsFileListIsNeverMailed) {
  struct Case {
    bool folder;
    const char* said;
  } cases[] = {{false, "wurde nicht erstellt"}, {true, "lässt sich nicht löschen"}};
  for (const Case& c : cases) {
    fs::remove_all(work() / "zipListe.txt");
    fs::remove(work() / "prt" / "projekt.zip");
    ClearMessageBoxes();
    if (c.folder) {
      WriteWorkFile("zipListe.txt/alt.txt", "alt/Angebot_Kunde_X.prt\n");
    } else {
      WriteWorkFile("zipListe.txt", "alt/Angebot_Kunde_X.prt\nalt/vertraulich.prt\n");
      setenv("IB_ZIP_FAILS", "IB_PrfZipFiles", 1);
    }
    RunWizard(R"({"check": 15011, "value": true}, {"ok": true})", {"C:\\\\QUORVIS\\\\prt\\\\plan.prt"},
              R"(, {"message": "ok"}, {"message": "ok"}, {"cancel": true})");
    unsetenv("IB_ZIP_FAILS");
    EXPECT_EQ(UserScript::Instance().Remaining(), 0u) << c.said << ": the page stayed open for the cancel";
    ASSERT_EQ(Messages().size(), 2u) << c.said;
    EXPECT_EQ(Messages()[0], "1 Datei(en) komprimiert");
    EXPECT_NE(Messages()[1].find(c.said), std::string::npos) << Messages()[1];
    EXPECT_EQ(Output("unzip -Z1 " + Zip()), "prt/plan.prt\n");
    EXPECT_TRUE(MailsSent().empty()) << c.said;
    EXPECT_FALSE(Exists("outbox")) << c.said;
    EXPECT_TRUE(host().Called(75)) << c.said;
  }
  EXPECT_EQ(ReadWorkFile("zipListe.txt/alt.txt"), "alt/Angebot_Kunde_X.prt\n");
}

// A drawing whose coordinate DXF cannot hold: its conversion fails with the converter's line naming the element,
// the host keeps running, no DXF file of it is left to be packed or mistaken for the drawing, and the report names
// it among the conversions not written.
TEST_F(BundrelTest, ADrawingTheConverterCannotWriteLeavesNoDxf) {
  WriteWorkFile("prt/riesig.prt", "quorvis-drawing 1\nelements\nline a=1,0,1,1,0,0 x1=0 y1=0 x2=1e240 y2=0\n");
  RunWizard(kConvertDxfDeleteMail, {"C:\\\\QUORVIS\\\\prt\\\\riesig.prt", "C:\\\\QUORVIS\\\\prt\\\\Plan2.Prt"},
            R"(, {"message": "ok"})");
  EXPECT_EQ(Messages(), std::vector<std::string>{"1 Datei(en) komprimiert\n\nKonvertierung nicht geschrieben, daher "
                                                 "nicht gepackt:\nC:\\QUORVIS\\prt\\riesig.prt"});
  const std::string transcript = Events().ToUtf8Text();
  EXPECT_NE(transcript.find("konvrix.dll: cannot write C:\\QUORVIS\\prt\\riesig.DXF: line #"), std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find(" holds 1e+240, a number DXF cannot hold"), std::string::npos) << transcript;
  EXPECT_FALSE(Exists("prt/riesig.DXF"));
  EXPECT_EQ(Output("unzip -Z1 " + Zip() + " 2>/dev/null").find("riesig.DXF"), std::string::npos);
  EXPECT_TRUE(Exists("prt/riesig.prt")) << "the original stays";
}

// The archive typed over a file: one of the chosen files (also through ".." and in other letters), the name a
// file converts to, or any other file that is no zip archive. The wizard refuses it and stays on its page, where
// the user cancels; nothing is loaded, converted, packed or deleted. An existing archive is replaced as before.
TEST_F(BundrelTest, AnArchivePathOverAFileIsRefusedAndThePageStays) {
  WriteWorkFile("prt/notiz.txt", "Notiz\r\n");
  WriteWorkFile("prt/plan.DXF", "an earlier export");
  const std::string plan = ReadWorkFile("prt/plan.prt");
  struct Case {
    const char* page1;
    const char* archive;
    const char* mentioned;
  } cases[] = {
      {kConvertDxfDeleteMail, R"(C:\\QUORVIS\\prt\\plan.prt)", "keine der Dateien"},
      {"{\"ok\": true}", R"(C:\\QUORVIS\\prt\\..\\PRT\\.\\Plan.PRT)", "keine der Dateien"},
      {kConvertDxfDeleteMail, R"(C:\\QUORVIS\\prt\\plan.dxf)", "keine der Dateien"},
      {"{\"ok\": true}", R"(C:\\QUORVIS\\prt\\notiz.txt)", "kein ZIP-Archiv"},
      {"{\"ok\": true}", R"(prt\\plan.DXF)", "kein ZIP-Archiv"},
  };
  for (const Case& c : cases) {
    ClearMessageBoxes();
    ClearMailsSent();
    Script((std::string(R"({"steps": [{"dialog": 15001, "actions": [)") + c.page1 +
            R"(]}, {"dialog": 15003, "actions": [{"click": 15015}, {"file": "C:\\QUORVIS\\prt\\plan.prt"},
                {"set": 15013, "text": ")" + c.archive + R"("}, {"ok": true}, {"message": "ok"}, {"cancel": true}]}]})")
               .c_str());
    host().Execute(kBundrel);
    EXPECT_TRUE(host().Errors().empty()) << c.archive;
    EXPECT_EQ(UserScript::Instance().Remaining(), 0u) << c.archive << ": the page stayed open for the cancel";
    ASSERT_EQ(Messages().size(), 1u) << c.archive;
    EXPECT_NE(Messages()[0].find(c.mentioned), std::string::npos) << Messages()[0];
    EXPECT_EQ(ReadWorkFile("prt/plan.prt"), plan) << c.archive;
    EXPECT_EQ(ReadWorkFile("prt/notiz.txt"), "Notiz\r\n") << c.archive;
    EXPECT_EQ(ReadWorkFile("prt/plan.DXF"), "an earlier export") << c.archive;
    for (const std::string& command : host().Commands()) {
      EXPECT_EQ(command.rfind("CallDll", 0), 0u) << c.archive << ": " << command;
    }
    EXPECT_TRUE(MailsSent().empty()) << c.archive;
  }

  // An archive there already is replaced.
  fs::remove(work() / "prt" / "plan.DXF");
  RunWizard(R"({"ok": true})", {"C:\\\\QUORVIS\\\\prt\\\\plan.prt"});
  ClearMessageBoxes();
  RunWizard(R"({"ok": true})", {"C:\\\\QUORVIS\\\\prt\\\\notiz.txt"});
  EXPECT_EQ(Messages().back(), "1 Datei(en) komprimiert");
  EXPECT_EQ(Output("unzip -Z1 " + Zip()), "prt/notiz.txt\n");
}

TEST_F(BundrelTest, ConvertsToDwgPlaceholdersAndShowsHelp) {
  ClearHelpRequests();
  RunWizard(R"({"click": 15008}, {"click": 15010}, {"click": 15014}, {"f1": true}, {"ok": true})",
            {"C:\\\\QUORVIS\\\\prt\\\\plan.prt", "C:\\\\QUORVIS\\\\Mac\\\\handlaufhalter.mac",
             "C:\\\\QUORVIS\\\\prt\\\\Plan2.Prt"},
            R"(, {"message": "ok"})");
  EXPECT_EQ(Output("unzip -Z1 " + Zip()), "prt/plan.DWG\nMac/handlaufhalter.DWG\nprt/Plan2.DWG\n");
  EXPECT_EQ(ReadWorkFile("prt/plan.DWG"), "DWG placeholder of C:\\QUORVIS\\prt\\plan.prt\r\n");
  EXPECT_EQ(ReadWorkFile("Mac/handlaufhalter.DWG"), "DWG placeholder of C:\\QUORVIS\\Mac\\handlaufhalter.mac\r\n");
  ASSERT_EQ(HelpRequests().size(), 3u) << "the Help button, and F1 with the default handling after the page";
  EXPECT_NE(HelpRequests()[0].file.find("::/WordDocuments/bundreldateiinzipdateipacken.htm"), std::string::npos);
}

TEST_F(BundrelTest, RemoveTakesTheRowChosenLast) {
  Script(R"({"steps": [{"dialog": 15001, "actions": [{"ok": true}]}, {"dialog": 15003, "actions": [
      {"click": 15015}, {"file": "C:\\QUORVIS\\prt\\plan.prt"},
      {"click": 15018}, {"file": "C:\\QUORVIS\\Mac\\handlaufhalter.mac"},
      {"click": 15015}, {"file": "C:\\QUORVIS\\prt\\Plan2.Prt"},
      {"select": 15012, "row": 1}, {"click": 15016},
      {"set": 15013, "text": "C:\\QUORVIS\\prt\\projekt.zip"}, {"f1": true}, {"click": 15019},
      {"ok": true}, {"message": "ok"}]}]})");
  ClearHelpRequests();
  host().Execute(kBundrel);
  EXPECT_TRUE(host().Errors().empty());
  EXPECT_EQ(Output("unzip -Z1 " + Zip()), "prt/plan.prt\nprt/Plan2.Prt\n");
  EXPECT_EQ(HelpRequests().size(), 3u) << "page 2's F1 (its page and the default handling) and Help button";
}

TEST_F(BundrelTest, AttachmentsTakeTheBlanksAfterTheBody) {
  WriteWorkFile("a.zip", "A");
  WriteWorkFile("b.zip", "B");
  {
    CArchiveMail mail;
    ASSERT_EQ(mail.error(), CArchiveMail::kReady);
    char subject[] = "Zwei";
    mail.SetSubject(subject);
    mail.body = std::string(100, 'x');
    ASSERT_TRUE(mail.AddAttachment("C:\\QUORVIS\\a.zip", nullptr));
    ASSERT_TRUE(mail.AddAttachment("C:\\QUORVIS\\b.zip", "zweites.zip"));
    EXPECT_TRUE(mail.Send(10));
    EXPECT_EQ(mail.body, std::string(100, 'x') + "  ");
  }
  const auto mail = nlohmann::json::parse(
      Output(QV_TEST_PYTHON3 " " QV_TEST_SOURCE_DIR "/tests/e2e/read_mail.py " + (work() / "outbox" / "mail-0001.eml").string()));
  ASSERT_EQ(mail["attachments"].size(), 2u);
  EXPECT_EQ(mail["attachments"][0]["position"], 100);
  EXPECT_EQ(mail["attachments"][1]["position"], 101);
  EXPECT_EQ(mail["attachments"][1]["name"], "zweites.zip");
}

TEST_F(BundrelTest, MailLibraryStaysWhileAnInstanceLives) {
  WriteWorkFile("a.zip", "A");
  auto second = std::make_unique<CArchiveMail>();
  {
    CArchiveMail first;
    EXPECT_EQ(first.error(), CArchiveMail::kReady);
  }
  ASSERT_TRUE(second->AddAttachment("C:\\QUORVIS\\a.zip", nullptr));
  EXPECT_TRUE(second->Send(10)) << "the first instance's end left the library loaded";
  EXPECT_EQ(MailsSent().size(), 1u);
}

TEST_F(BundrelTest, MissingMailLibraryIsReported) {
  fs::remove(work() / "MAPI32.DLL");
  WriteWorkFile("MAPI32.DLL", "no library");
  CArchiveMail mail;
  EXPECT_EQ(mail.error(), CArchiveMail::kNoMailLibrary);
  EXPECT_FALSE(mail.Send(10));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Die Unterstützung für das Mailsystem kann nicht geladen werden."});
}

}  // namespace
}  // namespace bundrel_test
}  // namespace qv::test
