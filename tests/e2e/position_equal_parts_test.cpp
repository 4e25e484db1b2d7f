// Kelvrin's position dialog (116) on a gearbox as a new user draws one (tests/e2e/fixtures/gearbox.qvd): a shaft,
// two equal bearings without numbers and the cover assembly "Deckel-BG" (3) with four equal screws inside the
// gearbox (1), two more of the screws at the top level, a frame (4) with a third bearing, two plates equal by their
// designation, norm, size, remark, material and article number but of different weights, and a balloon of the cover
// assembly at the top level. The numbers it gives are never another part's, each part keeps its own level and the
// values the user did not type, and the parts list (114) made afterwards lists every numbered part once.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "tests/support/e2e_host.h"

namespace position_equal_parts_test {
namespace {

constexpr const char* kKelvrin = "CallDll C:\\QUORVIS\\Kelvrin.dll ";

using Entries = std::vector<std::string>;
using qv::test::ReadBytes;

class PositionEqualParts : public qv::test::E2eHostTest {
 protected:
  PositionEqualParts() {
    qv::ClearMessageBoxes();
    WriteWorkFile("getriebe.qvd", ReadBytes(std::string(QV_TEST_SOURCE_DIR) + "/tests/e2e/fixtures/gearbox.qvd"));
    EXPECT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\getriebe.qvd"), 1);
  }

  void Run(const std::string& command, const std::string& script) {
    Script(script.c_str());
    EXPECT_EQ(host().Execute(kKelvrin + command), 0);
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    EXPECT_TRUE(qv::MessageBoxes().empty());
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  }

  // The information entries of the groups of that name, in drawing order.
  std::vector<Entries> Groups(const std::string& name) {
    std::vector<Entries> groups;
    for (int32_t handle : host().drawing().Handles()) {
      const qv::Element* element = host().drawing().Find(handle);
      if (element->type == kTypeGroupHeader && element->text == name) groups.push_back(element->info);
    }
    return groups;
  }

  // The value of the first entry of that name ("POS" of "POS: 5"), without the blank the write-back puts after ':'.
  static std::string Value(const Entries& entries, const std::string& name) {
    for (const std::string& entry : entries) {
      if (entry.rfind(name + ":", 0) != 0) continue;
      const std::size_t value = entry.find_first_not_of(' ', name.size() + 1);
      return value == std::string::npos ? "" : entry.substr(value);
    }
    return "(none)";
  }

  // Every group's value of the entry, in drawing order.
  std::vector<std::string> Values(const std::string& group, const std::string& name) {
    std::vector<std::string> values;
    for (const Entries& entries : Groups(group)) values.push_back(Value(entries, name));
    return values;
  }

  // The parts list of the drawing's parts (not its balloons) written as a CSV file, sorted by position, all levels
  // or the top level only: each row's position and designation.
  std::vector<std::string> PartsList(const std::string& file, bool topLevelOnly) {
    const std::string level = topLevelOnly ? "true" : "false";
    Run("114", R"({"steps": [{"dialog": 228, "actions": [{"click": 1007}, {"click": 1012}, {"click": 1013},
        {"check": 1020, "value": false}, {"check": 1022, "value": true}, {"check": 1076, "value": )" +
                   level + R"(}, {"ok": true}]}, {"file": "C:\\QUORVIS\\prt\\)" + file + R"("}]})");
    std::vector<std::string> rows;
    const std::string csv = ReadWorkFile("prt/" + file);
    std::size_t at = csv.find("\r\n");  // past the header
    while (at != std::string::npos && at + 2 < csv.size()) {
      const std::size_t end = csv.find("\r\n", at + 2);
      std::vector<std::string> fields;
      for (std::size_t from = at + 2; from < end;) {
        const std::size_t semicolon = csv.find(';', from);
        std::string field = csv.substr(from, semicolon - from);
        if (field.size() >= 2 && field.front() == '"') field = field.substr(1, field.size() - 2);
        fields.push_back(field);
        from = semicolon + 1;
      }
      rows.push_back(fields.size() > 2 ? fields[0] + " " + fields[2] : "(short row)");
      at = end;
    }
    return rows;
  }

  void AcceptPositions() { Run("116", R"({"steps": [{"dialog": 207, "actions": [{"ok": true}]}]})"); }
};

// OK without a change: the bearings' number is neither the cover assembly's (3) nor the frame's (4), numbers given
// stay, equal parts share theirs, every part keeps its own level and weight, and the balloon its part's level.
TEST_F(PositionEqualParts, AcceptedAsItOpensEveryKeyHasItsOwnNumberAndEveryPartItsOwnLevelAndWeight) {
  AcceptPositions();

  const struct {
    const char* group;
    std::vector<std::string> positions;
    std::vector<std::string> levels;
  } parts[] = {
      {"Getriebe", {"1"}, {"1"}},
      {"Welle", {"2"}, {"2"}},
      {"Lager", {"5", "5", "5"}, {"2", "2", "2"}},
      {"Deckel-BG", {"3"}, {"2"}},
      {"Schraube", {"6", "6", "6", "6", "6", "6"}, {"3", "3", "3", "3", "1", "1"}},
      {"Rahmen", {"4"}, {"1"}},
      {"Platte", {"14", "14"}, {"1", "1"}},
      {"POSNUM.MAC", {"3"}, {"2"}},
  };
  std::map<std::string, std::set<std::string>> designationsOf;  // by number
  for (const auto& p : parts) {
    EXPECT_EQ(Values(p.group, "POS"), p.positions) << p.group;
    EXPECT_EQ(Values(p.group, "Ebene"), p.levels) << p.group;
    for (const Entries& entries : Groups(p.group)) {
      designationsOf[Value(entries, "POS")].insert(Value(entries, "Bezeichnung"));
    }
  }
  for (const auto& [number, designations] : designationsOf) {
    EXPECT_EQ(designations.size(), 1u) << "number " << number << " is given to " << *designations.begin() << " and "
                                       << *designations.rbegin();
  }
  EXPECT_EQ(Values("Platte", "Gewicht"), (std::vector<std::string>{"1,5", "2,5"}));
  EXPECT_EQ(Values("Platte", "Anzahl"), (std::vector<std::string>{"2", "2"}));
  EXPECT_EQ(Values("Schraube", "Anzahl"), std::vector<std::string>(6, "6"));
}

// The user types a drawing number into the screws' row and a weight into the plates' row: each reaches every part of
// its row, and each part keeps its own level and what else the user left.
TEST_F(PositionEqualParts, AValueTypedIntoARowReachesEveryPartOfIt) {
  // Rows by number: 1 Getriebe, 2 Welle, 3 Deckel-BG, 4 Rahmen, 5 Lager, 6 Schraube, 14 Platte.
  Run("116", R"({"steps": [{"dialog": 207, "actions": [
      {"select": 1018, "row": 5}, {"click": 1070},
      {"dialog": 238, "actions": [{"expect": 1004, "text": "Zylinderschraube"}, {"set": 1015, "text": "Z-100"},
                                  {"ok": true}]},
      {"select": 1018, "row": 6}, {"click": 1070},
      {"dialog": 238, "actions": [{"expect": 1004, "text": "Platte"}, {"expect": 1008, "text": "1,5"},
                                  {"set": 1008, "text": "3,0"}, {"ok": true}]},
      {"ok": true}]}]})");
  EXPECT_EQ(Values("Schraube", "Zeichnung"), std::vector<std::string>(6, "Z-100"));
  EXPECT_EQ(Values("Schraube", "Ebene"), (std::vector<std::string>{"3", "3", "3", "3", "1", "1"}));
  EXPECT_EQ(Values("Platte", "Gewicht"), (std::vector<std::string>{"3,0", "3,0"}));
  EXPECT_EQ(Values("Platte", "Zeichnung"), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(Values("Lager", "Zeichnung"), (std::vector<std::string>{"", "", ""}));
}

// The plates weigh 1,5 and 2,5 and their row shows 1,5: the user types "1,5" into it to make them equal. A value
// typed as the row showed it is typed all the same and reaches both plates.
TEST_F(PositionEqualParts, AValueTypedAsTheRowShowedItReachesEveryPartOfIt) {
  Run("116", R"({"steps": [{"dialog": 207, "actions": [
      {"select": 1018, "row": 6}, {"click": 1070},
      {"dialog": 238, "actions": [{"expect": 1004, "text": "Platte"}, {"expect": 1008, "text": "1,5"},
                                  {"type": 1008, "text": "1,5"}, {"ok": true}]},
      {"ok": true}]}]})");
  EXPECT_EQ(Values("Platte", "Gewicht"), (std::vector<std::string>{"1,5", "1,5"}));
  EXPECT_EQ(Values("Platte", "Zeichnung"), (std::vector<std::string>{"", ""}));
}

// In the structure view a row stands for its part alone: a weight typed into the first plate's row is that plate's,
// the other keeps its own, also when the user goes back to the grouped view, where both plates share one row, and
// accepts it there.
TEST_F(PositionEqualParts, AValueTypedIntoARowOfTheStructureViewIsThatPartsAlone) {
  // The structure view's rows in walk order: the first plate is row 13, the second row 14.
  const std::string typedInStructureView = R"({"dialog": 207, "actions": [{"click": 1017}]},
      {"dialog": 207, "actions": [{"select": 1018, "row": 13}, {"click": 1070},
        {"dialog": 238, "actions": [{"expect": 1004, "text": "Platte"}, {"expect": 1008, "text": "1,5"},
                                    {"type": 1008, "text": "3,0"}, {"ok": true}]})";
  const struct {
    const char* route;
    std::string steps;
  } routes[] = {
      {"accepted in the structure view", typedInStructureView + R"(, {"ok": true}]})"},
      {"accepted in the grouped view",
       typedInStructureView + R"(, {"click": 1019}]}, {"dialog": 207, "actions": [{"ok": true}]})"},
  };
  for (const auto& r : routes) {
    EXPECT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\getriebe.qvd"), 1);
    Run("116", R"({"steps": [)" + r.steps + "]}");
    EXPECT_EQ(Values("Platte", "Gewicht"), (std::vector<std::string>{"3,0", "2,5"})) << r.route;
    EXPECT_EQ(Values("Schraube", "Ebene"), (std::vector<std::string>{"3", "3", "3", "3", "1", "1"})) << r.route;
  }
}

// The parts list after the numbering: every numbered part once, the cover assembly among them, and on the top level
// the gearbox, the frame, the top-level screws and the plates.
TEST_F(PositionEqualParts, ThePartsListAfterwardsListsEveryNumberedPartOnceAndTheTopLevelItsScrews) {
  AcceptPositions();
  EXPECT_EQ(PartsList("alle.csv", false),
            (std::vector<std::string>{"1 Getriebe", "2 Welle", "3 Deckel-BG", "4 Rahmen", "5 Rillenkugellager",
                                      "6 Zylinderschraube", "14 Platte"}));
  EXPECT_EQ(PartsList("oben.csv", true),
            (std::vector<std::string>{"1 Getriebe", "4 Rahmen", "6 Zylinderschraube", "14 Platte"}));
}

}  // namespace
}  // namespace position_equal_parts_test
