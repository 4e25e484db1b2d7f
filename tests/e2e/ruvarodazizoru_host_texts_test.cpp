// Ruvarodazizoru.dll loaded by the stand-in host: every text the library hands the host (the host's message box,
// prompts, mouse texts, the file choice's title) reaches it in OEM, so that its user reads it as written. One row
// per way that shows such texts; each row's texts exactly, as the host shows them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "hostapi/host_codes.h"
#include "hostapi/records.h"
#include "platform/codepage.h"
#include "platform/event_log.h"
#include "tests/e2e/ruvarodazizoru_components.h"
#include "tests/support/e2e_host.h"

namespace qv::test {
namespace ruvarodazizoru_host_texts_test {
namespace {

constexpr const char* kLibrary = "C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll";

class RuvarodazizoruHostTexts : public E2eHostTest {
 protected:
  // Each case in the test runs against the components this constructor prepares in the work
  // folder, and the drawing, files and calls are not reset between cases.
  RuvarodazizoruHostTexts() { PrepareComponents(work()); }

  // The texts of the host calls so far that show a text, as the host's user reads them (Windows code page), one
  // "kind: text" each; calls that only clear (blank texts) are left out.
  std::vector<std::string> HostTexts() {
    std::vector<std::string> texts;
    // Returns the text after the first "from" up to the next "to" after it, or to the end when
    // "to" is empty; "caption=Fehler text=Konnte" with "caption=" and " text=" gives "Fehler". The
    // blank before "text=" keeps the end marker from matching inside the caption's own key.
    auto between = [](const std::string& args, const std::string& from, const std::string& to) {
      const std::size_t start = args.find(from) + from.size();
      return args.substr(start, to.empty() ? std::string::npos : args.find(to, start) - start);
    };
    // An empty text or one of only blanks counts as blank, so prompts that merely clear the line
    // are not listed.
    auto blank = [](const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; };
    for (const HostCall& call : host().Calls()) {
      const std::string& args = call.args;
      if (call.code == kCodeShowPrompt && !blank(args)) texts.push_back("prompt: " + args);
      // A file choice is always listed, whatever its title; only the title between "title=" and "
      // pattern=" is kept.
      if (call.code == kCodeSelectFile) texts.push_back("file: " + between(args, "title=", " pattern="));
      if (call.code == kCodeMessageBox) {
        texts.push_back("message: [" + between(args, "caption=", " text=") + "] " + between(args, " text=", ""));
      }
      if (call.code == kCodeSetMouseTexts) {
        const std::string left = between(args, "left=", " right="), right = between(args, " right=", " mode=");
        // The pair is dropped only when both sides are blank, so "mouse:   | zurück" keeps a blank
        // left text beside a shown right one.
        if (!blank(left) || !blank(right)) texts.push_back("mouse: " + left + " | " + right);
      }
    }
    return texts;
  }

  // A line to cut out.
  int32_t AddLine() {
    const LineData line{0.0, 0.0, 50.0, 0.0};
    Element element;
    element.type = kTypeLine;
    // The record holds the raw bytes of the line data, sized to the struct; the returned handle is
    // what the cut-out case's pick names.
    element.record.resize(sizeof line);
    std::memcpy(element.record.data(), &line, sizeof line);
    return host().drawing().Add(element);
  }
};

// moreSteps follow the browser's step inside the same steps list, so it must start with ", " when
// given.
std::string Browser(const std::string& actions, const std::string& moreSteps = "") {
  return "{\"steps\": [{\"dialog\": 15000, \"actions\": [" + actions + "]}" + moreSteps + "]}";
}
// Adds ", {cancel}" after the actions, so they must not end in a comma; toolbar item 8 opens the
// options dialog, and item 7 afterwards closes the browser.
std::string Options(const std::string& actions) {
  return Browser("{\"toolbar\": 15046, \"item\": 8}, {\"dialog\": 15004, \"actions\": [" + actions +
                 ", {\"cancel\": true}]}, {\"toolbar\": 15046, \"item\": 7}");
}

TEST_F(RuvarodazizoruHostTexts, EveryTextReachesTheHostInOem) {
  // A header line and one data line: the "import of one line" case expects "Anzahl: 1".
  WriteWorkFile("Import.adb", "Kopf\r\nB-1\tTeile\t\t\tBlech\t\t\t\t\t\t\t\tNordblech\t\r\n");
  // A file in a folder that does not exist, followed by the OK on the error message it brings.
  const std::string missing = R"({"file": "C:\\QUORVIS\\fehlt\\Export.adb"}, {"message": "OK"})";
  // Writes to /dev/full fail for lack of space, which gives the "nicht schreiben" message while
  // opening still succeeds.
  std::filesystem::create_symlink("/dev/full", work() / "voll.adb");
  struct Case {
    const char* way;
    std::string script;
    const char* command;  // the call parameter
    std::vector<std::string> texts;
  } cases[] = {
      {"export into a folder that is not there",
       Options(R"({"click": 15042}, {"dialog": 15005, "actions": [{"set": 15008, "text": "Nordblech"},
                  {"ok": true}]}, )" + missing),
       "100",
       {"file: Name der Artikeldatenbank", "message: [Fehler] Konnte Datei nicht öffnen"}},
      {"export onto a full device",
       Options(R"({"click": 15042}, {"dialog": 15005, "actions": [{"set": 15008, "text": "Nordblech"},
                  {"ok": true}]}, {"file": "C:\\QUORVIS\\voll.adb"}, {"message": "OK"})"),
       "100",
       {"file: Name der Artikeldatenbank", "message: [Fehler] Konnte Datei nicht schreiben"}},
      {"import of a file that is not there", Options(R"({"click": 15027}, )" + missing), "100",
       {"file: Name der Artikeldatenbank", "message: [Fehler] Konnte Datei nicht öffnen"}},
      {"import of one line", Options(R"({"click": 15027}, {"file": "C:\\QUORVIS\\Import.adb"})"), "100",
       {"file: Name der Artikeldatenbank", "prompt: Anzahl: 1"}},
      {"file choice of the browser",
       Browser(R"({"click": 15023}, {"toolbar": 15046, "item": 7})", R"(, {"file": "C:\\QUORVIS\\Mac\\ab"})"), "100",
       {"file: Baugruppe auswählen"}},
      {"cut-out",
       Browser(R"({"set": 15002, "text": "Neu"}, {"set": 15022, "text": ""}, {"toolbar": 15046, "item": 5})",
               R"(, {"pick": {"handles": [)" + std::to_string(AddLine()) +
                   R"(]}}, {"file": "C:\\QUORVIS\\Mac\\Neu.mac"}, {"point": [10, 20]})"),
       "100",
       {"prompt: Elemente Ausschneiden", "mouse:   | zurück", "file: Baugruppe auswählen",
        "prompt: Baugruppe ausschneiden", "mouse: Bezugspunkt | zurück"}},
      {"article update", "{\"steps\": []}", "103", {"prompt: Hängeöse 4711 rechts"}},
  };
  for (Case& c : cases) {
    if (std::string(c.command) == "103") {
      // "103" rewrites the drawing's components, so a group of A4711.mac is placed first for it to
      // find.
      ASSERT_GT(host().Insert("C:\\QUORVIS\\Mac\\A4711.mac", 1, 0, 0, 0), 0);
    }
    // The script's literals are Windows code page text and are turned into UTF-8 before the script
    // is loaded.
    Script(AnsiToUtf8(c.script).c_str());
    // Cleared after loading the script so that only this command's calls and events are collected.
    host().ClearCalls();
    Events().Clear();
    host().Execute(std::string("CallDll ") + kLibrary + " " + c.command);
    // Any step left over means the library did not show a dialog, prompt or choice the row
    // expected.
    EXPECT_EQ(UserScript::Instance().Remaining(), 0u) << c.way << "\n" << Events().ToUtf8Text();
    std::vector<std::string> shown;
    // Both sides go to UTF-8 so that gtest's failure output prints the umlauts readably.
    for (const std::string& text : HostTexts()) shown.push_back(AnsiToUtf8(text));
    std::vector<std::string> expected;
    for (const std::string& text : c.texts) expected.push_back(AnsiToUtf8(text));
    EXPECT_EQ(shown, expected) << c.way;
  }
}

}  // namespace
}  // namespace ruvarodazizoru_host_texts_test
}  // namespace qv::test
