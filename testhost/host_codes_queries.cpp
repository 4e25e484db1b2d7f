// Host codes that answer questions about the drawing: settings, dimension layout and texts, expressions, file
// information, and the geometry of lengths, extents, intersections and offsets.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "hostapi/host_codes.h"
#include "platform/number_text.h"
#include "testhost/element_extent.h"
#include "testhost/element_records.h"
#include "testhost/element_types.h"
#include "testhost/expression.h"
#include "testhost/host_codes.h"
#include "testhost/host_geometry.h"
#include "testhost/quoted_text.h"

namespace qv {
namespace {

// The point part the host hands out for new points: style number and size (its spare and last byte 0).
constexpr int16_t kPointStyle = 1;
constexpr double kPointSize = 1.0;

// Layout mode of a dimension whose points and text are set.
constexpr int16_t kDimensionLayoutFromPoints = 7;
// Layout mode that fills a zeroed record with the host's defaults.
constexpr int16_t kDimensionDefaults = 1;
// The host's dimension settings: character width (+16), text height (+24) and character spacing (+32) of a
// dimension's text, the sizes its text settings start with too.
constexpr double kDimensionSettingSize16 = 2.5;
constexpr double kDimensionSettingTextHeight = 3.5;
constexpr double kDimensionSettingSize32 = 0.5;

// "%.2f" without trailing zeros and point: 100, 12.5, 0.33.
std::string DimensionValueText(double value) {
  std::string out = qv::Printf("%.2f", value);
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  if (out == "-0") out = "0";
  return out;
}

// Mode 7 places the text centred on the dimension line: the run vector is the text's width along the line
// (n characters of +16 with n - 1 spacings of +32; the record's own text, else the value as code 18 writes it),
// the rise vector its height (+24) across the line, to the left of the line's direction.
void PlaceDimensionText(DimensionData& d) {
  std::string text = BoundedText(d.text);
  if (text.empty()) text = DimensionValueText(d.value);
  const auto n = static_cast<double>(text.size());
  const double width = n * d.size16 + (n - 1) * d.size32;
  double ux = d.lineX2 - d.lineX1, uy = d.lineY2 - d.lineY1;
  const double length = std::hypot(ux, uy);
  if (length > 0) {
    ux /= length;
    uy /= length;
  } else {
    ux = 1;
    uy = 0;
  }
  d.runX = width * ux;
  d.runY = width * uy;
  d.riseX = -d.textHeight * uy;
  d.riseY = d.textHeight * ux;
  d.textX = (d.lineX1 + d.lineX2) / 2 - d.runX / 2;
  d.textY = (d.lineY1 + d.lineY2) / 2 - d.runY / 2;
}

double MeasuredValue(int16_t type, const DimensionData& d) {
  switch (type) {
    case kTypeDimHorizontal:
      return std::fabs(d.x2 - d.x1);
    case kTypeDimVertical:
      return std::fabs(d.y2 - d.y1);
    default:
      return std::hypot(d.x2 - d.x1, d.y2 - d.y1);
  }
}

}  // namespace

int32_t HostCodes::FinishChanges(TestHost& host, ArgReader&) {
  Record(host, kCodeFinishChanges, "");
  return 0;
}

int32_t HostCodes::BeforeNewDrawing(TestHost& host, ArgReader&) {
  Record(host, kCodeBeforeNewDrawing, "");
  return 0;
}

int32_t HostCodes::CancelCommand(TestHost& host, ArgReader&) {
  Record(host, kCodeCancelCommand, "");
  return 0;
}

int32_t HostCodes::LayoutDimension(TestHost& host, ArgReader& args) {
  const int16_t type = args.I16();
  const int16_t mode = args.I16();
  auto* d = args.Ptr<DimensionData>();
  Record(host, kCodeLayoutDimension, "type=" + std::to_string(type) + " mode=" + std::to_string(mode));
  if (d == nullptr) return 0;
  // Mode 1 gives a zeroed record the host's defaults, and laying a dimension out from its points (mode 7) gives
  // it the text sizes of the host's dimension settings where the record has none; recomputing it (mode 2) keeps
  // the sizes the library set.
  if (mode == kDimensionDefaults || mode == kDimensionLayoutFromPoints) {
    if (d->size16 == 0) d->size16 = kDimensionSettingSize16;
    if (d->textHeight == 0) d->textHeight = kDimensionSettingTextHeight;
    if (d->size32 == 0) d->size32 = kDimensionSettingSize32;
  }
  if (mode == kDimensionDefaults) return 0;
  // The other modes complete a record whose points and text are set: a missing dimension line runs through the
  // measured points, a missing value is measured; points and text stay as given.
  if (d->lineX1 == 0 && d->lineY1 == 0 && d->lineX2 == 0 && d->lineY2 == 0) {
    d->lineX1 = d->x1;
    d->lineY1 = d->y1;
    d->lineX2 = d->x2;
    d->lineY2 = d->y2;
  }
  if (d->value == 0) d->value = MeasuredValue(type, *d);
  if (mode == kDimensionLayoutFromPoints) PlaceDimensionText(*d);
  return 0;
}

int32_t HostCodes::FormatDimensionValue(TestHost& host, ArgReader& args) {
  const double value = args.F64();
  char* text = args.Ptr<char>();
  char* upper = args.Ptr<char>();
  char* lower = args.Ptr<char>();
  // The buffer holds the dimension's own prefix on entry; the number follows it, then the upper and the lower fit
  // text as the second and third string of the buffer (an empty one: no fit). All three fit its 255 bytes.
  const std::string prefix = BoundedText(text);
  std::string composed = prefix + DimensionValueText(value);
  const std::string upperFit = BoundedText(upper);
  const std::string lowerFit = BoundedText(lower);
  Record(host, kCodeFormatDimensionValue,
         "value=" + FormatNumber(value) + " text=" + composed +
             (upperFit.empty() && lowerFit.empty() ? std::string() : " fits=" + upperFit + "/" + lowerFit));
  if (text == nullptr) return 0;
  std::string strings = composed + '\0' + upperFit + '\0' + lowerFit;
  strings.resize(std::min(strings.size(), kMaxTextChars - 1));
  std::memcpy(text, strings.data(), strings.size());
  text[strings.size()] = '\0';
  return 0;
}

int32_t HostCodes::ComputePolylineLength(TestHost& host, ArgReader& args) {
  args.I16();
  const int16_t count = args.I16();
  const PolylineVertex* vertices = args.Ptr<const PolylineVertex>();
  double* out = args.Ptr<double>();
  const double length = vertices != nullptr ? PolylineLength(vertices, count) : 0.0;
  Record(host, kCodeComputePolylineLength, "count=" + std::to_string(count) + " length=" + FormatNumber(length));
  if (out != nullptr) *out = length;
  return 0;
}

int32_t HostCodes::GetDrawingSettings(TestHost& host, ArgReader& args) {
  auto* settings = args.Ptr<DrawingSettings>();
  Record(host, kCodeGetDrawingSettings, "");
  if (settings != nullptr) {
    settings->scale = host.drawing().scale;
    settings->unit = host.drawing().unit;
  }
  return 0;
}

int32_t HostCodes::IntersectElements(TestHost& host, ArgReader& args) {
  const ElementRecord* first = args.Ptr<const ElementRecord>();
  const ElementRecord* second = args.Ptr<const ElementRecord>();
  args.I32();
  auto* out = args.Ptr<PointXYZ>();
  if (first == nullptr || second == nullptr) {
    Record(host, kCodeIntersectElements, "record=null");
    return 0;
  }
  const std::vector<Point2> points =
      qv::IntersectElements(first->head.type, first->data, second->head.type, second->data);
  Record(host, kCodeIntersectElements,
         "types=" + std::to_string(first->head.type) + "," + std::to_string(second->head.type) +
             " points=" + std::to_string(points.size()));
  for (std::size_t i = 0; out != nullptr && i < points.size(); ++i) out[i] = {points[i].x, points[i].y, 0.0};
  return static_cast<int32_t>(points.size());
}

int32_t HostCodes::GetDrawingFileName(TestHost& host, ArgReader& args) {
  char* out = args.Ptr<char>();
  Record(host, kCodeGetDrawingFileName, "");
  if (out != nullptr) {
    const std::string& name = host.drawing().fileName;
    const std::size_t n = std::min(name.size(), kMaxTextChars - 1);
    std::memcpy(out, name.c_str(), n);
    out[n] = '\0';
  }
  return 0;
}

int32_t HostCodes::EvaluateNumber(TestHost& host, ArgReader& args) {
  const char* text = args.Ptr<const char>();
  double* out = args.Ptr<double>();
  const std::string expression = BoundedText(text, 4096);
  const std::optional<double> value = EvaluateExpression(expression);
  Record(host, kCodeEvaluateNumber, "text=" + expression + " value=" + (value ? FormatNumber(*value) : "none"));
  if (value && out != nullptr) *out = *value;
  return 0;
}

int32_t HostCodes::GetFileDBInfo(TestHost& host, ArgReader& args) {
  auto* info = args.Ptr<FileDBInfo>();
  Record(host, kCodeGetFileDBInfo, "");
  if (info == nullptr) return 0;
  const Drawing& drawing = host.drawing();
  std::memcpy(info->hostPart, drawing.fileInfoHostPart.data(), sizeof info->hostPart);
  std::memset(info->entries, 0, sizeof info->entries);
  info->entryCount = static_cast<uint16_t>(WriteInfoEntries(drawing.fileInfo, info->entries, sizeof info->entries));
  return 0;
}

int32_t HostCodes::SetFileDBInfo(TestHost& host, ArgReader& args) {
  const FileDBInfo* info = args.Ptr<const FileDBInfo>();
  if (info == nullptr) {
    Record(host, kCodeSetFileDBInfo, "info=null");
    return 0;
  }
  Record(host, kCodeSetFileDBInfo, "count=" + std::to_string(info->entryCount));
  Drawing& drawing = host.drawing();
  std::memcpy(drawing.fileInfoHostPart.data(), info->hostPart, sizeof info->hostPart);
  drawing.fileInfo = ReadInfoEntries(info->entries, info->entryCount);
  return 0;
}

int32_t HostCodes::GetPointStyle(TestHost& host, ArgReader& args) {
  auto* style = args.Ptr<uint8_t>();
  Record(host, kCodeGetPointStyle, "");
  if (style != nullptr) {
    uint8_t part[kPointRecordBytes - kPointPartOffset] = {};
    std::memcpy(part + (kPointSizeOffset - kPointPartOffset), &kPointSize, sizeof kPointSize);
    std::memcpy(part + (kPointStyleOffset - kPointPartOffset), &kPointStyle, sizeof kPointStyle);
    std::memcpy(style, part, sizeof part);
  }
  return 0;
}

int32_t HostCodes::GetElementsExtent(TestHost& host, ArgReader& args) {
  const int32_t* handles = args.Ptr<const int32_t>();
  const int32_t count = args.I32();
  auto* out = args.Ptr<ExtentBox>();
  Box box;
  const Drawing& drawing = host.drawing();
  for (int32_t i = 0; handles != nullptr && i < count; ++i) {
    const Element* element = drawing.Find(handles[i]);
    if (element == nullptr) continue;
    if (element->type != kTypeGroupHeader) {
      box.Add(ElementBox(*element));
      continue;
    }
    const Drawing::Order order = drawing.OrderFrom(element->handle);
    for (std::size_t k = order.first; k < order.handles->size(); ++k) {
      const int32_t member = (*order.handles)[k];
      if (member == element->groupEnd) break;
      if (const Element* m = drawing.Find(member)) box.Add(ElementBox(*m));
    }
  }
  Record(host, kCodeGetElementsExtent,
         "count=" + std::to_string(count) + " box=" + FormatNumber(box.x1) + "," + FormatNumber(box.y1) + "," +
             FormatNumber(box.x2) + "," + FormatNumber(box.y2));
  if (out != nullptr) *out = {box.x1, box.y1, box.x2, box.y2};
  return 0;
}

int32_t HostCodes::OffsetPolyline(TestHost& host, ArgReader& args) {
  const PolylineVertex* in = args.Ptr<const PolylineVertex>();
  const int32_t count = args.I32();
  auto* out = args.Ptr<PolylineVertex>();
  const int32_t maximum = args.I32();
  const double distance = args.F64();
  const int32_t mode = args.I32();
  Record(host, kCodeOffsetPolyline,
         "count=" + std::to_string(count) + " distance=" + FormatNumber(distance) + " mode=" + std::to_string(mode));
  if (in == nullptr || out == nullptr || count <= 0) return 0;
  const std::vector<PolylineVertex> result = qv::OffsetPolyline(std::vector<PolylineVertex>(in, in + count), distance);
  const int32_t written = std::min<int32_t>(static_cast<int32_t>(result.size()), std::max(maximum, 0));
  std::copy(result.begin(), result.begin() + written, out);
  return written;
}

int32_t HostCodes::GetSharedBufferSize(TestHost& host, ArgReader&) {
  Record(host, kCodeGetSharedBufferSize, "");
  return SharedBufferSize(host);
}

}  // namespace qv
