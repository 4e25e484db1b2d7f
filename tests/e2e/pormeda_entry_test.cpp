// Pormeda.dll loaded by the stand-in host: the usage message, its caption from the settings, and the exact-text
// dispatch of the call parameter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "hostapi/host_callback.h"
#include "platform/com_runtime.h"
#include "platform/heap.h"
#include "platform/library_loader.h"
#include "platform/message_box.h"
#include "tests/support/e2e_host.h"

namespace pormeda_entry_test {
namespace {

using qv::test::ReadBytes;

// Library path the host binds and the test loads; Start also hands a writable copy of the same
// text to the entry as the request's path.
constexpr const char* kLibrary = "C:\\QUORVIS\\Pormeda.dll";

// The usage text as the user reads it (code page 1252).
const std::string kUsage =
    "Die DLL mu\xDF mit folgenden Parametern aufgerufen werden:\n\n100     DB- Info erzeugen\n"
    "101     Positionssymbol zeichnen\n102     Strukturbaum anzeigen\n103     St\xFC" "ckliste ausdrucken\n"
    "104     Baugruppe ausschneiden\n105     DB-Info f\xFCr Mac-Datei setzen\n"
    "106     DB-Info \xFC" "bernehmen und zuweisen\n\n\nAufruf in Quorvis:\nCallDll Pormeda.DLL <Parameter>\n";

// Each test binds and loads the library at most once, on its first Start, keeps the entry point
// for later Starts and frees the module when the fixture is destroyed.
class PormedaEntry : public qv::test::E2eHostTest {
 protected:
  // Message boxes are recorded globally, so each test starts from an empty record.
  PormedaEntry() { qv::ClearMessageBoxes(); }

  // Runs the start request with exactly this parameter text (null: none) through the library the host loaded.
  int32_t Start(const char* parameter) {
    // Only the first Start of a test binds and loads; later Starts reuse the cached entry_ and
    // module_.
    if (entry_ == nullptr) {
      // The host binds the library before this process loads it; the test expects 1 from binding.
      EXPECT_EQ(host().BindLibrary(kLibrary), 1);
      module_ = LoadLibraryA(kLibrary);
      EXPECT_NE(module_, nullptr) << qv::LastLoaderError();
      entry_ = reinterpret_cast<EntryFunction>(GetProcAddress(module_, kEntryName));
    }
    // A local array rather than the literal kLibrary, so the request receives a pointer into a
    // modifiable buffer, as text.data() below does.
    char path[] = "C:\\QUORVIS\\Pormeda.dll";
    // text owns the parameter's characters for the whole call; null maps to "" here, but the
    // request below still gets nullptr, so "no parameter" and an empty parameter stay distinct
    // cases.
    std::string text = parameter != nullptr ? parameter : "";
    StartRequest start{path, parameter != nullptr ? text.data() : nullptr};
    return entry_(kRequestStart, &start);
  }

  ~PormedaEntry() override {
    if (module_ != nullptr) FreeLibrary(module_);
  }

 private:
  HMODULE module_ = nullptr;
  EntryFunction entry_ = nullptr;
};

// None of these texts is an exact command number, not even null, empty, a signed zero or a hex
// spelling with a leading space, and each must give exactly one usage box.
TEST_F(PormedaEntry, ParametersWithoutANumberShowTheUsageOnce) {
  for (const char* parameter : {static_cast<const char*>(nullptr), "", "abc", "0", "-0", " 0x100"}) {
    qv::ClearMessageBoxes();
    EXPECT_EQ(Start(parameter), 0);
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << (parameter ? parameter : "(null)");
    EXPECT_EQ(qv::MessageBoxes()[0].caption, "QuorORNIVO");
    EXPECT_EQ(qv::MessageBoxes()[0].text, kUsage);
    // The low four bits of the type hold the button set, and MB_OK is zero, so any extra buttons
    // would fail this check.
    EXPECT_EQ(qv::MessageBoxes()[0].type & 0xF, static_cast<UINT>(MB_OK));
  }
  EXPECT_TRUE(host().Errors().empty());
}

TEST_F(PormedaEntry, TheCaptionIsTheFeatureNameOfTheSettings) {
  // The settings file is written into the work folder; its [Version] Featurename replaces the
  // default caption checked in the previous test.
  WriteWorkFile("Pormeda.ini", "[Version]\r\nFeaturename=Werkstatt\r\n");
  // Runs through the host's command line with no parameter, so the usage box appears and carries
  // the configured caption.
  EXPECT_EQ(host().Execute(std::string("CallDll ") + kLibrary), 0);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].caption, "Werkstatt");
}

TEST_F(PormedaEntry, NumbersAreComparedAsExactText) {
  struct Case {
    const char* parameter;
    bool released;  // the parts list's clean-up ran: component libraries freed and heap compacted
  } cases[] = {
      {"100", true},   {"100 ", false}, {"0100", false}, {"107", false}, {"1000", false},
      {"101", false},  {"106", false},  {" 100", false}, {"100abc", false},
  };
  for (const Case& c : cases) {
    // Both counters are read before each case, so each case's own increase is checked; only "100"
    // may add one to each.
    const int heap = qv::HeapCompactions();
    const int released = qv::UnusedLibraryReleases();
    EXPECT_EQ(Start(c.parameter), 0) << '"' << c.parameter << '"';
    EXPECT_EQ(qv::HeapCompactions(), heap + (c.released ? 1 : 0)) << '"' << c.parameter << '"';
    EXPECT_EQ(qv::UnusedLibraryReleases(), released + (c.released ? 1 : 0)) << '"' << c.parameter << '"';
  }
  // Only "100" ran a command: on the empty drawing the parts list finds nothing and says so.
  ASSERT_EQ(qv::MessageBoxes().size(), 1u) << "a number that names no command shows nothing";
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Keine St\xFC" "cklisteninformationen gefunden");
  EXPECT_TRUE(host().Errors().empty());
}

// The same through the qvhost program, as a person runs it.
TEST(PormedaProgram, TheUsageMessageInTheLog) {
  qv::test::TempFolder folder;
  // The parameter is appended directly after the library name, so each text supplies its own
  // leading space; output is discarded and the lambda returns the log's bytes.
  auto run = [&](const std::string& parameter) {
    const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + (folder.path() / "work").string() +
                                "' --log '" + (folder.path() / "log.txt").string() +
                                "' -EXEC:\"CallDll Pormeda.dll" + parameter + "\" > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, so WIFEXITED and WEXITSTATUS are needed to read the exit
    // code.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << parameter;
    return ReadBytes(folder.path() / "log.txt");
  };
  for (const char* parameter : {"", " abc", " 0"}) {
    const std::string log = run(parameter);
    // The log writes the caption in square brackets ahead of the message text, and its bytes for
    // the non-ASCII letter differ from those in kUsage.
    EXPECT_NE(log.find("[QuorORNIVO] Die DLL mu\xC3\x9F mit folgenden Parametern"), std::string::npos) << log;
    EXPECT_NE(log.find("CallDll Pormeda.DLL <Parameter>"), std::string::npos) << log;
    // A second "QuorORNIVO" found after the first would mean a second box was logged.
    EXPECT_EQ(log.find("QuorORNIVO", log.find("QuorORNIVO") + 1), std::string::npos) << "one message box";
  }
  // A leading zero or an unknown number must produce no usage text.
  for (const char* parameter : {" 0100", " 107"}) {
    EXPECT_EQ(run(parameter).find("Die DLL"), std::string::npos) << parameter;
  }
  // The file goes into the work folder passed with --workdir, so the next run picks up its
  // caption.
  qv::test::WriteBytes(folder.path() / "work" / "Pormeda.ini", "[Version]\r\nFeaturename=Werkstatt\r\n");
  EXPECT_NE(run("").find("[Werkstatt] Die DLL"), std::string::npos);
}

}  // namespace
}  // namespace pormeda_entry_test
