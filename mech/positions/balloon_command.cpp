// Command 117: Kelvrin's position balloons, with the balloon geometry and keys shared with the parts list.
#include "mech/positions/balloon_command.h"

#include <cstring>
#include <memory>
#include <vector>

#include "bom/balloon_geometry.h"
#include "bom/balloon_preview.h"
#include "bom/balloon_settings.h"
#include "hostapi/host_functions.h"
#include "mech/positionssymbol_form.h"
#include "mech/positions/position_texts.h"
#include "mech/positions/work_files.h"

namespace kelvrin {
namespace {

// The host takes a scratch block of this size before the placement; its content is not used.
constexpr std::size_t kScratchBlockBytes = 128;

// The reference point: (0, 0) at first, then each input, then each balloon's centre.
PointXY& Reference() {
  static PointXY reference{0.0, 0.0};
  return reference;
}

}  // namespace

std::string BalloonNumberOf(const std::string& firstLine) {
  const std::size_t colon = firstLine.find(':');
  if (colon == std::string::npos) return std::string();
  if (colon == 0) return firstLine;
  std::string number = firstLine.substr(colon + 1);
  number.erase(0, number.find_first_not_of(' '));
  return number;
}

BalloonSettings ReadBalloonSettings() {
  BalloonSettings settings;
  settings.circleRadius = qv::bom::CircleRadius();
  settings.referenceRadius = qv::bom::ReferenceRadius();
  settings.circleChoice = qv::bom::CircleChoice();
  settings.footCircle = qv::bom::FootCircle();
  return settings;
}

bool PlacePartBalloon(const BalloonSettings& settings, const std::string& number, int16_t infoCount,
                      const char* infoText, const char* centreDefault) {
  // "zurück" in the OEM code page 850 (0x81 is "ü").
  const std::string back = PositionHostText("117", "3", "zur\x81" "ck");
  const std::string referenceText = PositionHostText("117", "2", "Bezugspunkt");
  const std::string centreText = PositionHostText("117", "4", centreDefault);
  qv::bom::BalloonValues values;
  values.circleRadius = settings.circleRadius;
  values.referenceRadius = settings.referenceRadius;
  values.circleChoice = settings.circleChoice;
  values.footCircle = settings.footCircle;

  PointXY& reference = Reference();
  HostSetMouseTexts(referenceText.c_str(), back.c_str(), 0);
  HostInputPoint(&reference, 0, 1);
  HostSetMouseTexts(centreText.c_str(), back.c_str(), 0);
  CircleData centre{reference.x, reference.y, values.circleRadius};
  BalloonPreview preview{{reference.x, reference.y, values.circleRadius}, &centre, values.circleChoice};
  if (HostInputPointWithPreview(reinterpret_cast<PointXY*>(&centre), 0, &DrawPositionssymbolPreview, &preview) == 0) {
    return false;
  }

  values.lineAttributes = qv::bom::BalloonAttributes(qv::bom::BalloonSet::Line);
  values.textAttributes = qv::bom::BalloonAttributes(qv::bom::BalloonSet::Text);
  values.reference = reference;
  values.centre = {centre.cx, centre.cy};
  reference = values.centre;
  HostShowPrompt(PositionHostText("117", "1", "Positionierung").c_str());

  // The number in the host's current text settings as they are.
  TextData laidOut{};
  std::strncpy(laidOut.buffer, number.c_str(), sizeof laidOut.buffer - 1);
  laidOut.text = laidOut.buffer;
  HostLayoutText(1, 1, &laidOut);
  values.textHeight = laidOut.height;

  auto balloon = std::make_unique<qv::bom::BalloonElements>();
  qv::bom::BuildBalloon(values, laidOut, balloon.get());
  // The leader's two vertices go through the host's vertex append, then stand as computed.
  balloon->leader.vertexCount = 0;
  double straight = 0.0;
  HostAddPolylineVertex(&balloon->leader, &straight, balloon->vertices[0].x, balloon->vertices[0].y);
  HostAddPolylineVertex(&balloon->leader, &straight, balloon->vertices[1].x, balloon->vertices[1].y);
  qv::bom::BuildBalloon(values, laidOut, balloon.get());

  MacroHeaderData name{};
  name.name = qv::bom::kBalloonGroupName;
  name.infoCount = infoCount;
  name.infoText = infoText;
  if (balloon->count > 0) {
    HostInsertElementGroup(&name, balloon->entries, balloon->count, &balloon->placement, 0, 0);
  }
  HostFinishChanges();
  return true;
}

int16_t RunBalloonCommand() {
  char scratch[kScratchBlockBytes] = {};
  HostPassScratchBlock(scratch);
  HostShowPrompt(PositionHostText("117", "1", "Positionierung").c_str());
  // The radii are read before the dialog, the circle choices after it (its radio buttons write "PosiKreis").
  BalloonSettings settings = ReadBalloonSettings();
  auto dialog = std::make_unique<CPositionssymbol>(nullptr);
  if (dialog->DoModal() == IDCANCEL) return 0;
  settings.circleChoice = qv::bom::CircleChoice();
  settings.footCircle = qv::bom::FootCircle();

  ElementRecord& picked = WalkRecord();
  char* info = WalkInfoBuffer();
  for (;;) {
    PointXY at{};
    if (HostPickMacro(&at, &picked, info, kWalkInfoBytes) == 0) return 0;
    const auto& header = picked.As<MacroHeaderData>();
    const std::vector<std::string> lines = InfoLines(header.infoText, header.infoCount, kWalkInfoBytes);
    if (lines.empty() || lines[0].find("POS") == std::string::npos) continue;
    // A cancelled centre input skips this part; the next pick follows.
    PlacePartBalloon(settings, BalloonNumberOf(lines[0]), header.infoCount, header.infoText);
  }
}

}  // namespace kelvrin
