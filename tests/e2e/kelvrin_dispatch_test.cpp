// Kelvrin.dll loaded by the stand-in host: the exact-text dispatch of the call parameter, the retired numbers,
// the help pages registered, the repeat of the symbol and feature commands and the table of fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "hostapi/host_callback.h"
#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/help.h"
#include "platform/library_loader.h"
#include "platform/message_box.h"
#include "tests/support/e2e_host.h"

namespace kelvrin_dispatch_test {
namespace {

constexpr const char* kLibrary = "C:\\QUORVIS\\Kelvrin.dll";
constexpr int kCodeShowPrompt = 11;
constexpr int kCodeSetHelp = 64;

// Counts occurrences of part in text, overlapping ones included, because each search restarts one
// character after the last hit: Count("aaa", "aa") is 2.
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The constructor empties the process-wide message box, help request and event records, so each
// test sees only what its own runs produce. The destructor frees the module only if Start loaded
// one.
class KelvrinDispatch : public qv::test::E2eHostTest {
 protected:
  KelvrinDispatch() {
    qv::ClearMessageBoxes();
    qv::ClearHelpRequests();
    qv::Events().Clear();
  }
  ~KelvrinDispatch() override {
    if (module_ != nullptr) FreeLibrary(module_);
  }

  // Runs the start request with exactly this parameter text (null: none).
  int32_t Start(const char* parameter) {
    // The library is bound to the host, loaded and its entry resolved only on a test's first
    // Start. Later runs in the same test reuse the module and any state it kept between requests.
    if (entry_ == nullptr) {
      EXPECT_EQ(host().BindLibrary(kLibrary), 1);
      module_ = LoadLibraryA(kLibrary);
      EXPECT_NE(module_, nullptr) << qv::LastLoaderError();
      entry_ = reinterpret_cast<EntryFunction>(GetProcAddress(module_, kEntryName));
    }
    char path[256] = "C:\\QUORVIS\\Kelvrin.dll";
    // The text is copied into a local string so the request points at memory that lives through
    // the call. A null parameter stays null rather than becoming "", so the library sees the
    // absent case and the empty case apart.
    std::string text = parameter != nullptr ? parameter : "";
    StartRequest start{path, parameter != nullptr ? text.data() : nullptr};
    return entry_(kRequestStart, &start);
  }

  // Counts recorded host calls with this code whose argument text matches exactly; the overload
  // below ignores the arguments.
  int CallsOf(int code, const std::string& args) {
    return static_cast<int>(std::count_if(host().Calls().begin(), host().Calls().end(), [&](const qv::HostCall& c) {
      return c.code == code && c.args == args;
    }));
  }
  int CallsOf(int code) {
    return static_cast<int>(std::count_if(host().Calls().begin(), host().Calls().end(),
                                          [&](const qv::HostCall& c) { return c.code == code; }));
  }
  // Each logged event counts at most once, however often the part appears in its text.
  int EventsWith(const std::string& text) const {
    int n = 0;
    for (const qv::Event& e : qv::Events().All()) n += e.text.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

 private:
  HMODULE module_ = nullptr;
  EntryFunction entry_ = nullptr;
};

// Dispatch is by exact text: "0100", "100 " and " 100" read as 100 yet name no command. Null,
// empty, non-numeric, negative, out-of-range and unused values must all return 0 with no box, help
// registration, prompt or host error.
TEST_F(KelvrinDispatch, ParametersThatNameNoCommandDoNothing) {
  for (const char* parameter : {static_cast<const char*>(nullptr), "", "abc", "0", "99", "135", "-5", "0100", "100 ",
                                " 100", "108"}) {
    EXPECT_EQ(Start(parameter), 0) << (parameter ? parameter : "(null)");
  }
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_EQ(CallsOf(kCodeSetHelp), 0) << "no help page registered";
  EXPECT_EQ(CallsOf(kCodeShowPrompt), 0);
  EXPECT_TRUE(host().Errors().empty());
}

TEST_F(KelvrinDispatch, RetiredNumbersShowTheirMessageOnce) {
  for (const char* parameter : {"2000", "2009", "2017"}) {
    // The record is cleared for each retired number, so the size check counts only that run's
    // boxes.
    qv::ClearMessageBoxes();
    EXPECT_EQ(Start(parameter), 0);
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << parameter;
    EXPECT_EQ(qv::MessageBoxes()[0].caption, "QuorORNIVO");
    EXPECT_EQ(qv::MessageBoxes()[0].text,
              "Es wird ein veralteter Aufrufparameter verwendet.\n"
              "Bitte nur die aktuellen Oberfl\xE4" "chen verwenden!");
    // Masking with 0xF keeps only the button bits of the box type, so icon or modality flags in
    // the same value do not disturb the MB_OK comparison.
    EXPECT_EQ(qv::MessageBoxes()[0].type & 0xF, static_cast<UINT>(MB_OK));
  }
  EXPECT_EQ(CallsOf(kCodeSetHelp), 0);
}

TEST_F(KelvrinDispatch, SurfaceSymbolRepeatsUntilCancelWithItsPromptInOem) {
  // The language file gives key 1 of section [100] the prompt text, which the host must then
  // receive.
  WriteWorkFile("kelvrin/lxstringsd.txt", "[100]\r\n1=Oberfl\xE4" "chensymbol\r\n");
  // OK the symbol dialog, place with two points and end with a null point. OK again and end at
  // once with a null point, then cancel the third opening. Command 100 thus repeats until the
  // cancel.
  Script(R"({"steps": [{"dialog": 136, "actions": [{"ok": true}]}, {"point": [0, 0]}, {"point": [10, 0]},
                       {"point": null}, {"dialog": 136, "actions": [{"ok": true}]}, {"point": null},
                       {"dialog": 136, "actions": [{"cancel": true}]}]})");
  EXPECT_EQ(host().Execute(std::string("CallDll ") + kLibrary + " 100"), 0);
  EXPECT_TRUE(host().Errors().empty());

  // The host shows what it receives as OEM: the umlaut arrives only when the library converted it.
  EXPECT_EQ(CallsOf(kCodeShowPrompt, "Oberfl\xE4" "chensymbol"), 3);
  EXPECT_EQ(CallsOf(kCodeSetHelp), 2) << "each OK registers the symbol's help page";

  // Only the first placement had points, so the dump holds a single Oberflaechensymbol.MAC group,
  // with its section and type lines checked next.
  const std::string dump = host().Dump(false);
  EXPECT_EQ(Count(dump, "\"Oberflaechensymbol.MAC\""), 1) << dump;
  EXPECT_NE(dump.find("  \"[100]\"\n  \"Symboltyp=1\"\n"), std::string::npos) << dump;
}

TEST_F(KelvrinDispatch, FormAndPositionPromptIsShownInOem) {
  // No script is set, so the fixture's default user answers the dialog.
  EXPECT_EQ(Start("103"), 0);
  // The host shows what it receives as OEM: the sharp s arrives only when the library converted it.
  EXPECT_EQ(CallsOf(kCodeShowPrompt, "Form-und Lagebema\xDFung"), 2) << "OK once, then cancelled";
  EXPECT_EQ(host().Dump(false).find("group"), std::string::npos) << "the form and position dialog draws nothing";
}

TEST_F(KelvrinDispatch, FeatureRoutineRepeatsWithItsHelpUntilItReportsACancel) {
  // Dialog 250 opens three times: a choice in combo 1006 with entry 30 and OK, a plain OK, then a
  // cancel.
  Script(R"({"steps": [{"dialog": 250, "actions": [{"choose": 1006, "entry": "30"}, {"ok": true}]},
                       {"dialog": 250, "actions": [{"ok": true}]}, {"dialog": 250, "actions": [{"cancel": true}]}]})");
  EXPECT_EQ(Start("122"), 0);
  int opened = 0;
  // One dialog-opened event per opening: 3 for the two OKs and the closing cancel.
  for (const qv::Event& e : qv::Events().All()) opened += e.kind == "dialog opened" ? 1 : 0;
  EXPECT_EQ(opened, 3);
  EXPECT_EQ(CallsOf(kCodeSetHelp), 3) << "registered again at each repeat";
  ASSERT_NE(host().HelpCallback(), nullptr);
  // Calls the help callback the host last received, with a null argument. It must show the page of
  // command 122 as a single display-topic request.
  host().HelpCallback()(nullptr);
  ASSERT_EQ(qv::HelpRequests().size(), 1u);
  EXPECT_EQ(qv::HelpRequests()[0].file, ".\\Kelvrin.chm::/WordDocuments/wellennuten.htm");
  EXPECT_EQ(qv::HelpRequests()[0].command, static_cast<UINT>(HH_DISPLAY_TOPIC));
}

// Every command's help registration: the page its help callback shows, or none registered. The symbols placed by
// point inputs are asked for help while the user places them (the table of fits, which the host places, after).
TEST_F(KelvrinDispatch, EveryCommandRegistersItsOwnPage) {
  // Each row names the command, an optional symbol dialog and the expected page under the .chm's
  // WordDocuments folder. Page names stand as the library spells them.
  struct Case {
    const char* command;
    int dialog;        // a symbol dialog to confirm, then help during the placement; 0: the default user
    const char* page;  // null: no page registered
  } cases[] = {
      {"100", 136, "oberflchenzeichen.htm"},   {"101", 141, "werkstckkanten.htm"},
      {"102", 145, "schweinahtbemaung.htm"},   {"103", 0, nullptr},
      {"104", 198, "schnittverlauf.htm"},      {"105", 0, "toleranztabelle.htm"},
      {"106", 0, "quoredit.htm"},              {"107", 0, "quorcommand.htm"},
      {"108", 0, nullptr},                     {"113", 0, nullptr},
      {"115", 0, "strukturansicht.htm"},       {"116", 0, nullptr},
      {"117", 0, "positionssymboleerzeugen.htm"}, {"118", 0, "bauteileauseinzelelementenerstellen.htm"},
      {"119", 0, "wellenberechnung.htm"},      {"120", 0, nullptr},
      {"121", 0, nullptr},                     {"122", 0, "wellennuten.htm"},
      {"123", 0, "durchgangsbohrungen.htm"},   {"124", 0, "senkungen.htm"},
      {"125", 0, "gewindebohrungen1.htm"},     {"126", 0, "konfigurationnormteilkupplung.htm"},
      {"127", 0, "aktuellendateinameneinfgen.htm"}, {"128", 0, "wellenfreisticheinfgen.htm"},
      {"129", 0, "gewindefreisticheinfgen.htm"}, {"130", 0, "gruppebernehmen.htm"},
      {"131", 0, "layerbernehmen.htm"},        {"132", 0, "layerundgruppebernehmen.htm"},
      {"133", 0, "referenzpunkteundnullpunkte.htm"}, {"134", 0, "toleranzvergabeundberechnung.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Calls and help requests are cleared for each case, so the counts and the help check belong
    // to this command alone.
    host().ClearCalls();
    qv::ClearHelpRequests();
    // With a dialog, the script OKs it, asks for help during the point input, then ends the
    // placement with a null point. Without one, the script is reset so the default user answers.
    if (c.dialog != 0) {
      Script((R"({"steps": [{"dialog": )" + std::to_string(c.dialog) +
              R"(, "actions": [{"ok": true}]}, {"help": true}, {"point": null}]})")
                 .c_str());
    } else {
      qv::UserScript::Instance().Reset();
    }
    EXPECT_EQ(Start(c.command), 0);
    // Commands with no page must make no host call 64 at all.
    if (c.page == nullptr) {
      EXPECT_EQ(CallsOf(kCodeSetHelp), 0);
      continue;
    }
    const std::string file = std::string(".\\Kelvrin.chm::/WordDocuments/") + c.page;
    if (c.dialog != 0) {
      // For symbol commands all three scripted steps must have been taken. This shows the help
      // step came during the placement, and it must have produced exactly one request.
      EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
      ASSERT_EQ(qv::HelpRequests().size(), 1u) << "help during the placement";
      EXPECT_EQ(qv::HelpRequests()[0].file, file);
      continue;
    }
    // For the other commands, the page is read back by calling the last registered callback after
    // the run. Requests made during the run are discarded first, so exactly one new request is
    // counted.
    ASSERT_GE(CallsOf(kCodeSetHelp), 1);
    ASSERT_NE(host().HelpCallback(), nullptr);
    qv::ClearHelpRequests();
    host().HelpCallback()(nullptr);
    ASSERT_EQ(qv::HelpRequests().size(), 1u);
    EXPECT_EQ(qv::HelpRequests()[0].file, file);
  }
}

TEST_F(KelvrinDispatch, ConfigurationCancelledDoesNotReopen) {
  // Only the first, cancelled opening may happen; the OK step left over shows the dialog did not
  // reopen.
  Script(R"({"steps": [{"dialog": 271, "actions": [{"cancel": true}]}, {"dialog": 271, "actions": [{"ok": true}]}]})");
  EXPECT_EQ(Start("126"), 0);
  int opened = 0;
  // The title "Konfiguration " is matched exactly, trailing blank included, so other dialogs
  // opened by the run are not counted.
  for (const qv::Event& e : qv::Events().All()) opened += e.kind == "dialog opened" && e.text == "Konfiguration ";
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 1u);
  EXPECT_TRUE(host().Called(kCodeSetHelp));
}

TEST_F(KelvrinDispatch, TableOfFitsIsFoundEditedAndReplaced) {
  // First run: no table yet; the dialog places one (form 2, bottom left) and its repetition is cancelled.
  Script(R"({"steps": [{"dialog": 203, "actions": [{"click": 1008}, {"click": 1011}, {"ok": true}]},
                       {"point": [10, 20]}, {"dialog": 203, "actions": [{"cancel": true}]}]})");
  EXPECT_EQ(Start("105"), 0);
  EXPECT_FALSE(host().Called(54)) << "cancelled: nothing deleted";
  std::string dump = host().Dump(true);
  ASSERT_EQ(Count(dump, "\"LXToleranztab.MAC\""), 1) << dump;
  // The handle is the number after the last '#' that precedes the table's name. A line "#37 ...
  // \"LXToleranztab.MAC\"" gives 37, since std::stoi stops at the first non-digit.
  const int oldTable = std::stoi(dump.substr(dump.rfind('#', dump.find("\"LXToleranztab.MAC\"")) + 1));
  EXPECT_EQ(ReadWorkFile("kelvrin/Quoredit.ini"), "[105]\r\nForm=1\r\nLage=4\r\nEND=\r\n")
      << "the repetition found the new table";

  // Second run: the dialog starts from the table's values; OK draws the new table in the old one's place and
  // deletes the old.
  host().ClearCalls();
  qv::Events().Clear();
  // These expect steps fail unless the dialog opens with 1008 and 1011 already checked, read back
  // from the table the first run placed.
  Script(R"({"steps": [{"dialog": 203, "actions": [{"expect": 1008, "checked": true},
                                                   {"expect": 1011, "checked": true}, {"ok": true}]},
                       {"dialog": 203, "actions": [{"cancel": true}]}]})");
  EXPECT_EQ(Start("105"), 0);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  // The replacing run must make host call 71 with the old handle and call 47 with flags=218. It
  // must also make exactly one call 54, a call 10 and exactly one Redraw command.
  EXPECT_TRUE(host().Called(71, "handle=" + std::to_string(oldTable)));
  EXPECT_TRUE(host().Called(47, "flags=218"));
  EXPECT_EQ(CallsOf(54), 1);
  EXPECT_TRUE(host().Called(10));
  EXPECT_EQ(std::count(host().Commands().begin(), host().Commands().end(), "Redraw"), 1);
  dump = host().Dump(true);
  ASSERT_EQ(Count(dump, "\"LXToleranztab.MAC\""), 1) << "the old table is gone: " << dump;
  const int newTable = std::stoi(dump.substr(dump.rfind('#', dump.find("\"LXToleranztab.MAC\"")) + 1));
  EXPECT_NE(newTable, oldTable);
  // The single remaining table has a new handle and sits at the (10, 20) the first run chose.
  EXPECT_NE(dump.find("place=1,0,10,20"), std::string::npos) << "at the old table's place: " << dump;
}

// The same through the qvhost program, as a person runs it.
TEST(KelvrinProgram, RetiredNumberInTheLogAndNothingWithoutANumber) {
  qv::test::TempFolder folder;
  // Builds a shell command for the qvhost program, with single-quoted paths for the work folder
  // and the log, the CallDll command inside -EXEC and all output discarded. The parameter is
  // appended right after the library path, so "" gives no parameter and " abc" gives abc.
  auto run = [&](const std::string& parameter) {
    const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + (folder.path() / "work").string() +
                                "' --log '" + (folder.path() / "l.txt").string() +
                                "' -EXEC:\"CallDll C:\\QUORVIS\\Kelvrin.dll" + parameter + "\" > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, so the exit code is read through WIFEXITED and
    // WEXITSTATUS. A signal or a non-zero exit fails for that parameter.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << parameter;
    return qv::test::ReadBytes(folder.path() / "l.txt");
  };
  // As in the in-process test, these parameters must leave no message box line and no help line in
  // the log.
  for (const char* parameter : {"", " abc", " 0", " 99", " 0100", " 108"}) {
    const std::string log = run(parameter);
    EXPECT_EQ(log.find("message box"), std::string::npos) << parameter << ": " << log;
    EXPECT_EQ(log.find("help"), std::string::npos) << parameter << ": " << log;
  }
  // The retired number's box must appear exactly once in the log. Its second line is indented, the
  // umlaut is written as two bytes, and the OK answer follows.
  const std::string log = run(" 2009");
  EXPECT_EQ(Count(log, "message box: [QuorORNIVO] Es wird ein veralteter Aufrufparameter verwendet.\n  "
                       "Bitte nur die aktuellen Oberfl\xC3\xA4" "chen verwenden! -> OK"), 1) << log;
}

}  // namespace
}  // namespace kelvrin_dispatch_test
