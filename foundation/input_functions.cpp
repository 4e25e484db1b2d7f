// Input helpers: drawing units, point picks, number fields evaluated by the host, combo boxes from text files.
#include "foundation/input_functions.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "hostapi/host_functions.h"
#include "platform/dialog/window_functions.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/text_file.h"

namespace {

// Mouse-button texts for a point input carry this mode; the host shows them while it waits for the point.
constexpr int16_t kPointInputMouseTexts = 116;
// The flag of a point input that asks for a single point, and for the second point of an axis.
constexpr int16_t kSinglePoint = 1;
constexpr int16_t kSecondPoint = 1;
// The rubber line is drawn as a temporary line in the host's mode for lines and centre lines.
constexpr int16_t kRubberLineMode = 3072;

void ClearPointInputTexts() {
  HostShowPrompt(" ");
  HostSetMouseTexts(" ", " ", kPointInputMouseTexts);
}

// The two points of a distance being measured: the first is fixed, the host writes the cursor into the second.
struct RubberBand {
  PointXY first;
  PointXY cursor;
};

int32_t DrawRubberLine(void* data) {
  auto* band = static_cast<RubberBand*>(data);
  LineData line{band->first.x, band->first.y, band->cursor.x, band->cursor.y};
  HostDrawPreview(kTypeLine, &line, kRubberLineMode, kTypeLine);
  return 0;
}

}  // namespace

double MillimetresPerUnit(int16_t unit) {
  // Computed, not written as literals, so that a foot and a yard come out as the host's own double values.
  constexpr double kInch = 25.4;
  switch (unit) {
    case kUnitInch: return kInch;
    case kUnitMillimetre: return 1.0;
    case kUnitFoot: return 12 * kInch;
    case kUnitCentimetre: return 10.0;
    case kUnitYard: return 3 * (12 * kInch);
    case kUnitMetre: return 1000.0;
    default: return 0.0;
  }
}

double DrawingUnitScaleOf(const DrawingSettings& settings) {
  const double millimetres = MillimetresPerUnit(settings.unit);
  if (millimetres == 0.0) return settings.scale;
  return settings.scale / millimetres;
}

double GetDrawingUnitScale() {
  DrawingSettings settings{};
  HostGetDrawingSettings(&settings);
  return DrawingUnitScaleOf(settings);
}

int16_t PickPoint(PointXY* out, int16_t flag, const char* prompt, const char* leftText, const char* rightText) {
  HostShowPrompt(prompt);
  HostSetMouseTexts(leftText, rightText, kPointInputMouseTexts);
  int32_t given = HostInputPoint(out, 0, flag);
  ClearPointInputTexts();
  return given != 0 ? 1 : 0;
}

double PickDistanceRubberBand(double currentValue, const char* prompt, const char* leftText1,
                              const char* rightText1, const char* leftText2, const char* rightText2) {
  RubberBand band{};
  HostShowPrompt(prompt);
  HostSetMouseTexts(leftText1, rightText1, kPointInputMouseTexts);
  bool given = static_cast<int16_t>(HostInputPoint(&band.first, 0, kSinglePoint)) != 0;
  if (given) {
    band.cursor = band.first;
    HostSetMouseTexts(leftText2, rightText2, kPointInputMouseTexts);
    given = static_cast<int16_t>(HostInputPointWithPreview(&band.cursor, kSecondPoint, &DrawRubberLine, &band)) != 0;
  }
  ClearPointInputTexts();
  if (!given) return currentValue;
  return std::hypot(band.cursor.x - band.first.x, band.cursor.y - band.first.y);
}

std::optional<double> ReformatDlgItemNumber(HWND window, int itemId, int decimals) {
  char text[kDlgItemNumberChars + 1];
  GetDlgItemTextA(window, itemId, text, sizeof text);
  // The host leaves the value as it is when it cannot evaluate the text: the text then stays.
  double value = std::numeric_limits<double>::quiet_NaN();
  HostEvaluateNumber(text, &value);
  if (!std::isfinite(value)) return std::nullopt;
  SetDlgItemTextA(window, itemId, qv::Printf("%.*f", decimals, value).c_str());
  return value;
}

int16_t FillComboFromFile(HWND window, int comboId, const char* path) {
  FILE* file = path != nullptr ? qv::OpenFile(path, "r") : nullptr;
  if (file == nullptr) {
    AfxMessageBox("Konnte Werkstoffdatei nicht \xF6" "ffnen\n", MB_OK);
    return 1;
  }
  // Lines of any length are taken whole.
  std::string line;
  bool lineOpen = false;
  auto addLine = [&] {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    SendDlgItemMessageA(window, comboId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    line.clear();
    lineOpen = false;
  };
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    if (c == '\n') {
      addLine();
    } else {
      line.push_back(static_cast<char>(c));
      lineOpen = true;
    }
  }
  if (lineOpen) addLine();
  std::fclose(file);
  return 0;
}
