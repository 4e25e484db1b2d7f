// Tolerance modifier symbols (116): a circled M, F, P or E sized after the dimension text, placed by the user as
// a group.
#include <cstring>
#include <string>

#include "drafting/dimvor/dimension_text.h"
#include "drafting/dimvor/dimvor_commands.h"
#include "drafting/dimvor/dimvor_dialogs.h"
#include "drafting/dimvor/dimvor_state.h"
#include "foundation/attribute_settings.h"
#include "hostapi/host_functions.h"

namespace dimvor {
namespace {

// The symbol's circle radius per dimension text height.
constexpr double kCircleFactor = 0.8;
constexpr int32_t kPlaceScaledByUser = 130;

// Builds the symbol of one command and hands it to the host.
class SymbolPlacer {
 public:
  explicit SymbolPlacer(const std::string& profilePath) {
    std::strncpy(profilePath_, profilePath.c_str(), sizeof profilePath_ - 1);
  }
  virtual ~SymbolPlacer() = default;

  void SetLetter(const char* letter) { std::strncpy(letter_, letter, sizeof letter_ - 1); }

  void Place() {
    // The host's current text settings, to put back whatever happens.
    TextData saved{};
    LayOutLetter(saved, "M");
    TextData symbol{};
    LayOutLetter(symbol, "M");
    ReadDimensionTextSettings();
    double* const symbolValues[] = {&symbol.angle1,    &symbol.angle2,    &symbol.measure16,
                                    &symbol.height,    &symbol.measure32, &symbol.lineSpacing};
    for (int i = 0; i < 6; ++i) *symbolValues[i] = values_[i];
    HostSetTextSettings(1, &symbol);
    std::strncpy(symbol.buffer, letter_, sizeof symbol.buffer - 1);
    symbol.text = symbol.buffer;
    HostLayoutText(kTypeTextLine, 1, &symbol);
    symbol.x = -0.5 * symbol.width;
    symbol.y = -0.5 * symbol.height;
    HostLayoutText(kTypeTextLine, 0, &symbol);
    CircleData circle{0.0, 0.0, kCircleFactor * values_[3]};
    HostShowPrompt("Symbol setzen");
    AttributeSet attributes{};
    ReadAttributeSet(&attributes, "Bemassung", profilePath_);
    MacroHeaderData name{"QuorBemassungssymbol.mac", 0, 0, nullptr};
    ElementEntry entries[2] = {{&attributes, &symbol, 0, kTypeTextLine}, {&attributes, &circle, 0, kTypeCircle}};
    PlacementBlock placement{};
    placement.scale = 1.0;
    placement.flags = kPlaceScaledByUser;
    HostInsertElementGroup(&name, entries, 2, &placement, 0, 0);
    HostFinishChanges();
    HostSetTextSettings(1, &saved);
  }

 private:
  static void LayOutLetter(TextData& text, const char* letter) {
    std::strncpy(text.buffer, letter, sizeof text.buffer - 1);
    text.text = text.buffer;
    HostLayoutText(kTypeTextLine, 1, &text);
  }

  // The first six values of the host's dimension settings (+24 the text height).
  void ReadDimensionTextSettings() {
    DimensionData dimension{};
    DimensionTextBuffer text{};
    text.bytes[0] = 'T';
    dimension.text = text.bytes;
    HostLayoutDimension(kTypeDimDiameter, 7, &dimension);
    const double read[] = {dimension.value0, dimension.textAngle, dimension.size16,
                           dimension.textHeight, dimension.size32, dimension.size40};
    std::memcpy(values_, read, sizeof values_);
  }

  char letter_[255] = {};
  char profilePath_[256] = {};
  double values_[6] = {};
};

}  // namespace

void ToleranceModifierSymbol() {
  static constexpr const char* kLetters[] = {"M", "F", "P", "E"};
  const int kind = ChooseToleranceModifier();
  if (kind < 1 || kind > 4) return;
  auto* placer = new SymbolPlacer(State().profilePath);
  placer->SetLetter(kLetters[kind - 1]);
  placer->Place();
  delete placer;
}

}  // namespace dimvor
