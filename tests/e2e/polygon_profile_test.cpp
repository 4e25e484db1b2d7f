// Command 400 of Strevo.dll (the polygon profile) through the stand-in host with a scripted user: straight pieces
// along a loaded polyline, the bent part, a picked outline, the settings written, and what is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/user_script.h"
#include "testhost/test_host.h"
#include "tests/support/e2e_host.h"

namespace polygon_profile_test {
namespace {

constexpr const char* kSettings = "C:\\QUORVIS\\Strevo.ini";
// The open polyline (0, 0)-(1000, 0)-(1000, 600) of a drawing file.
constexpr const char* kCornerDrawing =
    "quorvis-drawing 1\nelements\npolyline #1 a=1,0,1,1,0,0 closed=0\n  v 0 0 0\n  v 0 1000 0\n  v 0 1000 600\n";

// One "Profil" group: its lines, polylines and information.
struct Piece {
  std::vector<LineData> lines;
  std::vector<std::vector<PolylineVertex>> polylines;
  std::map<std::string, std::string> info;
};

// The radius of the arc that ends at vertex i of a path, from the chord and the rise.
double RadiusAt(const std::vector<PolylineVertex>& path, std::size_t i) {
  const double chord = std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
  const double rise = std::fabs(path[i].segment);
  return (chord * chord / 4 + rise * rise) / (2 * rise);
}

class PolygonProfile : public qv::test::E2eHostTest {
 protected:
  PolygonProfile() { qv::ClearMessageBoxes(); }

  // Drawings are loaded as the host keeps them, with the file's handles ("PrtLoad" would give new ones).
  void LoadCorner() {
    WriteWorkFile("corner.qvd", kCornerDrawing);
    ASSERT_TRUE(host().Load("C:\\QUORVIS\\corner.qvd"));
  }

  void Run(const std::string& steps) {
    Script(("{\"steps\": [" + steps + "]}").c_str());
    host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 400");
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << "a step was not taken";
  }

  std::vector<Piece> Pieces(int* looseElements) {
    std::vector<Piece> pieces;
    std::map<int32_t, std::size_t> byHeader;
    *looseElements = 0;
    host().drawing().ForEach([&](const qv::Element& e) {
      if (e.type == kTypeGroupHeader && e.text == "Profil") {
        byHeader[e.handle] = pieces.size();
        Piece piece;
        for (const std::string& entry : e.info) {
          const std::size_t colon = entry.find(':');
          piece.info[entry.substr(0, colon)] = entry.substr(colon + 1);
        }
        pieces.push_back(piece);
        return;
      }
      if (e.type == kTypeGroupEnd) return;
      auto found = byHeader.find(e.parent);
      if (found == byHeader.end()) {
        ++*looseElements;
        return;
      }
      if (e.type == kTypeLine) pieces[found->second].lines.push_back(e.As<LineData>());
      if (e.type == kTypePolyline) pieces[found->second].polylines.push_back(e.vertices);
    });
    return pieces;
  }
};

TEST_F(PolygonProfile, StraightPiecesAlongALoadedPolyline) {
  LoadCorner();
  Run(R"({"dialog": 4022, "actions": [{"expect": 4058, "checked": true}, {"expect": 4017, "text": "40"},
                                      {"click": 4024}]}, {"pick": {"handle": 1}})");
  int loose = 0;
  const std::vector<Piece> pieces = Pieces(&loose);
  EXPECT_EQ(loose, 0) << "the polyline is gone";
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].info.at("Laenge"), "1040.00");
  EXPECT_EQ(pieces[0].info.at("GehrWinkel1"), "0.00");
  EXPECT_EQ(pieces[0].info.at("GehrWinkel2"), "45.00");
  EXPECT_EQ(pieces[1].info.at("Laenge"), "640.00");
  EXPECT_EQ(pieces[1].info.at("GehrWinkel1"), "45.00");
  EXPECT_EQ(pieces[1].info.at("GehrWinkel2"), "0.00");
  // VKT 40x40x4.0 weighs 4.198 kg/m.
  EXPECT_EQ(pieces[0].info.at("Gewicht"), "4.366");
  EXPECT_EQ(pieces[1].info.at("Gewicht"), "2.687");
  EXPECT_EQ(pieces[0].info.at("Bezeichnung"), "VKT 40x40x4.0");
  EXPECT_EQ(pieces[0].info.at("Artikelnr"), "VKT-040-040-40");
  EXPECT_EQ(pieces[0].info.at("Norm"), "EN 10219");
  // The band between the path and its offset 40 to the right, closed at the mitre.
  const LineData expected[2][4] = {
      {{0, 0, 1000, 0}, {1000, 0, 1040, -40}, {0, -40, 1040, -40}, {0, -40, 0, 0}},
      {{1000, 0, 1000, 600}, {1000, 600, 1040, 600}, {1040, -40, 1040, 600}, {1040, -40, 1000, 0}}};
  for (int p = 0; p < 2; ++p) {
    ASSERT_EQ(pieces[p].lines.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(pieces[p].lines[i].x1, expected[p][i].x1, 1e-9) << p << " " << i;
      EXPECT_NEAR(pieces[p].lines[i].y1, expected[p][i].y1, 1e-9) << p << " " << i;
      EXPECT_NEAR(pieces[p].lines[i].x2, expected[p][i].x2, 1e-9) << p << " " << i;
      EXPECT_NEAR(pieces[p].lines[i].y2, expected[p][i].y2, 1e-9) << p << " " << i;
    }
  }
  EXPECT_TRUE(host().Called(29, "handle=1"));
  EXPECT_EQ(host().Commands().back(), "RegenAll");
  // The settings in the order they are written.
  EXPECT_EQ(qv::ProfileKeys(kSettings, "Polygon-Profil"),
            (std::vector<std::string>{"Profiltyp", "Profil-Hoehe", "Profil-Breite", "Ausrichtung", "Biegeteil",
                                      "Biegeradius", "ProfilVersatz"}));
  EXPECT_EQ(qv::ReadProfileString(kSettings, "Polygon-Profil", "Profil-Hoehe", ""), "40.000000");
}

TEST_F(PolygonProfile, BentPartAlongTheSamePolyline) {
  LoadCorner();
  Run(R"({"dialog": 4022, "actions": [{"click": 4015}, {"set": 4008, "text": "10"}, {"click": 4024}]},
         {"pick": {"handle": 1}})");
  int loose = 0;
  const std::vector<Piece> pieces = Pieces(&loose);
  EXPECT_EQ(loose, 0);
  ASSERT_EQ(pieces.size(), 1u);
  const Piece& bent = pieces[0];
  EXPECT_EQ(bent.info.at("Laenge"), "1627.12");  // the centre line: 990 + 15 pi + 590
  EXPECT_EQ(bent.info.at("GehrWinkel1"), "90");
  EXPECT_EQ(bent.info.at("GehrWinkel2"), "90");
  ASSERT_EQ(bent.polylines.size(), 2u);
  const auto& inner = bent.polylines[0];  // the other edge E, along the path
  const auto& outer = bent.polylines[1];  // the filleted offset F
  ASSERT_EQ(inner.size(), 4u);
  ASSERT_EQ(outer.size(), 4u);
  EXPECT_NEAR(RadiusAt(inner, 2), 10, 1e-9);
  EXPECT_NEAR(RadiusAt(outer, 2), 50, 1e-9);
  EXPECT_LT(outer[2].segment, 0) << "a left turn bulges to the right";
  ASSERT_EQ(bent.lines.size(), 2u);
  const LineData ends[2] = {{1000, 600, 1040, 600}, {0, 0, 0, -40}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(bent.lines[i].x1, ends[i].x1, 1e-9) << i;
    EXPECT_NEAR(bent.lines[i].y1, ends[i].y1, 1e-9) << i;
    EXPECT_NEAR(bent.lines[i].x2, ends[i].x2, 1e-9) << i;
    EXPECT_NEAR(bent.lines[i].y2, ends[i].y2, 1e-9) << i;
  }
}

// A bent part's radius is an entry of its list (as the file gives it: "kein Radius" bends sharp) or a number typed
// whole: "50,5" never bends with 50, nor "abc" or "" with sharp corners. A refused radius keeps the dialog open with
// the text as typed; nothing is picked, drawn or stored.
TEST_F(PolygonProfile, TypedBendingRadiusIsTakenWholeOrRefused) {
  LoadCorner();
  for (const char* text : {"50,5", "10 mm", "", "abc", "1e400"}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    qv::ClearMessageBoxes();
    Run(std::string(R"({"dialog": 4022, "actions": [{"click": 4015}, {"set": 4008, "text": ")") + text +
        R"("}, {"click": 4024}, {"message": "ok"}, {"expect": 4008, "text": ")" + text +
        R"("}, {"cancel": true}]})");
    ASSERT_EQ(qv::MessageBoxes().size(), 1u);
    EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter a number.");
    EXPECT_FALSE(host().Called(47)) << "nothing drawn";
    EXPECT_EQ(qv::ReadProfileString(kSettings, "Polygon-Profil", "Biegeradius", ""), "10") << "nothing stored";
  }
  qv::ClearMessageBoxes();
  Run(R"({"dialog": 4022, "actions": [{"click": 4015}, {"set": 4008, "text": " 12.5 "}, {"click": 4024}]},
         {"pick": {"handle": 1}})");
  EXPECT_TRUE(qv::MessageBoxes().empty());
  int loose = 0;
  const std::vector<Piece> pieces = Pieces(&loose);
  ASSERT_EQ(pieces.size(), 1u);
  ASSERT_EQ(pieces[0].polylines.size(), 2u);
  EXPECT_NEAR(RadiusAt(pieces[0].polylines[0], 2), 12.5, 1e-9);
  // An entry of the list stands as the file gives it, though it is no number.
  LoadCorner();
  Run(R"({"dialog": 4022, "actions": [{"check": 4015, "value": true}, {"choose": 4008, "entry": "kein Radius"},
                                      {"click": 4024}]},
         {"pick": {"handle": 1}})");
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_EQ(qv::ReadProfileString(kSettings, "Polygon-Profil", "Biegeradius", ""), "kein Radius");
}

TEST_F(PolygonProfile, ClosedOutlineBentToTheLeft) {
  // A square picked counter-clockwise, its first vertex repeated: "links" offsets it 40 to the inside, and the band
  // lies between that offset and the outline.
  Run(R"({"dialog": 4022, "actions": [{"click": 4059}, {"click": 4015}, {"set": 4008, "text": "10"},
                                      {"click": 4025}]},
         {"contour": [[0, 0, 0], [0, 500, 0], [0, 500, 500], [0, 0, 500], [0, 0, 0]]})");
  int loose = 0;
  const std::vector<Piece> pieces = Pieces(&loose);
  EXPECT_EQ(loose, 0) << "the temporary polyline is gone";
  ASSERT_EQ(pieces.size(), 1u);
  ASSERT_EQ(pieces[0].polylines.size(), 2u);
  const auto& f = pieces[0].polylines[1];
  ASSERT_EQ(f.size(), 9u);  // four corners of two tangent points, and the first again
  for (std::size_t i : {2u, 4u, 6u, 8u}) EXPECT_EQ(f[i].segment, 0) << i;
  for (std::size_t i : {1u, 3u, 5u, 7u}) EXPECT_NEAR(RadiusAt(f, i), 10, 1e-9) << "left turns, inner radius " << i;
  EXPECT_NEAR(RadiusAt(pieces[0].polylines[0], 1), 50, 1e-9);
  EXPECT_EQ(pieces[0].lines.size(), 1u) << "one joining line where the path starts";
  EXPECT_EQ(pieces[0].info.at("GehrWinkel1"), "90");
}

TEST_F(PolygonProfile, TwoVertexPolylineIsOneStraightPieceEvenWhenBent) {
  WriteWorkFile("line.qvd", "quorvis-drawing 1\nelements\npolyline #1 a=1,0,1,1,0,0 closed=0\n  v 0 0 0\n"
                            "  v 0 0 500\n");
  ASSERT_TRUE(host().Load("C:\\QUORVIS\\line.qvd"));
  Run(R"({"dialog": 4022, "actions": [{"click": 4015}, {"click": 4024}]}, {"pick": {"handle": 1}})");
  int loose = 0;
  const std::vector<Piece> pieces = Pieces(&loose);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].lines.size(), 4u);
  EXPECT_EQ(pieces[0].info.at("Laenge"), "500.00");
  EXPECT_EQ(pieces[0].info.at("GehrWinkel1"), "0.00");
}

TEST_F(PolygonProfile, UnknownProfileHasNoPartsDataEvenAfterAKnownOne) {
  LoadCorner();
  Run(R"({"dialog": 4022, "actions": [{"click": 4024}]}, {"pick": {"handle": 1}})");
  ASSERT_TRUE(host().Load("C:\\QUORVIS\\corner.qvd"));
  Run(R"({"dialog": 4022, "actions": [{"set": 4007, "text": "Sonderprofil"}, {"click": 4024}]},
         {"pick": {"handle": 1}})");
  int loose = 0;
  const std::vector<Piece> pieces = Pieces(&loose);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].info.at("Bezeichnung"), "Sonderprofil");
  for (const char* empty : {"Artikelnr", "Norm", "Hersteller"}) EXPECT_EQ(pieces[0].info.at(empty), "") << empty;
  EXPECT_EQ(pieces[0].info.at("Gewicht"), "0.000");
  EXPECT_EQ(pieces[0].info.at("Preis"), "0.00");
}

// Each piece names its type in the entry "Bezeichnung", which holds 255 characters with its name: a type of 244
// characters and more is refused with the framework's focus on the field before anything is drawn or stored; up to
// 243 every piece carries it whole.
TEST_F(PolygonProfile, ATypeTooLongForItsEntryIsRefusedBeforeAnythingIsDrawn) {
  for (const std::size_t length : {242u, 243u, 244u, 254u}) {
    SCOPED_TRACE(length);
    const std::string type(length, 'T');
    LoadCorner();
    const std::string settings = ReadWorkFile("Strevo.ini");
    qv::ClearMessageBoxes();
    host().ClearCalls();
    if (length <= 243) {
      Run(R"({"dialog": 4022, "actions": [{"set": 4007, "text": ")" + type + R"("}, {"click": 4024}]},
             {"pick": {"handle": 1}})");
      EXPECT_TRUE(qv::MessageBoxes().empty());
      int loose = 0;
      const std::vector<Piece> pieces = Pieces(&loose);
      ASSERT_EQ(pieces.size(), 2u);
      for (const Piece& piece : pieces) EXPECT_EQ(piece.info.at("Bezeichnung"), type);
      EXPECT_EQ(qv::ReadProfileString(kSettings, "Polygon-Profil", "Profiltyp", ""), type);
      continue;
    }
    Run(R"({"dialog": 4022, "actions": [{"set": 4007, "text": ")" + type + R"("}, {"click": 4024},
                                        {"message": "ok"}, {"cancel": true}]})");
    ASSERT_EQ(qv::MessageBoxes().size(), 1u);
    EXPECT_EQ(qv::MessageBoxes()[0].text,
              "Das Feld \"Profil\" ist zu lang: " + std::to_string(length) + " Zeichen, erlaubt sind 243.");
    EXPECT_FALSE(host().Called(47)) << "nothing drawn";
    EXPECT_EQ(host().drawing().Size(), 1u) << "the polyline stays";
    EXPECT_EQ(ReadWorkFile("Strevo.ini"), settings) << "nothing stored";
  }
}

TEST_F(PolygonProfile, TextsOutsideAsciiReachTheProfilesInformationInTheDrawingsCodePage) {
  // The profile is typed in ANSI and its standard comes from the ANSI profile table; the pieces' information in
  // the drawing is OEM ("€" as the conversion gives it) on every piece, and the text form shows it in UTF-8.
  const std::string ansi = "\xE4\xF6\xFC\xDF\xC4\xD6\xDC\x80";
  const std::string typed = "\\u00e4\\u00f6\\u00fc\\u00df\\u00c4\\u00d6\\u00dc\\u20ac";
  struct Case {
    const char* entry;
    std::string profile;  // as the script types it
    std::string value;    // the entry's value in ANSI
  } cases[] = {{"Bezeichnung", "Sonder " + typed, "Sonder " + ansi},
               {"Norm", "VKT 40x40x4.0", "EN 10219 " + ansi}};
  const std::string row = "7=VKT 40x40x4.0;VKT;40;40;4;4.198;VKT-040-040-40;8;4;0;EN 10219;";
  std::string table = ReadWorkFile("Stahlprofile1.dat");
  ASSERT_NE(table.find(row), std::string::npos);
  table.replace(table.find(row), row.size(),
                "7=VKT 40x40x4.0;VKT;40;40;4;4.198;VKT-040-040-40;8;4;0;EN 10219 " + ansi + ";");
  WriteWorkFile("Stahlprofile1.dat", table);
  for (const Case& c : cases) {
    LoadCorner();
    Run(R"({"dialog": 4022, "actions": [{"set": 4007, "text": ")" + c.profile + R"("}, {"click": 4024}]},
           {"pick": {"handle": 1}})");
    const std::string entry = "\"" + std::string(c.entry) + ":" + qv::OemToUtf8(qv::AnsiToOem(c.value)) + "\"";
    const std::string dump = host().Dump(false);
    const std::size_t first = dump.find(entry);
    ASSERT_NE(first, std::string::npos) << c.entry << "\n" << dump;
    EXPECT_NE(dump.find(entry, first + 1), std::string::npos) << "the second piece keeps it\n" << dump;
  }
}

TEST_F(PolygonProfile, ElementThatIsNoPolylineIsRefused) {
  WriteWorkFile("line.qvd", "quorvis-drawing 1\nelements\nline #1 a=1,0,1,1,0,0 x1=0 y1=0 x2=100 y2=0\n");
  ASSERT_TRUE(host().Load("C:\\QUORVIS\\line.qvd"));
  Run(R"({"dialog": 4022, "actions": [{"click": 4024}]}, {"pick": {"handle": 1}}, {"message": "ok"})");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Das gewählte Element ist kein Polygonzug.");
  EXPECT_EQ(host().drawing().Size(), 1u) << "the line stays, nothing is drawn";
}

TEST_F(PolygonProfile, NothingSelectedDrawsNothingButKeepsTheSettings) {
  LoadCorner();
  Run(R"({"dialog": 4022, "actions": [{"set": 4017, "text": "60"}, {"click": 4024}]})");
  EXPECT_EQ(host().drawing().Size(), 1u);
  EXPECT_EQ(qv::ReadProfileString(kSettings, "Polygon-Profil", "Profil-Hoehe", ""), "60.000000");
}

TEST_F(PolygonProfile, CancelWritesNothing) {
  const std::string before = ReadWorkFile("Strevo.ini");
  LoadCorner();
  Run(R"({"dialog": 4022, "actions": [{"set": 4017, "text": "60"}, {"cancel": true}]})");
  EXPECT_EQ(ReadWorkFile("Strevo.ini"), before);
  EXPECT_EQ(host().drawing().Size(), 1u);
}

// A drawing with one open polyline of the given vertices, as handle 1.
std::string PolylineDrawing(const std::vector<std::pair<double, double>>& points) {
  std::string text = "quorvis-drawing 1\nelements\npolyline #1 a=1,0,1,1,0,0 closed=0\n";
  for (const auto& [x, y] : points) text += "  v 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
  return text;
}

TEST_F(PolygonProfile, PathOfMoreThan500VerticesIsRefused) {
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < 501; ++i) points.emplace_back(i * 10.0, 0.0);
  WriteWorkFile("long.qvd", PolylineDrawing(points));
  ASSERT_TRUE(host().Load("C:\\QUORVIS\\long.qvd"));
  Run(R"({"dialog": 4022, "actions": [{"click": 4024}]}, {"pick": {"handle": 1}}, {"message": "ok"})");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Der Polygonzug hat mehr als 500 Punkte.");
  EXPECT_EQ(host().drawing().Size(), 1u) << "the polyline stays, nothing is drawn";
}

TEST_F(PolygonProfile, BentPartWithMoreCornersThanItsPathHoldsIsRefused) {
  // 260 vertices of a zigzag: 258 corners of two tangent points each do not fit 500 vertices.
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < 260; ++i) points.emplace_back(i * 100.0, i % 2 == 0 ? 0.0 : 100.0);
  WriteWorkFile("zigzag.qvd", PolylineDrawing(points));
  ASSERT_TRUE(host().Load("C:\\QUORVIS\\zigzag.qvd"));
  Run(R"({"dialog": 4022, "actions": [{"click": 4015}, {"set": 4008, "text": "1"}, {"click": 4024}]},
         {"pick": {"handle": 1}}, {"message": "ok"})");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Das Biegeteil hat zu viele Ecken (höchstens 500 Punkte).");
  EXPECT_EQ(host().drawing().Size(), 1u);
}

// A path whose profile leaves the drawing's numbers, or one without a length to offset, is refused with a message
// before anything is drawn or deleted: the polyline stays, and no "Profil" group holds "inf" or "nan".
TEST_F(PolygonProfile, AProfileThatCannotBeComputedIsRefusedAndThePolylineStays) {
  constexpr const char* kOutOfRange = "Das Profil überschreitet den Zahlenbereich der Zeichnung und wird nicht gezeichnet.";
  constexpr const char* kNoLength = "Der Pfad hat keine Länge und lässt sich nicht versetzen.";
  const std::vector<std::pair<double, double>> huge = {{0, 0}, {1e200, 0}, {1e200, 1e200}};
  const std::vector<std::pair<double, double>> onePlace = {{5, 5}, {5, 5}, {5, 5}};
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> points;
    const char* dialog;
    const char* said;
  } cases[] = {
      {"straight", huge, R"({"click": 4024})", kOutOfRange},
      {"bent", huge, R"({"click": 4015}, {"set": 4008, "text": "10"}, {"click": 4024})", kOutOfRange},
      {"three equal points", onePlace, R"({"click": 4024})", kNoLength},
      {"three equal points, bent", onePlace, R"({"click": 4015}, {"click": 4024})", kNoLength},
  };
  for (const Case& c : cases) {
    qv::ClearMessageBoxes();
    WriteWorkFile("odd.qvd", PolylineDrawing(c.points));
    ASSERT_TRUE(host().Load("C:\\QUORVIS\\odd.qvd")) << c.name;
    Run(std::string(R"({"dialog": 4022, "actions": [)") + c.dialog +
        R"(]}, {"pick": {"handle": 1}}, {"message": "ok"})");
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.name;
    EXPECT_EQ(qv::MessageBoxes()[0].text, c.said) << c.name;
    EXPECT_EQ(host().drawing().Size(), 1u) << c.name << ": the polyline stays, nothing is drawn\n" << host().Dump();
    EXPECT_NE(host().drawing().Find(1), nullptr) << c.name;
  }
  // A picked outline of the same kind: its temporary polyline goes again, and nothing else is drawn.
  for (const char* contour : {"[[0, 0, 0], [0, 1e200, 0], [0, 1e200, 1e200]]", "[[0, 5, 5], [0, 5, 5], [0, 5, 5]]"}) {
    qv::ClearMessageBoxes();
    host().Execute("PrtNew");
    Run(std::string(R"({"dialog": 4022, "actions": [{"click": 4025}]}, {"contour": )") + contour +
        R"(}, {"message": "ok"})");
    EXPECT_EQ(qv::MessageBoxes().size(), 1u) << contour;
    EXPECT_EQ(host().drawing().Size(), 0u) << contour << "\n" << host().Dump();
  }
}

}  // namespace
}  // namespace polygon_profile_test
