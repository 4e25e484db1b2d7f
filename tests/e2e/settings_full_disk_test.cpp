// The settings dialogs of the libraries on a full disk, each opened by its command through the stand-in host with
// one value changed and OK: the settings file stays byte for byte as it was, and the user is told once, in the
// library's message box, where the transcript shows it (after the dialog closed, or with the dialog still open
// where the library keeps its dialogs open on a failed save).
#include <gtest/gtest.h>

#include <string>

#include "platform/message_box.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"

namespace settings_full_disk_test {
namespace {

// Smaller than every settings file: none can be written again, the small work files of a command can.
constexpr std::uint64_t kFullDisk = 64;

constexpr const char* kKelvrinOptionen = "Die Optionen k\xF6nnen nicht gespeichert werden:\nC:\\QUORVIS\\Kelvrin.ini";
constexpr const char* kKelvrinEinstellungen =
    "Die Einstellungen k\xF6nnen nicht gespeichert werden:\nC:\\QUORVIS\\Kelvrin.ini";

struct Case {
  const char* name;
  std::string command;
  std::string script;    // UTF-8 JSON; the message box is answered where the transcript shows it
  const char* settings;  // the settings file under the work folder
  const char* caption;
  const char* message;   // code page 1252
};

std::string Kelvrin(const char* number) { return std::string("CallDll C:\\QUORVIS\\Kelvrin.dll ") + number; }

// A dialog a command opens itself: the actions, then what follows its close.
std::string Alone(const std::string& dialog, const std::string& actions, const std::string& after) {
  return R"({"steps": [{"dialog": )" + dialog + R"(, "actions": [)" + actions + "]}" + after + "]}";
}

// Options opened by a button of the command's dialog: one change and OK; the options say it as they close (or, kept
// open, before their cancel); the command's dialog is cancelled.
std::string ThroughButton(const std::string& owner, int button, const std::string& options, const std::string& change,
                          const std::string& afterOk = "") {
  return Alone(owner, R"({"click": )" + std::to_string(button) + R"(}, {"dialog": )" + options +
                          R"(, "actions": [)" + change + R"(, {"ok": true}, {"message": "ok"})" + afterOk +
                          R"(]}, {"cancel": true})",
               "");
}

const Case kCases[] = {
    {"GradivoSetup", "CallDll C:\\QUORVIS\\Gradivokop\\Gradivo.dll 110",
     Alone("15021", R"({"set": 15001, "text": "C:\\Treppe\\Gradivo.exe"}, {"ok": true})", R"(, {"message": "ok"})"),
     "Gradivokop/Gradivo.ini", "Gradivo - Kopplung",
     "Die Einstellungen k\xF6nnen nicht gespeichert werden:\nC:\\QUORVIS\\Gradivokop\\Gradivo.ini"},
    {"KelvrinLineAttributes", Kelvrin("113"),
     Alone("213", R"({"click": 15020}, {"pen": 7}, {"ok": true})", R"(, {"message": "ok"})"), "Kelvrin.ini",
     "QuorORNIVO", kKelvrinEinstellungen},
    {"KelvrinConfigurationGain", Kelvrin("126"),
     Alone("271", R"({"click": 1020}, {"ok": true})", R"(, {"message": "ok"})"), "Kelvrin.ini", "QuorORNIVO",
     kKelvrinEinstellungen},
    {"KelvrinConfigurationCoupling", Kelvrin("126"),
     Alone("271", R"({"click": 1007}, {"message": "ok"}, {"cancel": true})", ""), "Kelvrin.ini", "QuorORNIVO",
     kKelvrinEinstellungen},
    {"KelvrinSurfaceOptions", Kelvrin("100"), ThroughButton("136", 1065, "140", R"({"set": 1001, "text": "5"})"),
     "Kelvrin.ini", "QuorORNIVO", kKelvrinOptionen},
    {"KelvrinWeldOptions", Kelvrin("102"), ThroughButton("145", 1021, "158", R"({"set": 1001, "text": "5"})"),
     "Kelvrin.ini", "QuorORNIVO", kKelvrinOptionen},
    {"KelvrinEdgeOptions", Kelvrin("101"), ThroughButton("141", 1013, "144", R"({"set": 1001, "text": "5"})"),
     "Kelvrin.ini", "QuorORNIVO", kKelvrinOptionen},
    {"KelvrinSectionLineOptions", Kelvrin("104"), ThroughButton("198", 4, "200", R"({"set": 1017, "text": "4"})"),
     "Kelvrin.ini", "QuorORNIVO", kKelvrinOptionen},
    {"KelvrinTableOfFitsOptions", Kelvrin("105"),
     ThroughButton("203", 1013, R"("Optionen f\u00fcr Toleranztabellen")", R"({"set": 1001, "text": "5"})"),
     "Kelvrin.ini", "QuorORNIVO", kKelvrinOptionen},
    {"KelvrinPositionSymbolOptions", Kelvrin("117"), ThroughButton("240", 1021, "243", R"({"set": 1001, "text": "7"})"),
     "Kelvrin.ini", "QuorORNIVO", kKelvrinOptionen},
    {"PormedaPositionSymbolOptions", "CallDll C:\\QUORVIS\\Pormeda.dll 101",
     ThroughButton("15003", 1021, "15007", R"({"set": 15002, "text": "7"})", R"(, {"cancel": true})"), "Pormeda.ini",
     "QuorORNIVO", "Die Optionen k\xF6nnen nicht gespeichert werden:\nC:\\QUORVIS\\Pormeda.ini"},
    {"RurirudovaOptions", "CallDll C:\\QUORVIS\\Rurirudova.dll 100",
     ThroughButton("15000", 15029, "15001", R"({"click": 15020}, {"pen": 3})"), "Rurirudova.ini", "Rurirudova",
     "Die Optionen k\xF6nnen nicht gespeichert werden:\nC:\\QUORVIS\\Rurirudova.ini"},
};

class SettingsOnAFullDisk : public qv::test::E2eHostTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SettingsOnAFullDisk, OkKeepsTheFileAndSaysSoOnce) {
  const Case& c = GetParam();
  const std::string before = ReadWorkFile(c.settings);
  ASSERT_GT(before.size(), kFullDisk);
  qv::ClearMessageBoxes();
  Script(c.script.c_str());
  {
    qv::test::FileSizeLimit fullDisk(kFullDisk);
    host().Execute(c.command);
  }
  EXPECT_EQ(ReadWorkFile(c.settings), before);
  for (const std::string& error : host().Errors()) ADD_FAILURE() << error;
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << "the box where the transcript shows it";
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, c.message);
  EXPECT_EQ(qv::MessageBoxes()[0].caption, c.caption);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, SettingsOnAFullDisk, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace settings_full_disk_test
