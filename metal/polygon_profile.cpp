// The polygon profile (command 400): settings and dialog, the path from a polyline or an outline, its offsets
// through the host, and the "Profil" groups of the straight pieces or of the bent part.
#include "metal/polygon_profile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/attribute_settings.h"
#include "foundation/baugruppe.h"
#include "foundation/info_block.h"
#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "hostapi/math_errors.h"
#include "hostapi/shared_buffer.h"
#include "metal/polygon_profil_dialog.h"
#include "metal/polygon_profile_geometry.h"
#include "platform/app.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

constexpr const char* kSection = "Polygon-Profil";
constexpr const char* kGroupName = "Profil";
// The outline of an area is picked as a closed outline of lines and arcs.
constexpr int32_t kContourPickMode = 6;
// Offsets join neighbouring segments where they meet.
constexpr int32_t kOffsetMode = 2;
// The profile's designation is read as text of at most this many characters.
constexpr int kProfiltypChars = 254;
// The other settings are read as text of at most this many characters.
constexpr int kSettingChars = 255;

constexpr const char* kNotAPolylineMessage = "Das gewählte Element ist kein Polygonzug.";
constexpr const char* kPathTooLongMessage = "Der Polygonzug hat mehr als 500 Punkte.";
constexpr const char* kTooManyCornersMessage = "Das Biegeteil hat zu viele Ecken (höchstens 500 Punkte).";
constexpr const char* kPathWithoutLengthMessage = "Der Pfad hat keine Länge und lässt sich nicht versetzen.";
constexpr const char* kOutOfRangeMessage =
    "Das Profil überschreitet den Zahlenbereich der Zeichnung und wird nicht gezeichnet.";

using Path = std::vector<PolylineVertex>;

std::string SettingsFile() {
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

std::string ReadSetting(const char* key, const char* defaultValue, int chars = kSettingChars) {
  std::string value(static_cast<std::size_t>(chars) + 1, '\0');
  GetPrivateProfileStringA(kSection, key, defaultValue, value.data(), static_cast<DWORD>(value.size()),
                           SettingsFile().c_str());
  value.resize(std::strlen(value.c_str()));
  return value;
}

void WriteSetting(const char* key, const std::string& value) {
  WritePrivateProfileStringA(kSection, key, value.c_str(), SettingsFile().c_str());
}

std::string Format(const char* format, double value) { return qv::Printf(format, value); }

std::string FormatInt(int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%i", value);
  return text;
}

// The path offset by the host: at most kMaxProfilePathVertices vertices.
Path Offset(Path path, double distance) {
  Path out(qv::kMaxProfilePathVertices);
  const int32_t written = HostOffsetPolyline(path.data(), static_cast<int32_t>(path.size()), out.data(),
                                             qv::kMaxProfilePathVertices, distance, kOffsetMode);
  out.resize(static_cast<std::size_t>(std::clamp(written, 0, qv::kMaxProfilePathVertices)));
  return out;
}

// The vertices of a polyline element; false when the element is not a polyline.
bool ReadPolyline(int32_t handle, Path* path) {
  ElementRecord record{};
  char* buffer = GetSharedBuffer();
  HostReadElement(handle, &record, buffer, buffer != nullptr ? static_cast<int16_t>(kSharedBufferCapacity) : 0,
                  nullptr);
  if (record.head.type != kTypePolyline) return false;
  const PolylineData& polyline = record.As<PolylineData>();
  path->clear();
  if (polyline.vertices == nullptr || polyline.vertexCount <= 0) return true;
  path->assign(polyline.vertices, polyline.vertices + polyline.vertexCount);
  return true;
}

// A polyline element of the path with the current attributes.
int32_t CreatePolyline(Path& path) {
  PolylineData polyline{};
  polyline.vertexCount = static_cast<int16_t>(path.size());
  polyline.vertices = path.data();
  const int32_t handle = HostCreateElement(kTypePolyline, nullptr, &polyline, nullptr, nullptr, 0);
  HostFinishChanges();
  return handle;
}

PointXY PathPoint(const Path& path, std::size_t i) { return {path[i].x, path[i].y}; }

// Whether the path has a side to be offset to: some vertex lies apart from the first.
bool PathHasLength(const Path& path) {
  for (const PolylineVertex& v : path) {
    if (v.x != path.front().x || v.y != path.front().y) return true;
  }
  return false;
}

bool PathFinite(const Path& path) {
  for (const PolylineVertex& v : path) {
    if (!qv::AllFinite({v.x, v.y, v.segment})) return false;
  }
  return true;
}

// The numbers of a piece's parts-list entries.
struct PieceFigures {
  double length;
  double weight;
  double price;
};

PieceFigures FiguresOf(const PolygonProfileParts& parts, double length) {
  const double weight = parts.weightPerMetre * length / 1000.0;
  return {length, weight, parts.pricePerKilogram * weight};
}

bool FiguresFinite(const PolygonProfileParts& parts, double length) {
  const PieceFigures figures = FiguresOf(parts, length);
  return qv::AllFinite({figures.length, figures.weight, figures.price});
}

// The entry added for the first piece and replaced for every later one.
void PutEntry(CQuorInfo* info, bool first, const char* name, const std::string& value) {
  if (first) {
    info->AddEntry(name, value.c_str());
  } else {
    info->SetValue(name, value.c_str());
  }
}

void PutPartsEntries(const PolygonProfileParts& parts, bool first, double length, const std::string& mitreStart,
                     const std::string& mitreEnd) {
  const PieceFigures figures = FiguresOf(parts, length);
  PutEntry(parts.info, first, "Laenge", Format("%.2f", figures.length));
  PutEntry(parts.info, first, "GehrWinkel1", mitreStart);
  PutEntry(parts.info, first, "GehrWinkel2", mitreEnd);
  PutEntry(parts.info, first, "Gewicht", Format("%.3f", figures.weight));
  PutEntry(parts.info, first, "Preis", Format("%.2f", figures.price));
}

// A builder drawing with the body-edge attributes of the settings file.
std::unique_ptr<CBaugruppe> NewBuilder() {
  auto builder = std::make_unique<CBaugruppe>();
  builder->currentAttribute = builder->AddAttributeFromIni(kSectionBodyEdges, SettingsFile().c_str());
  return builder;
}

void Insert(CBaugruppe& builder, const PolygonProfileParts& parts) {
  builder.SetGroupInfo(kGroupName, parts.info->Text(), parts.info->Count());
  builder.PlaceAt(0, 0, 0);
}

// A path too far out for the drawing's numbers has no profile; the user is told, and nothing changes.
void RefuseOutOfRange() { AfxMessageBox(kOutOfRangeMessage, MB_OK); }

// The pieces of the band between the reference path and the first offset.
std::vector<qv::StraightPiece> StraightPieces(const Path& path, const Path& firstOffset, double height,
                                              int alignment) {
  const bool reference = alignment == qv::kAlignCentre || alignment == qv::kAlignOffset;
  const Path r = reference ? Offset(firstOffset, -height) : path;
  // The pieces pair the vertices of both paths by index, as far as both reach.
  const std::size_t count = std::min(r.size(), firstOffset.size());
  std::vector<qv::StraightPiece> pieces;
  for (std::size_t k = 1; k < count; ++k) {
    pieces.push_back(qv::BuildStraightPiece(PathPoint(r, k - 1), PathPoint(r, k), PathPoint(firstOffset, k - 1),
                                            PathPoint(firstOffset, k)));
  }
  return pieces;
}

bool PiecesFinite(const std::vector<qv::StraightPiece>& pieces, const PolygonProfileParts& parts) {
  for (const qv::StraightPiece& piece : pieces) {
    for (const LineData& l : piece.lines) {
      if (!qv::AllFinite({l.x1, l.y1, l.x2, l.y2})) return false;
    }
    if (!qv::AllFinite({piece.mitreStart, piece.mitreEnd}) || !FiguresFinite(parts, piece.length)) return false;
  }
  return true;
}

// One group per piece. Returns the pieces built.
int DrawStraightPieces(const std::vector<qv::StraightPiece>& pieces, const PolygonProfileParts& parts) {
  int built = 0;
  for (const qv::StraightPiece& piece : pieces) {
    const bool first = built == 0;
    auto builder = NewBuilder();
    for (const LineData& line : piece.lines) builder->AddLine(line.x1, line.y1, line.x2, line.y2);
    PutPartsEntries(parts, first, piece.length, Format("%.2f", piece.mitreStart), Format("%.2f", piece.mitreEnd));
    Insert(*builder, parts);
    HostFinishChanges();
    ++built;
  }
  return built;
}

// The bent part's path F, built through the host; empty after the message when it has no room.
Path BentPath(const Path& firstOffset, bool closed, int alignment, double bendingRadius, double height) {
  const std::vector<qv::BentPathVertex> vertices =
      qv::BuildBentPath(firstOffset.data(), static_cast<int>(firstOffset.size()), closed, alignment, bendingRadius,
                        height);
  if (static_cast<int>(vertices.size()) > qv::kMaxProfilePathVertices) {
    AfxMessageBox(kTooManyCornersMessage, MB_OK);
    return {};
  }
  Path storage(qv::kMaxProfilePathVertices);
  PolylineData f{};
  f.vertices = storage.data();
  for (const qv::BentPathVertex& v : vertices) {
    double segment = v.segment;
    HostAddPolylineVertex(&f, v.hasSegment ? &segment : nullptr, v.x, v.y);
  }
  storage.resize(static_cast<std::size_t>(std::clamp<int>(f.vertexCount, 0, qv::kMaxProfilePathVertices)));
  return storage;
}

// The bent band: its path F, the other edge E and the length of its centre line.
struct BentBand {
  Path f;
  Path e;
  double length = 0;
};

// None when the path has no room for its corners (after the message).
std::optional<BentBand> BentBandOf(const Path& firstOffset, bool closed, double height, int alignment,
                                   double bendingRadius) {
  BentBand band;
  band.f = BentPath(firstOffset, closed, alignment, bendingRadius, height);
  if (band.f.empty()) return std::nullopt;
  const double signedHeight = qv::SignedHeight(alignment, height);
  band.e = Offset(band.f, -signedHeight);
  Path m = Offset(band.f, -signedHeight / 2.0);
  HostComputePolylineLength(0, static_cast<int16_t>(m.size()), m.data(), &band.length);
  return band;
}

bool BandFinite(const BentBand& band, const PolygonProfileParts& parts) {
  return PathFinite(band.f) && PathFinite(band.e) && FiguresFinite(parts, band.length);
}

// One group of the two edges of the bent band and its end lines.
void DrawBentBand(const BentBand& band, bool closed, const PolygonProfileParts& parts) {
  const Path& e = band.e;
  const Path& f = band.f;
  // A bent part is cut square at both ends.
  PutPartsEntries(parts, true, band.length, "90", "90");

  auto builder = NewBuilder();
  for (const Path* edge : {&e, &f}) {
    builder->BeginPolyline();
    for (const PolylineVertex& v : *edge) builder->AddPolylineVertex(v.x, v.y, v.segment, 0);
    builder->EndPolyline(0, 1);
  }
  if (!e.empty()) {
    if (!closed) builder->AddLine(e.back().x, e.back().y, f.back().x, f.back().y);
    builder->AddLine(e.front().x, e.front().y, f.front().x, f.front().y);
  }
  Insert(*builder, parts);
}

// The straight pieces or the bent band along the path and its first offset, each checked before anything is drawn.
// False when nothing was drawn.
bool DrawProfile(const Path& path, const Path& firstOffset, bool closed, double height, int alignment, int bent,
                 double bendingRadius, const PolygonProfileParts& parts) {
  if (bent == 0) {
    const std::vector<qv::StraightPiece> pieces = StraightPieces(path, firstOffset, height, alignment);
    if (!PiecesFinite(pieces, parts)) {
      RefuseOutOfRange();
      return false;
    }
    return DrawStraightPieces(pieces, parts) > 0;
  }
  const std::optional<BentBand> band = BentBandOf(firstOffset, closed, height, alignment, bendingRadius);
  if (!band) return false;
  if (!BandFinite(*band, parts)) {
    RefuseOutOfRange();
    return false;
  }
  DrawBentBand(*band, closed, parts);
  return true;
}

}  // namespace

int16_t BuildProfileAlongPolyline(double height, int alignment, double offset, int bent, double bendingRadius,
                                  const PolygonProfileParts& parts) {
  int32_t handle = 0;
  if (HostSelectElementHandles(&handle, 1) < 1) return 1;
  Path path;
  if (!ReadPolyline(handle, &path)) {
    AfxMessageBox(kNotAPolylineMessage, MB_OK);
    return 0;
  }
  if (static_cast<int>(path.size()) > qv::kMaxProfilePathVertices) {
    AfxMessageBox(kPathTooLongMessage, MB_OK);
    return 0;
  }
  if (!PathHasLength(path)) {
    AfxMessageBox(kPathWithoutLengthMessage, MB_OK);
    return 0;
  }
  if (path.size() < 3) bent = 0;

  const Path firstOffset = Offset(path, qv::FirstOffsetDistance(alignment, height, offset));
  const bool closed = qv::IsClosedPath(firstOffset.data(), static_cast<int>(firstOffset.size()));
  // The profile replaces the polyline: it goes only when a profile took its place.
  if (!DrawProfile(path, firstOffset, closed, height, alignment, bent, bendingRadius, parts)) return 0;
  HostDeleteElement(handle);
  HostExecuteCommand("RegenAll");
  if (bent != 0) HostFinishChanges();
  return 0;
}

int16_t BuildProfileAlongContour(double height, int alignment, double offset, int bent, double bendingRadius,
                                 const PolygonProfileParts& parts) {
  Path outline(qv::kMaxProfilePathVertices);
  const int32_t picked = HostPickContour(outline.data(), qv::kMaxProfilePathVertices, kContourPickMode, nullptr);
  if (picked < 1) return 1;
  outline.resize(static_cast<std::size_t>(std::min(picked, qv::kMaxProfilePathVertices)));
  if (!PathHasLength(outline)) {
    AfxMessageBox(kPathWithoutLengthMessage, MB_OK);
    return 0;
  }
  const bool closed = qv::IsClosedPath(outline.data(), static_cast<int>(outline.size()));
  if (outline.size() < 3) bent = 0;
  const double firstDistance = qv::FirstOffsetDistance(alignment, height, offset);

  // The temporary polyline goes again whether a profile was drawn or not.
  if (bent == 0) {
    const int32_t element = CreatePolyline(outline);
    Path path;
    ReadPolyline(element, &path);
    DrawProfile(path, Offset(path, firstDistance), closed, height, alignment, 0, bendingRadius, parts);
    HostDeleteElement(element);
    HostExecuteCommand("RegenAll");
    return 0;
  }
  Path firstOffset = Offset(outline, firstDistance);
  const int32_t element = CreatePolyline(firstOffset);
  ReadPolyline(element, &firstOffset);
  DrawProfile(firstOffset, firstOffset, closed, height, alignment, 1, bendingRadius, parts);
  HostDeleteElement(element);
  HostExecuteCommand("RegenAll");
  HostFinishChanges();
  return 0;
}

int16_t RunPolygonProfile() {
  auto dialog = std::make_unique<CPolygonProfilDlg>(nullptr);
  dialog->profiles.Load(qv::ProfileTableFileName());
  dialog->profiltyp = ReadSetting("Profiltyp", "RHS 40x40x4.0", kProfiltypChars);
  dialog->hoehe = qv::Atof(ReadSetting("Profil-Hoehe", "40").c_str());
  dialog->breite = qv::Atof(ReadSetting("Profil-Breite", "40").c_str());
  dialog->versatz = qv::Atof(ReadSetting("ProfilVersatz", "0").c_str());
  dialog->biegeradius = ReadSetting("Biegeradius", "100");
  dialog->ausrichtung = static_cast<int>(GetPrivateProfileIntA(kSection, "Ausrichtung", 0, SettingsFile().c_str()));
  dialog->biegeteil = static_cast<int>(GetPrivateProfileIntA(kSection, "Biegeteil", 0, SettingsFile().c_str()));

  const INT_PTR result = dialog->DoModal();
  if (result == IDCANCEL) return 0;

  {
    // The dialog's values in one write of the settings file: a host ended half way leaves the old ones or the new.
    const RememberedEntries save(SettingsFile());
    WriteSetting("Profiltyp", dialog->profiltyp);
    WriteSetting("Profil-Hoehe", Format("%f", dialog->hoehe));
    WriteSetting("Profil-Breite", Format("%f", dialog->breite));
    WriteSetting("Ausrichtung", FormatInt(dialog->ausrichtung));
    WriteSetting("Biegeteil", FormatInt(dialog->biegeteil));
    WriteSetting("Biegeradius", dialog->biegeradius);
    WriteSetting("ProfilVersatz", Format("%f", dialog->versatz));
  }

  // A designation that matches no profile has no parts data: empty texts and zeros, never another profile's.
  auto info = std::make_unique<CQuorInfo>();
  info->SetOemConversion();  // typed and table texts are ANSI; the drawing keeps OEM
  PolygonProfileParts parts{info.get(), 0.0, 0.0};
  const CQuorProfilliste* profile = dialog->profiles.FindLast(dialog->profiltyp);
  info->AddEntry(CPolygonProfilDlg::kDesignationEntry, dialog->profiltyp.c_str());
  info->AddEntry("Artikelnr", profile != nullptr ? profile->artikelnummer : "");
  info->AddEntry("Norm", profile != nullptr ? profile->norm : "");
  info->AddEntry("Hersteller", profile != nullptr ? profile->hersteller : "");
  if (profile != nullptr) {
    parts.weightPerMetre = profile->gewichtProMeter;
    parts.pricePerKilogram = profile->preisProKg;
  }

  const double bendingRadius = qv::Atof(dialog->biegeradius.c_str());
  const int bent = dialog->biegeteil != 0 ? 1 : 0;
  if (result == CPolygonProfilDlg::kResultPolyline) {
    BuildProfileAlongPolyline(dialog->hoehe, dialog->ausrichtung, dialog->versatz, bent, bendingRadius, parts);
  } else if (result == CPolygonProfilDlg::kResultContour) {
    BuildProfileAlongContour(dialog->hoehe, dialog->ausrichtung, dialog->versatz, bent, bendingRadius, parts);
  }
  return 0;
}
