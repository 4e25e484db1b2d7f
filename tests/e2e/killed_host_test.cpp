// The host ended at a bad moment (a power cut, a crash of another plug-in, the task manager) while a command writes
// its files: qvhost runs the command once to count its steps of writing the work folder's files, then again in
// copies of the folder, ended at the first, a middle and the last of them (tests/support/killed_host.h). Each file
// is then the old one or the new one byte for byte (a drawing and a macro so whole); the same command in a new host
// on that folder works, leaves its results as a run never ended leaves them, and no temporary of the suite stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "hostapi/records.h"
#include "platform/profile.h"
#include "testhost/drawing.h"
#include "tests/e2e/ruvarodazizoru_components.h"
#include "tests/support/e2e_host.h"
#include "tests/support/killed_host.h"

namespace killed_host_test {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;
using qv::test::ReadBytes;
using qv::test::WriteBytes;

// What a command leaves of the suite's own making that is no result: a new file beside the file it was to become
// (".Strevo.ini~<system>-<pid>-<n>"), the lock file of a claim (".TMP.BMP.claim", qv::FileClaim), the zip library's
// temporary beside an archive ("projekt.zip.Ab12Cd").
bool IsLeftover(const std::string& path) {
  static const std::regex newFile(R"((^|/)\.[^/]*~[0-9a-f]{16}-[0-9]+-[0-9]+$)");
  static const std::regex claim(R"((^|/)\.[^/]*\.claim$)");
  static const std::regex zipTemporary(R"(\.zip\.[A-Za-z0-9]{6}$)");
  return std::regex_search(path, newFile) || std::regex_search(path, claim) || std::regex_search(path, zipTemporary);
}

// Files whose bytes a kill may leave between old and new, which the next run makes whole again and which are no
// file the suite writes: a database keeps itself whole through its journal, which the next open plays back; the
// stand-in host makes its data sources' settings (".odbc/") anew at each start, where the driver manager writes them
// in place; the shaft library (an outside one) writes its drawing files in place, anew for each shaft; the zip
// library (an outside one) writes its list of an archive's files anew for each list, and its stand-in records its
// calls in a log of its own.
bool MadeWholeByTheNextRun(const std::string& path) {
  return path.ends_with(".db") || path.ends_with(".db-journal") || path.ends_with(".db-wal") ||
         path.ends_with(".db-shm") || path.starts_with(".odbc/") || path.starts_with("Wellor/") ||
         path == "zipListe.txt" || path == "ib-zip.log";
}

// Whether a step ("rename <path>") writes one of the files (paths from the work folder), or a new file beside one of
// them (".<name>~<system>-<pid>-<n>", or one beside that).
bool Concerns(const std::string& step, const fs::path& work, const std::vector<std::string>& files) {
  static const std::regex newFile(R"(^\.(.*)~[0-9a-f]{16}-[0-9]+-[0-9]+$)");
  fs::path path = fs::path(step.substr(step.find(' ') + 1)).lexically_relative(work);
  std::string name = path.filename().string();
  for (std::smatch match; std::regex_match(name, match, newFile);) name = match[1].str();
  const std::string written = (path.parent_path() / name).generic_string();
  for (const std::string& file : files) {
    if (file == written) return true;
  }
  return false;
}

struct Row {
  const char* name;
  // The work folder before the command, through the in-process host that seeded it.
  std::function<void(qv::TestHost& host, const fs::path& work)> prepare;
  std::vector<std::string> commands;  // given to the host in order
  std::string script;                 // the user's answers (UTF-8 JSON); "" for the default user
  // The files the command is ended in writing (at the first, a middle and the last step of writing them), which
  // the next run leaves as a run never ended leaves them.
  std::vector<std::string> results;
  // A check of the files after the kill and after the next run, for what a row makes under numbered names or
  // writes over more than once in a run.
  std::function<void(const Files&)> whole;
  // Files checked by `whole` alone, not held to the old and the new one's bytes: a work file the command writes over
  // more than once (each content it puts in place is whole), a file that holds the time it was made (a mail, an
  // archive's entries).
  std::vector<std::string> heldWhole = {};
};

void NoPreparation(qv::TestHost&, const fs::path&) {}

// A stair project is whole when it holds what the command writes into the prototype's copy.
void ProjectsAreWhole(const Files& files) {
  for (const auto& [name, bytes] : files) {
    if (!name.starts_with("Gradivokop/Projekte/") || !name.ends_with(".trc")) continue;
    EXPECT_NE(bytes.find("Client=1\r\n"), std::string::npos) << name << ":\n" << bytes;
    EXPECT_NE(bytes.find("ProjektProjektnummer="), std::string::npos) << name << ":\n" << bytes;
    EXPECT_NE(bytes.find("ProjektErstelldatum="), std::string::npos) << name << ":\n" << bytes;
  }
}

// A settings file (below the work folder) without the named keys of a section, or without the section where no key
// is named (as the shipped files are without most): the dialog shows its defaults there and the default user's OK
// writes them, so that the command's new file differs from the old one in keys far apart and a file that holds only
// some of them shows.
std::function<void(qv::TestHost&, const fs::path&)> Without(std::string file, std::string section,
                                                             std::vector<std::string> keys = {}) {
  return [=](qv::TestHost&, const fs::path& work) {
    const std::string text = ReadBytes(work / file);
    std::string kept;
    std::string current;
    for (std::size_t at = 0, end; at < text.size(); at = end + 2) {
      end = text.find("\r\n", at);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(at, end - at);
      if (line.starts_with("[") && line.ends_with("]")) current = line.substr(1, line.size() - 2);
      const bool named = line.find('=') != std::string::npos &&
                         std::find(keys.begin(), keys.end(), line.substr(0, line.find('='))) != keys.end();
      const bool dropped = current == section && (keys.empty() || named);
      if (!dropped) kept += line + "\r\n";
    }
    WriteBytes(work / file, kept);
  };
}

// The shaft's work file holds the shaft's lines or a part's, each whole: never a line of the older content
// after them, nor a part of a line.
constexpr const char* kOlderShaftLine = "REM eine fr\x81here Zeile ";

void ShaftWorkFileIsWhole(const Files& files) {
  const auto file = files.find("kelvrin/dbinf.tmp");
  if (file == files.end() || file->second.starts_with(kOlderShaftLine)) return;
  EXPECT_TRUE(file->second.ends_with("\r\n")) << file->second;
  EXPECT_EQ(file->second.find(kOlderShaftLine), std::string::npos) << file->second;
}

// An archive is whole from its first entry's header to its directory's end (an archive without a comment ends in
// it); a mail ends with the close of its parts.
void ArchiveAndMailsAreWhole(const Files& files) {
  for (const auto& [name, bytes] : files) {
    if (name == "prt/projekt.zip") {
      EXPECT_TRUE(bytes.starts_with("PK\x03\x04") || bytes.size() == 22) << name << ": " << bytes.size() << " bytes";
      EXPECT_TRUE(bytes.size() >= 22 && bytes.compare(bytes.size() - 22, 4, "PK\x05\x06") == 0) << name;
    } else if (name.starts_with("outbox/") && name.ends_with(".eml")) {
      EXPECT_TRUE(bytes.ends_with("--\r\n")) << name << ":\n" << bytes;
    }
  }
}

// The image export's work bitmap is whole (as long as its header says) and the converter's picture of it too (it
// ends with its end chunk); the next run removes what an ended run left of them.
void WorkFilesAreWhole(const Files& files) {
  if (const auto bitmap = files.find("pictavo/tmp.BMP"); bitmap != files.end()) {
    const std::string& bytes = bitmap->second;
    ASSERT_GE(bytes.size(), 6u) << "an empty or cut work bitmap";
    std::uint32_t size = 0;
    std::memcpy(&size, bytes.data() + 2, sizeof size);
    EXPECT_TRUE(bytes.starts_with("BM") && size == bytes.size()) << bytes.size() << " bytes of " << size;
  }
  if (const auto picture = files.find("pictavo/tmp.PNG"); picture != files.end()) {
    EXPECT_TRUE(picture->second.ends_with(std::string("IEND\xAE\x42\x60\x82", 8))) << picture->second.size();
  }
}

// Three lines saved as a drawing with their handles 1 to 3 ("lines.qvd"), which a cut-out picks.
void SaveThreeLines(qv::TestHost& host) {
  for (int i = 0; i < 3; ++i) {
    const LineData line{0.0, 10.0 * i, 50.0, 10.0 * i};
    qv::Element element;
    element.type = kTypeLine;
    element.record.resize(sizeof line);
    std::memcpy(element.record.data(), &line, sizeof line);
    ASSERT_EQ(host.drawing().Add(element), i + 1);
  }
  ASSERT_EQ(host.Execute("MacSave C:\\QUORVIS\\lines.qvd"), 1);
}

class KilledHost : public qv::test::E2eHostTest, public ::testing::WithParamInterface<Row> {
 protected:
  // Each file is the old one, the new one, or absent where it is absent in either; what the suite makes beside
  // a file for its new content may be there.
  static void ExpectOldOrNew(const Files& before, const Files& after, const Files& killed,
                             const std::vector<std::string>& heldWhole) {
    for (const auto& [name, bytes] : killed) {
      if (IsLeftover(name) || MadeWholeByTheNextRun(name)) continue;
      if (std::find(heldWhole.begin(), heldWhole.end(), name) != heldWhole.end()) continue;
      const auto old = before.find(name);
      const auto now = after.find(name);
      const bool isOld = old != before.end() && old->second == bytes;
      const bool isNew = now != after.end() && now->second == bytes;
      EXPECT_TRUE(isOld || isNew) << name << " is neither the old file nor the new one (" << bytes.size()
                                  << " bytes):\n"
                                  << bytes.substr(0, 400);
    }
    for (const auto& [name, bytes] : before) {
      EXPECT_TRUE(killed.count(name) != 0 || after.count(name) == 0) << name << " is gone";
    }
  }
};

TEST_P(KilledHost, EachFileIsOldOrNewAndTheNextRunTakesNothingOld) {
  const Row& row = GetParam();
  row.prepare(host(), work());
  qv::test::TempFolder scratch;
  std::vector<std::string> arguments = {"--quiet"};
  if (!row.script.empty()) {
    WriteBytes(scratch.path() / "user.json", row.script);
    arguments.insert(arguments.end(), {"--user", (scratch.path() / "user.json").string()});
  }
  for (const std::string& command : row.commands) arguments.push_back("-EXEC:" + command);

  const fs::path clean = scratch.path() / "clean";
  qv::test::CopyWorkFolder(work(), clean);
  const qv::test::HostRun counted = qv::test::RunQvhost(clean, arguments, 0, scratch.path());
  ASSERT_EQ(counted.exitCode, 0) << counted.output;
  ASSERT_FALSE(counted.steps.empty()) << "the command wrote nothing";
  const Files before = qv::test::FilesBelow(work());
  const Files after = qv::test::FilesBelow(clean);
  for (const auto& [name, bytes] : after) EXPECT_FALSE(IsLeftover(name)) << name << " after a run never ended";
  if (row.whole) row.whole(after);

  // The first, a middle and the last step of writing the row's files.
  std::vector<long> own;
  for (std::size_t i = 0; i < counted.steps.size(); ++i) {
    if (Concerns(counted.steps[i], clean, row.results)) own.push_back(static_cast<long>(i) + 1);
  }
  ASSERT_FALSE(own.empty()) << "the command wrote none of its files";
  const long steps = static_cast<long>(counted.steps.size());
  for (const long at : std::set<long>{own.front(), own[own.size() / 2], own.back()}) {
    std::string taken;
    for (const long step : own) taken += (step == at ? "> " : "  ") + counted.steps[step - 1] + "\n";
    SCOPED_TRACE("ended at step " + std::to_string(at) + " of " + std::to_string(steps) + ", of the row's files'\n" +
                 taken);
    const fs::path copy = scratch.path() / ("ended-" + std::to_string(at));
    qv::test::CopyWorkFolder(work(), copy);
    const qv::test::HostRun ended = qv::test::RunQvhost(copy, arguments, at, scratch.path());
    ASSERT_TRUE(ended.killed) << "exit code " << ended.exitCode << "\n" << ended.output;
    const Files killed = qv::test::FilesBelow(copy);
    ExpectOldOrNew(before, after, killed, row.heldWhole);
    if (row.whole) row.whole(killed);

    const qv::test::HostRun next = qv::test::RunQvhost(copy, arguments, -1, scratch.path());
    EXPECT_EQ(next.exitCode, 0) << next.output;
    const Files again = qv::test::FilesBelow(copy);
    for (const auto& [name, bytes] : again) EXPECT_FALSE(IsLeftover(name)) << name << " stays";
    for (const std::string& result : row.results) {
      if (std::find(row.heldWhole.begin(), row.heldWhole.end(), result) != row.heldWhole.end()) continue;
      ASSERT_EQ(again.count(result), after.count(result)) << result;
      if (after.count(result) != 0) {
        EXPECT_EQ(again.at(result), after.at(result)) << result;
      }
    }
    if (row.whole) row.whole(again);
  }
}

const Row kRows[] = {
    // One replacement of the settings file for the options' OK.
    {"StrevoOptions", NoPreparation, {"CallDll C:\\QUORVIS\\Strevo.dll 90"},
     R"({"steps": [{"dialog": 4011, "actions": [{"click": 4026}, {"pen": 7}, {"ok": true}]}]})", {"Strevo.ini"},
     nullptr},
    // The shaft's work file, written over for the shaft and for each of its parts, held a longer content before.
    {"KelvrinShaftWorkFile",
     [](qv::TestHost&, const fs::path& work) {
       std::string older;
       for (int i = 0; i < 200; ++i) older += kOlderShaftLine + std::to_string(i) + "\r\n";
       WriteBytes(work / "kelvrin" / "dbinf.tmp", older);
     },
     {"CallDll C:\\QUORVIS\\Kelvrin.dll 119"}, "", {"kelvrin/dbinf.tmp"}, ShaftWorkFileIsWhole,
     {"kelvrin/dbinf.tmp"}},
    // The stair project: the prototype's copy and its entries, named when whole.
    {"GradivoProject",
     [](qv::TestHost&, const fs::path& work) {
       WriteBytes(work / "proto_100.trc",
                  "[Dateiinfo]\r\nClient=0\r\nVersion=3.3.1\r\n[Geb\xE4udedaten]\r\ngh=2750\r\n[Wandma\xDF"
                  "e]\r\nbo=3090\r\n[Stufen]\r\nsb=850\r\n[Typen]\r\nStufenTyp=1\r\n");
       WritePrivateProfileStringA("Prototypen", "100", "C:\\QUORVIS\\proto_100.trc",
                                  "C:\\QUORVIS\\Gradivokop\\Gradivo.ini");
     },
     {"CallDll C:\\QUORVIS\\Gradivokop\\Gradivo.dll 100"},
     R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]}]})", {"Gradivokop/Projekte/1.trc"}, ProjectsAreWhole},
    // "Zeichnung neu laden" saves the drawing through the host and loads it again.
    {"PormedaReload",
     [](qv::TestHost&, const fs::path& work) {
       WriteBytes(work / "structure.qvd",
                  ReadBytes(std::string(QV_TEST_SOURCE_DIR) + "/tests/e2e/fixtures/structure.qvd"));
     },
     {"PrtLoad C:\\QUORVIS\\structure.qvd", "CallDll C:\\QUORVIS\\Pormeda.dll 102"},
     R"({"steps": [{"dialog": 15008, "actions": [{"click": 1021}]},
                   {"dialog": 15008, "actions": [{"cancel": true}]}]})",
     {"structure.qvd"}, nullptr},
    // The image export (at a small resolution): the work bitmap, which the raster converter makes the picture of,
    // and the picture.
    {"PictavoWorkBitmap", NoPreparation, {"PrtLoad C:\\QUORVIS\\prt\\muster.prt", "CallDll C:\\QUORVIS\\Pictavo.dll"},
     R"({"steps": [{"dialog": 15000, "actions": [{"click": 15011}, {"set": 15015, "text": "30"}, {"ok": true}]},
                   {"file": "C:\\QUORVIS\\muster.png"}]})",
     {"pictavo/tmp.BMP", "muster.png"}, WorkFilesAreWhole, {"pictavo/tmp.BMP", "pictavo/tmp.PNG"}},
    // The archive wizard packs a drawing into the archive of an earlier run (an empty one) and mails it.
    {"BundrelArchiveAndMail",
     [](qv::TestHost&, const fs::path& work) {
       WriteBytes(work / "prt" / "projekt.zip", std::string("PK\x05\x06", 4) + std::string(18, '\0'));
     },
     {"CallDll C:\\QUORVIS\\Bundrel.dll"},
     R"({"steps": [{"dialog": 15001, "actions": [{"check": 15011, "value": true}, {"ok": true}]},
                   {"dialog": 15003, "actions": [{"click": 15015}, {"file": "C:\\QUORVIS\\prt\\plan.prt"},
                     {"click": 15014}, {"file": "C:\\QUORVIS\\prt\\projekt.zip"}, {"message": "yes"},
                     {"ok": true}]}]})",
     {"prt/projekt.zip", "outbox/mail-0001.eml"}, ArchiveAndMailsAreWhole,
     {"prt/projekt.zip", "outbox/mail-0001.eml"}},
    // The component cut-out: the macro file of the picked lines, its record, the copy at the reference point.
    {"ComponentCutOut",
     [](qv::TestHost& host, const fs::path& work) {
       qv::test::PrepareComponents(work);
       SaveThreeLines(host);
     },
     {"MacLoad C:\\QUORVIS\\lines.qvd", "CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 100"},
     R"({"steps": [{"dialog": 15000, "actions": [{"set": 15002, "text": "Konsole"},
                   {"set": 15022, "text": "C:\\QUORVIS\\Mac\\Konsole.mac"}, {"toolbar": 15046, "item": 5}]},
                   {"pick": {"handles": [1, 2, 3]}}, {"point": [10, 20]}]})",
     {"Mac/Konsole.mac"}, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Commands, KilledHost, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// The settings dialogs, each accepted by the default user (or as the script says): one OK is one replacement of the
// settings file, so a host ended between two of its writes is no longer one that leaves some of the new values and
// the rest old.
Row Settings(const char* name, const char* command, const char* file,
             std::function<void(qv::TestHost&, const fs::path&)> prepare, const char* drawing = nullptr,
             const char* script = "") {
  std::vector<std::string> commands;
  if (drawing != nullptr) commands.push_back(std::string("PrtLoad C:\\QUORVIS\\") + drawing);
  commands.push_back(std::string("CallDll C:\\QUORVIS\\") + command);
  return {name, std::move(prepare), commands, script, {file}, nullptr};
}

constexpr const char* kAssemblies = "prt\\baugruppen.prt";

const std::vector<std::string> kGateKeys = {"Profil_Rechts", "Stabzahl_Vorschlag", "UeberStandUnten"};

const Row kSettingsRows[] = {
    Settings("StrevoGate1", "Strevo.dll 100", "Strevo.ini", Without("Strevo.ini", "Tor_Typ1", kGateKeys)),
    Settings("StrevoGate2", "Strevo.dll 101", "Strevo.ini", Without("Strevo.ini", "Tor_Typ2", kGateKeys)),
    Settings("StrevoGate3", "Strevo.dll 102", "Strevo.ini", Without("Strevo.ini", "Tor_Typ3", kGateKeys)),
    Settings("StrevoDoubleGate1", "Strevo.dll 200", "Strevo.ini", Without("Strevo.ini", "DoppelTor_Typ1")),
    Settings("StrevoDoubleGate2", "Strevo.dll 201", "Strevo.ini", Without("Strevo.ini", "DoppelTor_Typ2")),
    Settings("StrevoDoubleGate3", "Strevo.dll 202", "Strevo.ini", Without("Strevo.ini", "DoppelTor_Typ3")),
    Settings("Dadodaridi", "Dadodaridi.dll", "Dadodaridi.ini", Without("Dadodaridi.ini", "Bohrbild")),
    Settings("Rurirudova", "Rurirudova.dll 100", "Rurirudova.ini", Without("Rurirudova.ini", "Lochblech")),
    // The type the user chose before stands in the file: showing the dialog hands it to the preview without a write.
    Settings("KelvrinSurface", "Kelvrin.dll 100", "Kelvrin.ini",
             [](qv::TestHost&, const fs::path& work) {
               WriteBytes(work / "Kelvrin.ini", ReadBytes(work / "Kelvrin.ini") + "[Oberflaechen]\r\nSymboltyp=1\r\n");
             }),
    Settings("KelvrinEdge", "Kelvrin.dll 101", "Kelvrin.ini", Without("Kelvrin.ini", "Kanten")),
    Settings("KelvrinWeld", "Kelvrin.dll 102", "Kelvrin.ini", Without("Kelvrin.ini", "Schweisssymbol")),
    Settings("KelvrinSectionLine", "Kelvrin.dll 104", "Kelvrin.ini", Without("Kelvrin.ini", "Schnitt")),
    Settings("KelvrinCountersink", "Kelvrin.dll 124", "Kelvrin.ini", Without("Kelvrin.ini", "Senkung")),
    Settings("KelvrinTappedHole", "Kelvrin.dll 125", "Kelvrin.ini", Without("Kelvrin.ini", "Gewindebohrung")),
    Settings("KelvrinReferencePoints", "Kelvrin.dll 133", "Kelvrin.ini", Without("Kelvrin.ini", "RefPunkte")),
    Settings("PormedaPartsList", "Pormeda.dll 100", "kelvrin/db.ini", Without("kelvrin/db.ini", "Pos"), kAssemblies),
    Settings("PormedaStructureTree", "Pormeda.dll 102", "kelvrin/db.ini", Without("kelvrin/db.ini", "Strukturbaum"),
             kAssemblies),
    // Without a transfer profile the command ends once the start dialog's choices are saved.
    Settings("TabulorStart", "Tabulor.dll", "exl/excelkop.ini", Without("exl/excelkop.ini", "Quorvis"), kAssemblies,
             R"({"steps": [{"dialog": 2002, "actions": [{"set": 2001, "text": ""}, {"ok": true}]}]})"),
    Settings("GradivoProgressWindow", "Gradivokop\\Gradivo.dll 200", "Gradivokop/Gradivo.ini",
             Without("Gradivokop/Gradivo.ini", "Settings")),
};

INSTANTIATE_TEST_SUITE_P(SettingsCommands, KilledHost, ::testing::ValuesIn(kSettingsRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace killed_host_test
