// The profile table file: records split from the right, the loader's count and its missing keys, texts cut to
// their fields, and the file name taken from the settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/cut_on_reading.h"
#include "foundation/profile_table.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace {

constexpr const char* kTable = "C:\\QUORVIS\\Profile.dat";

class ProfileTable : public qv::test::UiFixture {
 protected:
  ~ProfileTable() override { qv::DeleteProfileTable(&table); }

  // A profile table file of the work folder with these record lines ("1" ...) and the given "Anz".
  void WriteTable(const std::string& anz, const std::vector<std::string>& records) {
    std::string bytes = "[Profile]\r\n";
    if (!anz.empty()) bytes += "Anz=" + anz + "\r\n";
    for (std::size_t i = 0; i < records.size(); ++i) bytes += std::to_string(i + 1) + "=" + records[i] + "\r\n";
    WriteWorkFile("Profile.dat", bytes);
  }

  const CQuorProfilliste& Record(int index) const { return *table.GetAt(index); }

  CProfilTabelle table;
};

void ExpectRecord(const CQuorProfilliste& r, const char* matchcode, const char* typ, double breite, double hoehe,
                  double wand, double gewicht, const char* artikel, double ra, double ri, double preis,
                  const char* norm, const char* hersteller) {
  EXPECT_STREQ(r.matchcode, matchcode);
  EXPECT_STREQ(r.typ, typ);
  EXPECT_DOUBLE_EQ(r.breite, breite);
  EXPECT_DOUBLE_EQ(r.hoehe, hoehe);
  EXPECT_DOUBLE_EQ(r.wandstaerke, wand);
  EXPECT_DOUBLE_EQ(r.gewichtProMeter, gewicht);
  EXPECT_STREQ(r.artikelnummer, artikel);
  EXPECT_DOUBLE_EQ(r.ra, ra);
  EXPECT_DOUBLE_EQ(r.ri, ri);
  EXPECT_DOUBLE_EQ(r.preisProKg, preis);
  EXPECT_STREQ(r.norm, norm);
  EXPECT_STREQ(r.hersteller, hersteller);
}

TEST(ProfileRecord, NewRecordIsEmptyAndKeepsTheRunTimeClassOfCObject) {
  const CQuorProfilliste record;
  ExpectRecord(record, "", "", 0, 0, 0, 0, "", 0, 0, 0, "", "");
  EXPECT_EQ(record.GetRuntimeClass(), RUNTIME_CLASS(CObject));
}

TEST(ProfileRecordSplit, FieldsAreTakenFromTheRight) {
  struct Case {
    const char* line;
    qv::ProfileFieldTexts fields;
  } cases[] = {
      {"A;B;40;20;2;1.5;X;4;2;1.1;N;H", {"A", "B", "40", "20", "2", "1.5", "X", "4", "2", "1.1", "N", "H"}},
      // Short: the last field is the Hersteller, the leading fields stay empty.
      {"N;H", {"", "", "", "", "", "", "", "", "", "", "N", "H"}},
      {"H", {"", "", "", "", "", "", "", "", "", "", "", "H"}},
      {"", {}},
      // Long: the twelve rightmost fields; what lies before them is dropped.
      {"Z;A;B;40;20;2;1.5;X;4;2;1.1;N;H", {"A", "B", "40", "20", "2", "1.5", "X", "4", "2", "1.1", "N", "H"}},
      {"Y;Z;A;B;40;20;2;1.5;X;4;2;1.1;N;H", {"A", "B", "40", "20", "2", "1.5", "X", "4", "2", "1.1", "N", "H"}},
      // Empty fields and blanks stay as they are.
      {" A ;;40;;;;;;;;; H", {" A ", "", "40", "", "", "", "", "", "", "", "", " H"}},
      {";;;;;;;;;;;", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::SplitProfileRecord(c.line), c.fields) << c.line;
}

TEST(ProfileRecordSplit, JoinIsTheInverseForTwelveFields) {
  for (const char* line : {"A;B;40;20;2;1.5;X;4;2;1.1;N;H", ";;;;;;;;;;;", "RHS 40x40x4.0;RHS;40;40;4;4.39;;8;4;0;;"}) {
    EXPECT_EQ(qv::JoinProfileRecord(qv::SplitProfileRecord(line)), line);
  }
  // A short line goes back as twelve fields with the leading ones empty.
  EXPECT_EQ(qv::JoinProfileRecord(qv::SplitProfileRecord("4;2;1.1;N;H")), ";;;;;;;4;2;1.1;N;H");
}

TEST_F(ProfileTable, LoadsEveryRecordInFileOrder) {
  WriteTable("3", {"A;B;40;20;2;1.5;X;4;2;1.1;N;H", "N;H", "Z;A2;B2;40;20;2;1.5;X;4;2;1.1;N;H"});
  ASSERT_EQ(LoadProfileTable(kTable, &table), 3);
  ASSERT_EQ(table.GetSize(), 3);
  ExpectRecord(Record(0), "A", "B", 40, 20, 2, 1.5, "X", 4, 2, 1.1, "N", "H");
  ExpectRecord(Record(1), "", "", 0, 0, 0, 0, "", 0, 0, 0, "N", "H");
  ExpectRecord(Record(2), "A2", "B2", 40, 20, 2, 1.5, "X", 4, 2, 1.1, "N", "H");
}

TEST_F(ProfileTable, NumberFieldsAreEvaluatedByTheHost) {
  WriteTable("1", {"M;T;2*20;(10+5)/3;abc;;X;1e1;-2;0.5;N;H"});
  ASSERT_EQ(LoadProfileTable(kTable, &table), 1);
  EXPECT_DOUBLE_EQ(Record(0).breite, 40);
  EXPECT_DOUBLE_EQ(Record(0).hoehe, 5);
  // Text the host cannot evaluate, and an empty field, leave the field at 0.
  EXPECT_DOUBLE_EQ(Record(0).wandstaerke, 0);
  EXPECT_DOUBLE_EQ(Record(0).gewichtProMeter, 0);
  EXPECT_DOUBLE_EQ(Record(0).ra, 10);
  EXPECT_DOUBLE_EQ(Record(0).ri, -2);
  EXPECT_TRUE(host().Called(53));
}

TEST_F(ProfileTable, MissingKeyReadsAsProfil) {
  WriteWorkFile("Profile.dat", "[Profile]\r\nAnz=3\r\n1=A;B;1;2;3;4;X;5;6;7;N;H\r\n3=C;D;1;2;3;4;X;5;6;7;N;H\r\n");
  ASSERT_EQ(LoadProfileTable(kTable, &table), 3);
  ASSERT_EQ(table.GetSize(), 3);
  EXPECT_STREQ(Record(0).matchcode, "A");
  ExpectRecord(Record(1), "", "", 0, 0, 0, 0, "", 0, 0, 0, "", "Profil");
  EXPECT_STREQ(Record(2).matchcode, "C");
}

TEST_F(ProfileTable, NoRecordsWithoutCount) {
  struct Case {
    const char* what;
    const char* bytes;  // null: no file at all
  } cases[] = {
      {"Anz 0", "[Profile]\r\nAnz=0\r\n1=A;B;1;2;3;4;X;5;6;7;N;H\r\n"},
      {"no Anz", "[Profile]\r\n1=A;B;1;2;3;4;X;5;6;7;N;H\r\n"},
      {"no file", nullptr},
  };
  for (const Case& c : cases) {
    if (c.bytes != nullptr) WriteWorkFile("Profile.dat", c.bytes);
    if (c.bytes == nullptr) std::filesystem::remove(work() / "Profile.dat");
    EXPECT_EQ(LoadProfileTable(kTable, &table), 0) << c.what;
    EXPECT_EQ(table.GetSize(), 0) << c.what;
  }
  // The readers that want a record even without a file count one.
  EXPECT_EQ(qv::ReadProfileCount(kTable, 1), 1);
  EXPECT_EQ(qv::ReadProfileRecordLine(kTable, 1), "Profil");
}

// A damaged count is read up to the largest table, and the cut is noted for the command to say.
TEST_F(ProfileTable, DamagedCountMakesNoMoreThanTheLargestTable) {
  WriteTable("2000000000", {"A;B;1;2;3;4;X;5;6;7;N;H"});
  EXPECT_EQ(qv::ReadProfileCount(kTable, 1), qv::kMaxProfileRecords);
  ASSERT_EQ(LoadProfileTable(kTable, &table), qv::kMaxProfileRecords);
  ASSERT_EQ(table.GetSize(), qv::kMaxProfileRecords);
  EXPECT_STREQ(Record(0).matchcode, "A");
  EXPECT_STREQ(Record(qv::kMaxProfileRecords - 1).hersteller, "Profil");
  EXPECT_EQ(qv::TakeCutOnReadingText(), "Die Datei \"C:\\QUORVIS\\Profile.dat\" wurde nur gek\xFCrzt gelesen:\n"
                                        "Die Zahl der Datens\xE4tze ist zu gro\xDF: 2000000000, erlaubt sind 100000.");
  qv::DeleteProfileTable(&table);
  WriteTable("-5", {"A;B;1;2;3;4;X;5;6;7;N;H"});
  EXPECT_EQ(LoadProfileTable(kTable, &table), -5);
  EXPECT_EQ(table.GetSize(), 0);
}

TEST_F(ProfileTable, LoaderFindsEachRecordAsASingleReadDoes) {
  // Read once for the whole table, the records are still found as key by key: the first of a repeated key,
  // quotes and blanks taken off, the text up to a NUL, keys of another section left alone.
  WriteWorkFile("Profile.dat", std::string("[Profile]\r\nAnz=4\r\n1 = \"A;B;1;2;3;4;X;5;6;7;N;H\" \r\n") +
                                   "1=second;B;1;2;3;4;X;5;6;7;N;H\r\n2=C;D;1;2;3;4;X;5;6;7;N;H" + std::string(1, '\0') +
                                   "rest\r\n[Other]\r\n3=E;F;1;2;3;4;X;5;6;7;N;H\r\n[profile]\r\n4=G\r\n");
  ASSERT_EQ(LoadProfileTable(kTable, &table), 4);
  for (int i = 0; i < 4; ++i) {
    CQuorProfilliste alone;
    qv::ParseProfileRecord(qv::ReadProfileRecordLine(kTable, i + 1), &alone);
    EXPECT_STREQ(Record(i).matchcode, alone.matchcode) << i;
    EXPECT_STREQ(Record(i).hersteller, alone.hersteller) << i;
  }
  EXPECT_STREQ(Record(0).matchcode, "A");
  EXPECT_STREQ(Record(1).hersteller, "H");
  EXPECT_STREQ(Record(2).hersteller, "Profil");
  EXPECT_STREQ(Record(3).hersteller, "Profil");
}

TEST_F(ProfileTable, TextsLongerThanTheirFieldsAreCut) {
  // Four texts of 52 characters: the line itself stays within the 254 characters that count.
  const std::string long52(52, 'M');
  const std::string typ12 = "ABCDEFGHIJKL";
  WriteTable("1", {long52 + ";" + typ12 + ";1;2;3;4;" + long52 + ";5;6;7;" + long52 + ";" + long52});
  ASSERT_EQ(LoadProfileTable(kTable, &table), 1);
  EXPECT_EQ(std::string(Record(0).matchcode), std::string(49, 'M'));
  EXPECT_EQ(std::string(Record(0).typ), "ABCDEFGHI");
  EXPECT_EQ(std::string(Record(0).artikelnummer), std::string(49, 'M'));
  EXPECT_EQ(std::string(Record(0).norm), std::string(49, 'M'));
  EXPECT_EQ(std::string(Record(0).hersteller), std::string(49, 'M'));
  // The numbers behind the long texts are still where they belong.
  EXPECT_DOUBLE_EQ(Record(0).breite, 1);
  EXPECT_DOUBLE_EQ(Record(0).preisProKg, 7);
  // Each cut is noted for the command, under the file as named.
  EXPECT_EQ(qv::TakeCutOnReadingText(),
            "Die Datei \"C:\\QUORVIS\\Profile.dat\" wurde nur gekürzt gelesen:\n"
            "Datensatz 1, Feld \"Matchcode\" ist zu lang: 52 Zeichen, erlaubt sind 49.\n"
            "Datensatz 1, Feld \"Typ\" ist zu lang: 12 Zeichen, erlaubt sind 9.\n"
            "Datensatz 1, Feld \"Artikelnummer\" ist zu lang: 52 Zeichen, erlaubt sind 49.\n"
            "Datensatz 1, Feld \"Norm\" ist zu lang: 52 Zeichen, erlaubt sind 49.\n"
            "Datensatz 1, Feld \"Hersteller\" ist zu lang: 52 Zeichen, erlaubt sind 49.");
}

TEST_F(ProfileTable, RecordLineCountsUpTo254Characters) {
  // 250 characters of Matchcode and the rest: the line is cut at 254 before it is split, so the rightmost fields
  // are the ones lost and everything moves to the right.
  const std::string line = std::string(240, 'M') + ";T;1;2;3;4;X;5;6;7;N;H";
  ASSERT_GT(line.size(), 254u);
  // A line of 254 characters counts whole.
  const std::string whole = std::string(232, 'M') + ";T;1;2;3;4;X;5;6;7;N;H";
  ASSERT_EQ(whole.size(), 254u);
  WriteTable("2", {line, whole});
  EXPECT_EQ(qv::ReadProfileRecordLine(kTable, 1), line.substr(0, 254));
  EXPECT_EQ(qv::ReadProfileRecordLine(kTable, 2), whole);
  ASSERT_EQ(LoadProfileTable(kTable, &table), 2);
  const qv::ProfileFieldTexts fields = qv::SplitProfileRecord(line.substr(0, 254));
  EXPECT_EQ(std::string(Record(0).hersteller), fields[qv::kHerstellerField]);
  EXPECT_STRNE(Record(0).hersteller, "H");
  EXPECT_STREQ(Record(1).hersteller, "H");
  // The cut line is noted once, though read twice; the Matchcode cut to its field is noted too.
  EXPECT_EQ(qv::TakeCutOnReadingText(),
            "Die Datei \"C:\\QUORVIS\\Profile.dat\" wurde nur gekürzt gelesen:\n"
            "Datensatz 1 ist zu lang: 262 Zeichen, erlaubt sind 254.\n"
            "Datensatz 2, Feld \"Matchcode\" ist zu lang: 232 Zeichen, erlaubt sind 49.");
}

TEST_F(ProfileTable, FileNameComesFromTheSettings) {
  EXPECT_EQ(qv::ProfileTableFileName(), "Stahlprofile1.dat");
  WritePrivateProfileStringA("Standards", "Stahlprofile1", ".\\Profile.dat", "C:\\QUORVIS\\Test.ini");
  EXPECT_EQ(qv::ProfileTableFileName(), ".\\Profile.dat");
  WriteTable("2", {"A;B;1;2;3;4;X;5;6;7;N;H", "B;B;1;2;3;4;X;5;6;7;N;H"});
  EXPECT_EQ(LoadProfileTable(qv::ProfileTableFileName().c_str(), &table), 2);
}

TEST_F(ProfileTable, ShippedTableHasSensibleRecords) {
  const std::string source = std::getenv("QV_SOURCE_DIR") != nullptr ? std::getenv("QV_SOURCE_DIR") : "";
  ASSERT_FALSE(source.empty());
  std::ifstream in(source + "/data/Stahlprofile1.dat", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  WriteWorkFile("Stahlprofile1.dat", bytes.str());

  const char* const file = "C:\\QUORVIS\\Stahlprofile1.dat";
  const int count = LoadProfileTable(file, &table);
  ASSERT_GT(count, 0);
  EXPECT_EQ(qv::TakeCutOnReadingText(), "") << "nothing cut";
  ASSERT_EQ(table.GetSize(), count);
  std::set<std::string> matchcodes;
  for (int i = 0; i < count; ++i) {
    const CQuorProfilliste& r = Record(i);
    SCOPED_TRACE(r.matchcode);
    // Every record written out in full: twelve fields, nothing the readers would cut.
    const std::string line = qv::ReadProfileRecordLine(file, i + 1);
    EXPECT_EQ(std::count(line.begin(), line.end(), ';'), qv::kProfileFieldCount - 1);
    EXPECT_LT(line.size(), static_cast<std::size_t>(qv::kProfileLineBytes - 1));
    // A part finds its record by matchcode, so two records of one matchcode would hide one of them.
    EXPECT_TRUE(matchcodes.insert(r.matchcode).second) << "matchcode twice";
    EXPECT_NE(r.matchcode[0], '\0');
    EXPECT_EQ(std::string(r.matchcode).rfind(std::string(r.typ) + " ", 0), 0u) << "Typ " << r.typ;
    EXPECT_GT(r.breite, 0);
    EXPECT_GT(r.hoehe, 0);
    EXPECT_GT(r.wandstaerke, 0);
    EXPECT_GT(r.gewichtProMeter, 0);
    // No weight above the solid bar of the same outline (weights are given to three decimals).
    EXPECT_LE(r.gewichtProMeter, r.breite * r.hoehe * 7.85e-3 + 0.0005);
    // Where the section is a plain formula, the weight is steel's 7.85 kg/dm3 times the area.
    const std::string typ = r.typ;
    const double t = r.wandstaerke;
    double area = 0;
    if (typ == "VKT" || typ == "RR") {
      area = 2 * t * (r.breite + r.hoehe - 2 * t) - (4 - std::numbers::pi) * (r.ra * r.ra - r.ri * r.ri);
    } else if (typ == "FL" || typ == "VK") {
      area = r.breite * r.hoehe;
    } else if (typ == "RO") {
      area = std::numbers::pi * (r.breite - t) * t;
    }
    if (area > 0) {
      EXPECT_NEAR(r.gewichtProMeter, area * 7.85e-3, 0.001 * r.gewichtProMeter);
    }
    // Sections stand as they are named: a tube "RR 100x50" and an "IPE 80" are that high, so that every
    // profile arrives upright through the picker.
    const std::string name = std::string(r.matchcode).substr(typ.size() + 1);
    if (typ == "RR" || typ == "VKT") {
      EXPECT_EQ(r.hoehe, std::atof(name.c_str())) << "height first in the name";
      EXPECT_EQ(r.breite, std::atof(name.substr(name.find('x') + 1).c_str()));
      EXPECT_GE(r.hoehe, r.breite);
    } else if (typ == "IPE") {
      EXPECT_EQ(r.hoehe, std::atof(name.c_str()));
    }
  }
}

}  // namespace
