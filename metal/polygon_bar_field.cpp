// The free bar field (command 300): contour pick, dialog, probe-line sweeps through the host, "Stab" groups.
#include "metal/polygon_bar_field.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/attribute_settings.h"
#include "foundation/geometry.h"
#include "foundation/info_block.h"
#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "hostapi/shared_buffer.h"
#include "metal/bar_field_geometry.h"
#include "metal/freies_stabfeld_dialog.h"
#include "platform/app.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

// Every setting of this command is read from and written to this one section, although many keys
// share their names with the grid sections.
constexpr const char* kSection = "PolygonFeld";
constexpr const char* kPickPrompt = "Aussenkontur selektieren";
constexpr const char* kFieldPrompt = "Polygonfeld";
constexpr const char* kBarGroup = "Stab";
// The contour is picked as a closed outline of lines and arcs.
constexpr int32_t kContourPickMode = 6;
// Every setting is read as text of at most this many characters.
constexpr int kSettingChars = 255;

// Refusals of input the bar field cannot work with.
constexpr const char* kBadPitchMessage = "Die Stabteilung (Abstand zw. Stäben + Stabstärke) muss größer als 0 sein.";
constexpr const char* kTooManySegmentsMessage = "Die Kontur hat mehr als 200 Segmente.";
constexpr const char* kTooManyPointsMessage = "Eine Stablinie schneidet die Kontur mehr als 100 mal.";
constexpr const char* kTooManyBarsMessage = "Das Stabfeld hat mehr als 1000 Stäbe in einer Reihe.";

// The transformation every element handed to the host's intersection carries: none.
const double kIdentityMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// The probe line's handle in its record.
constexpr int32_t kProbeHandle = 1;

// The application's profile name, or an empty string when there is no application object.
std::string SettingsFile() {
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

// A missing key yields the default. Longer text is cut to kSettingChars characters, with the
// buffer's last place kept for the NUL.
std::string ReadSetting(const std::string& file, const char* key, const char* defaultValue) {
  char value[kSettingChars + 1] = {};
  GetPrivateProfileStringA(kSection, key, defaultValue, value, sizeof value, file.c_str());
  return value;
}

void WriteSetting(const std::string& file, const char* key, const std::string& value) {
  WritePrivateProfileStringA(kSection, key, value.c_str(), file.c_str());
}

std::string Format(const char* format, double value) { return qv::Printf(format, value); }

std::string FormatCount(int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%i", value);
  return text;
}

// An element record as the host's intersection takes it: type, attributes, the identity matrix behind the
// pointer in the last bytes of the auxiliary block, and the geometry.
ElementRecord IntersectionRecord(int16_t type, const AttributeSet& attributes, const void* data, std::size_t bytes,
                                 int32_t handle) {
  // The matrix pointer, not the matrix, goes into the last pointer-sized bytes of the auxiliary
  // block. It points at the static kIdentityMatrix, so it stays valid for any record. `bytes` must
  // fit record.data, because the copy does not check it.
  ElementRecord record{};
  record.head.type = type;
  record.head.attributes = attributes;
  record.head.handle = handle;
  const double* matrix = kIdentityMatrix;
  std::memcpy(record.head.auxiliary + sizeof record.head.auxiliary - sizeof matrix, &matrix, sizeof matrix);
  std::memcpy(record.data, data, bytes);
  return record;
}

// The line of a created element, read back from the host; false when there is none.
bool ReadLine(int32_t handle, LineData* line) {
  // Handle 0 marks a piece that was never drawn, so the host is not asked. Any element that is not
  // a line also gives false.
  if (handle == 0) return false;
  ElementRecord record{};
  char* buffer = GetSharedBuffer();
  HostReadElement(handle, &record, buffer, buffer != nullptr ? static_cast<int16_t>(kSharedBufferCapacity) : 0,
                  nullptr);
  if (record.head.type != kTypeLine) return false;
  *line = record.As<LineData>();
  return true;
}

// One sweep: where its probe lines start, whether its pieces are drawn, with which attributes, and what it made.
struct Sweep {
  // The x of the first probe line. Each later probe line lies one pitch further right.
  double start;
  bool drawn;
  AttributeSet attributes;
  std::vector<LineData> pieces;
  std::vector<int32_t> handles;  // 0 for a piece not drawn
};

// The bar profile's parts data; empty texts and zeros when no slot matches.
struct BarProfileData {
  double weightPerMetre = 0;
  double pricePerKilogram = 0;
  std::string articleNumber;
  std::string norm;
  std::string maker;
};

}  // namespace

// The function returns 0 on every path. The temporary outline is deleted on cancel, on each
// refusal and after the pieces are drawn.
int16_t GeneratePolygonBarField() {
  const std::string settings = SettingsFile();

  std::vector<PolylineVertex> contour(qv::kMaxBarFieldContourVertices);
  HostShowPrompt(kPickPrompt);
  // A count of 0 or less means nothing was picked, and nothing has been created yet. A larger
  // count is clamped to the buffer.
  int32_t vertexCount = HostPickContour(contour.data(), qv::kMaxBarFieldContourVertices, kContourPickMode, nullptr);
  if (vertexCount <= 0) return 0;
  if (vertexCount > qv::kMaxBarFieldContourVertices) vertexCount = qv::kMaxBarFieldContourVertices;

  HostShowPrompt(kFieldPrompt);
  PolylineData outline{};
  outline.vertexCount = static_cast<int16_t>(vertexCount);
  outline.vertices = contour.data();
  // The polyline exists only so the host can report the contour's extent; its width and height
  // feed the proposal and the dialog.
  const int32_t outlineHandle = HostCreateElement(kTypePolyline, nullptr, &outline, nullptr, nullptr, 0);
  HostFinishChanges();
  ExtentBox box{};
  int32_t extentHandles[1] = {outlineHandle};
  HostGetElementsExtent(extentHandles, 1, &box);
  const double width = box.x2 - box.x1;

  // With a and b at 0 over the box width, the division proposes a count and gap for the setting's
  // thickness. The user may change both in the dialog.
  auto division = std::make_unique<CStabaufteilung>();
  division->t = qv::Atof(ReadSetting(settings, "Stabstaerke", "12").c_str());
  division->L = width;
  division->a = 0;
  division->b = 0;
  const int32_t proposedCount = division->ComputeBarCount();
  const double proposedGap = division->ComputeGap();

  auto dialog = std::make_unique<CFreiesStabfeld>(nullptr);
  dialog->profiles.Load(qv::ProfileTableFileName());
  dialog->material = ReadSetting(settings, "Stab_Werkstoff", "1.4301");
  dialog->drawBars = std::atoi(ReadSetting(settings, "Stab_Zeichnen", "1").c_str());
  dialog->centreLine = std::atoi(ReadSetting(settings, "Stab_MittellinieZeichnen", "0").c_str());
  dialog->barProfile = ReadSetting(settings, "Stab_Profil", " ");
  dialog->overhangTop = qv::Atof(ReadSetting(settings, "UeberStandOben", "10").c_str());
  dialog->overhangBottom = qv::Atof(ReadSetting(settings, "UeberStandUnten", "10").c_str());
  dialog->length = width;
  dialog->height = box.y2 - box.y1;
  dialog->suggestedCount = proposedCount;
  dialog->chosenCount = proposedCount;
  dialog->gap = proposedGap;
  dialog->thickness = division->t;
  // On cancel the outline goes and no setting is written.
  if (dialog->DoModal() != IDOK) {
    HostDeleteElement(outlineHandle);
    return 0;
  }

  BarProfileData profile;
  // The last profile of that name supplies the parts data. When none matches, weight and price are
  // written as 0.00.
  if (const CQuorProfilliste* match = dialog->profiles.FindLast(dialog->barProfile)) {
    profile = {match->gewichtProMeter, match->preisProKg, match->artikelnummer, match->norm, match->hersteller};
  }

  {
    // The dialog's values in one write of the settings file: a host ended half way leaves the old ones or the new.
    const RememberedEntries save(settings);
    // The settings are saved before any check below, so values that are then refused are still
    // remembered for the next run.
    WriteSetting(settings, "Stabstaerke", Format("%f", dialog->thickness));
    WriteSetting(settings, "StabAbstand", Format("%f", dialog->gap));
    WriteSetting(settings, "Stabzahl_Gewaehlt", FormatCount(dialog->chosenCount));
    WriteSetting(settings, "Stabzahl_Vorschlag", FormatCount(dialog->suggestedCount));
    WriteSetting(settings, "Stab_Werkstoff", dialog->material);
    WriteSetting(settings, "Stab_Profil", dialog->barProfile);
    WriteSetting(settings, "Stab_Zeichnen", FormatCount(dialog->drawBars));
    WriteSetting(settings, "Stab_MittellinieZeichnen", FormatCount(dialog->centreLine));
    WriteSetting(settings, "UeberStandOben", Format("%f", dialog->overhangTop));
    WriteSetting(settings, "UeberStandUnten", Format("%f", dialog->overhangBottom));
  }

  const double thickness = dialog->thickness;
  division->n = dialog->chosenCount;
  division->t = thickness;
  // The gap is recomputed for the chosen count. Example: with box.x1 0, gap 50 and thickness 12,
  // the pitch is 62. The sweeps then start at 56 (centres), 50 (first edges) and 62 (second
  // edges).
  const double gap = division->ComputeGap();
  const double pitch = gap + thickness;

  // Refusing leaves the drawing as it was: the temporary outline goes, nothing is drawn.
  auto refuse = [outlineHandle](const char* message) {
    AfxMessageBox(message, MB_OK);
    HostDeleteElement(outlineHandle);
    return int16_t{0};
  };

  AttributeSet edgeAttributes{};
  AttributeSet centreAttributes{};
  ReadAttributeSet(&edgeAttributes, kSectionBodyEdges, settings.c_str());
  ReadAttributeSet(&centreAttributes, kSectionCentreLines, settings.c_str());
  edgeAttributes.handleOrMask = 0;
  centreAttributes.handleOrMask = 0;

  const std::vector<qv::ContourSegment> segments = qv::BuildContourSegments(contour.data(), vertexCount);
  // Every refusal comes before any line is drawn, so a refused run leaves only the settings
  // changed.
  if (static_cast<int>(segments.size()) > qv::kMaxBarFieldSegments) return refuse(kTooManySegmentsMessage);

  // The three sweeps step by the same pitch: the first edge, centre and second edge of one bar.
  // Their m-th pieces are paired by index below.
  Sweep sweeps[3] = {
      {box.x1 + gap + thickness / 2.0, dialog->centreLine == 1, centreAttributes, {}, {}},
      {box.x1 + gap, dialog->drawBars == 1, edgeAttributes, {}, {}},
      {box.x1 + gap + thickness, dialog->drawBars == 1, edgeAttributes, {}, {}},
  };
  // Both records carry the edge attributes. Only the probe gets kProbeHandle, and the host's count
  // of intersection points is returned.
  const auto intersect = [&edgeAttributes](const LineData& probe, const qv::ContourSegment& segment,
                                           PointXYZ* points) {
    ElementRecord probeRecord = IntersectionRecord(kTypeLine, edgeAttributes, &probe, sizeof probe, kProbeHandle);
    ElementRecord segmentRecord =
        segment.type == kTypeLine
            ? IntersectionRecord(kTypeLine, edgeAttributes, &segment.line, sizeof segment.line, 0)
            : IntersectionRecord(kTypeArc, edgeAttributes, &segment.arc, sizeof segment.arc, 0);
    return static_cast<int>(HostIntersectElements(&probeRecord, &segmentRecord, 0, points));
  };
  // Written as !(pitch > 0) so that a NaN pitch is refused too, not only 0 or a negative one.
  if (!(pitch > 0.0)) return refuse(kBadPitchMessage);
  for (Sweep& sweep : sweeps) {
    std::vector<double> positions;
    // The chosen count is passed along. A false result is reported as too many bars in a row.
    if (!qv::SweepPositions(sweep.start, box.x2, pitch, &positions, dialog->chosenCount)) {
      return refuse(kTooManyBarsMessage);
    }
    switch (qv::SweepProbeLines(segments, positions, box.y1, box.y2, intersect, &sweep.pieces)) {
      case qv::SweepFault::kTooManyPoints:
        return refuse(kTooManyPointsMessage);
      case qv::SweepFault::kTooManyPieces:
        return refuse(kTooManyBarsMessage);
      case qv::SweepFault::kNone:
        break;
    }
  }

  // Every piece gets one handle entry, with 0 when it is not drawn (sweep switched off or piece
  // not longer than kMinPieceLength). This keeps the indices of the three sweeps aligned.
  for (Sweep& sweep : sweeps) {
    for (LineData& piece : sweep.pieces) {
      int32_t handle = 0;
      if (sweep.drawn && LineLength(&piece) > qv::kMinPieceLength) {
        handle = HostCreateElement(kTypeLine, &sweep.attributes, &piece, nullptr, nullptr, 0);
      }
      sweep.handles.push_back(handle);
    }
  }
  HostFinishChanges();
  HostDeleteElement(outlineHandle);

  const Sweep& centres = sweeps[0];
  const Sweep& firstEdges = sweeps[1];
  const Sweep& secondEdges = sweeps[2];
  // The sweeps may yield different piece counts, so the second edges drive the loop. A centre or
  // first edge missing at index m counts as handle 0.
  for (std::size_t m = 0; m < secondEdges.handles.size(); ++m) {
    const int32_t centreHandle = m < centres.handles.size() ? centres.handles[m] : 0;
    const int32_t firstHandle = m < firstEdges.handles.size() ? firstEdges.handles[m] : 0;
    const int32_t secondHandle = secondEdges.handles[m];
    LineData centre{}, first{}, second{};
    const bool hasCentre = ReadLine(centreHandle, &centre);
    const bool hasFirst = ReadLine(firstHandle, &first);
    const bool hasSecond = ReadLine(secondHandle, &second);

    // A piece is grouped from the lines it has; lines never drawn are left out.
    std::vector<int32_t> members;
    for (int32_t handle : {centreHandle, firstHandle, secondHandle}) {
      if (handle != 0) members.push_back(handle);
    }
    // A piece with no drawn line gets neither group nor info.
    if (members.empty()) continue;
    // A line that could not be read back is passed as null, so the values come from whatever lines
    // exist.
    const qv::BarPieceValues values =
        qv::BarPieceValuesOf(hasFirst ? &first : nullptr, hasSecond ? &second : nullptr, hasCentre ? &centre : nullptr,
                             dialog->overhangTop, dialog->overhangBottom, thickness);
    const int32_t group =
        HostGroupElements(members.data(), static_cast<int32_t>(members.size()), kBarGroup);

    auto info = std::make_unique<CQuorInfo>();
    info->SetOemConversion();  // typed and table texts are ANSI; the drawing keeps OEM
    info->AddEntry("Bezeichnung", dialog->barProfile.c_str());
    info->AddEntry("Werkstoff", dialog->material.c_str());
    info->AddEntry("Norm", profile.norm.c_str());
    info->AddEntry("IDNR", profile.articleNumber.c_str());
    info->AddEntry("Artikelnr", profile.articleNumber.c_str());
    info->AddEntry("Hersteller", profile.maker.c_str());
    info->AddEntry("Laenge", Format("%.1f", values.length).c_str());
    // The length is in millimetres and the weight per metre, hence the division by 1000. Example:
    // 1000.0 mm at 2.5 kg/m gives "2.50", and at 4 per kilogram the price is "10.00".
    info->AddEntry("Gewicht", Format("%.2f", values.length * profile.weightPerMetre / 1000.0).c_str());
    info->AddEntry("Preis",
                   Format("%.2f", values.length * profile.weightPerMetre * profile.pricePerKilogram / 1000.0).c_str());
    info->AddEntry("GehrWinkel2", Format("%.1f", values.mitreBottom).c_str());
    info->AddEntry("Schnittschema", "83");
    info->AddEntry("GehrWinkel1", Format("%.1f", values.mitreTop).c_str());
    // The info goes on the group, not on its lines, and each group's changes are finished before
    // the next bar.
    info->WriteToElement(group);
    HostFinishChanges();
  }

  // The drawing is regenerated once, after all groups have been made.
  HostExecuteCommand("RegenAll");
  return 0;
}
