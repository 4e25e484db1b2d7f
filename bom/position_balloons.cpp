// Placing position balloons: command 101 after its dialog, and the structure tree's balloon for one part.
#include "bom/position_balloons.h"

#include <cstring>
#include <memory>
#include <string>

#include "bom/balloon_geometry.h"
#include "bom/balloon_preview.h"
#include "bom/balloon_settings.h"
#include "bom/dialog_texts.h"
#include "foundation/info_block.h"
#include "hostapi/host_functions.h"
#include "hostapi/shared_buffer.h"

namespace {

// The host takes a scratch block of this size before a symbol placement; its content is not used.
constexpr std::size_t kScratchBlockBytes = 128;
// The information buffer of a pick or read of the part's group.
constexpr int16_t kPickInfoBytes = 0x7fff;

// The number of the part: the value of its "POS" entry (the literal name), empty when absent.
std::string PositionNumberOf(int32_t groupHandle) {
  auto info = std::make_unique<CQuorInfo>();
  info->ClearOemConversion();
  info->ReadFromElement(groupHandle);
  std::string number;
  info->GetValue("POS", number);
  return number;
}

// A text record holding the number, laid out with the host's current text settings.
void LayOutNumber(const std::string& number, TextData* record) {
  *record = TextData{};
  std::strncpy(record->buffer, number.c_str(), sizeof record->buffer - 1);
  record->text = record->buffer;
  HostLayoutText(1, 1, record);
}

}  // namespace

namespace qv::bom {

PointXY& LastBalloonReference() {
  static PointXY reference{0.0, 0.0};
  return reference;
}

void PlaceBalloons(int placementMode, int32_t partHandle) {
  char scratch[kScratchBlockBytes] = {};
  HostPassScratchBlock(scratch);
  const std::string prompt = HostLanguageText("117", "1", "Positionierung");
  HostShowPrompt(prompt.c_str());

  BalloonValues values;
  values.circleRadius = CircleRadius();
  values.referenceRadius = ReferenceRadius();
  values.circleChoice = CircleChoice();
  values.footCircle = FootCircle();

  // "zurück" in the OEM code page 850 (0x81 is "ü").
  const std::string back = HostLanguageText("117", "3", "zur\x81" "ck");
  const std::string referenceText = HostLanguageText("117", "2", "Bezugspunkt");
  const std::string centreText = HostLanguageText("117", "4", "Kreismitte");

  ElementRecord picked{};
  while (true) {
    std::string number;
    if (placementMode == 1) {
      number = PositionNumberOf(partHandle);
    } else {
      PointXY at{};
      picked = ElementRecord{};
      if (HostPickMacro(&at, &picked, GetSharedBuffer(), kPickInfoBytes) == 0) return;
      number = PositionNumberOf(picked.head.handle);
      if (number.empty()) continue;
    }

    PointXY& reference = LastBalloonReference();
    HostSetMouseTexts(referenceText.c_str(), back.c_str(), 0);
    HostInputPoint(&reference, 0, 1);  // a cancelled input leaves the reference as it was

    HostSetMouseTexts(centreText.c_str(), back.c_str(), 0);
    CircleData centre{reference.x, reference.y, values.circleRadius};
    BalloonPreview preview{{reference.x, reference.y, values.circleRadius}, &centre, values.circleChoice};
    if (HostInputPointWithPreview(reinterpret_cast<PointXY*>(&centre), 0, &DrawPositionssymbolPreview, &preview) ==
        0) {
      // Mode 1 labels its one part or nothing: a cancelled centre ends it.
      if (placementMode == 1) return;
      continue;
    }

    values.lineAttributes = BalloonAttributes(BalloonSet::Line);
    values.textAttributes = BalloonAttributes(BalloonSet::Text);
    values.reference = reference;
    values.centre = {centre.cx, centre.cy};
    reference = values.centre;
    HostShowPrompt(prompt.c_str());

    // The number at the balloon's text height; the host's text settings are restored after the insertion.
    values.textHeight = NumberTextHeight();
    TextData original{};
    LayOutNumber(number, &original);
    TextData number2{};
    LayOutNumber(number, &number2);
    const double previousHeight = number2.height;
    number2.height = values.textHeight;
    if (previousHeight != 0.0) {
      number2.measure16 *= values.textHeight / previousHeight;
      number2.measure32 *= values.textHeight / previousHeight;
    }
    HostSetTextSettings(1, &number2);
    HostLayoutText(1, 1, &number2);

    auto balloon = std::make_unique<BalloonElements>();
    BuildBalloon(values, number2, balloon.get());
    // The leader's two vertices go through the host's vertex append, then stand as computed.
    balloon->leader.vertexCount = 0;
    double straight = 0.0;
    HostAddPolylineVertex(&balloon->leader, &straight, balloon->vertices[0].x, balloon->vertices[0].y);
    HostAddPolylineVertex(&balloon->leader, &straight, balloon->vertices[1].x, balloon->vertices[1].y);
    BuildBalloon(values, number2, balloon.get());

    MacroHeaderData name{};
    name.name = kBalloonGroupName;
    if (placementMode == 1) {
      ElementRecord part{};
      HostReadElement(partHandle, &part, GetSharedBuffer(), kPickInfoBytes, nullptr);
      name.infoCount = part.As<MacroHeaderData>().infoCount;
      name.infoText = part.As<MacroHeaderData>().infoText;
    } else {
      name.infoCount = picked.As<MacroHeaderData>().infoCount;
      name.infoText = picked.As<MacroHeaderData>().infoText;
    }
    if (balloon->count > 0) {
      HostInsertElementGroup(&name, balloon->entries, balloon->count, &balloon->placement, 0, 0);
    }
    HostFinishChanges();
    HostSetTextSettings(1, &original);

    if (placementMode == 1) return;
  }
}

}  // namespace qv::bom
