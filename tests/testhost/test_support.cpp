// The stand-in host's test fixture and element builders.
#include "test_support.h"

#include <stdexcept>

#include "hostapi/binding.h"
#include "hostapi/host_functions.h"
#include "platform/event_log.h"
#include "platform/user_script.h"

namespace qv::testing {

// The user script and event log are reset before the host is built, so no steps or events of an
// earlier test reach this one.
void HostTest::SetUp() {
  UserScript::Instance().Reset();
  Events().Clear();
  // An empty work folder is seeded from a data folder of the test's own; no plug-ins are linked.
  host = std::make_unique<TestHost>(TestHostOptions{work.path(), data.path() + "/no-plugins", data.path()});
  // Calls through the host functions reach this test's host by the callback, which gets the host's
  // address back as its context value.
  BindHost(&TestHost::Callback, reinterpret_cast<intptr_t>(host.get()));
}

void HostTest::TearDown() {
  // The callback is unbound before the host is destroyed, so no call through the host functions
  // can reach a freed TestHost.
  BindHost(&NullHostCallback, 0);
  host.reset();
  UserScript::Instance().Reset();
}

// The steps are loaded into the script under the key "steps".
void HostTest::Script(const nlohmann::json& steps) { UserScript::Instance().Load({{"steps", steps}}); }

// Throws std::runtime_error naming the handle rather than returning null, so a missing element
// stops the test at the lookup.
Element& HostTest::At(int32_t handle) {
  Element* element = host->drawing().Find(handle);
  if (element == nullptr) throw std::runtime_error("no element " + std::to_string(handle));
  return *element;
}

// Collects the type of each element in the order ForEach visits them; the tests compare this list
// with expected sequences.
std::vector<int16_t> HostTest::Types() const {
  std::vector<int16_t> types;
  host->drawing().ForEach([&](const Element& e) { types.push_back(e.type); });
  return types;
}

// Each LineData has its own unique_ptr, so the pointer kept in the entry stays valid when the
// lines vector grows.
Entries& Entries::Line(double x1, double y1, double x2, double y2, AttributeSet* attributes) {
  lines.push_back(std::make_unique<LineData>(LineData{x1, y1, x2, y2}));
  entries.push_back(ElementEntry{attributes, lines.back().get(), 0, kTypeLine});
  return *this;
}

// Keeps the name and the NUL-joined info text in owned strings whose buffers do not move when
// texts grows; the header counts info.size() entries and points at the info text only when there
// is any.
Entries& Entries::Open(const std::string& name, const std::vector<std::string>& info, AttributeSet* attributes) {
  texts.push_back(std::make_unique<std::string>(name));
  const char* namePointer = texts.back()->c_str();
  texts.push_back(std::make_unique<std::string>(InfoText(info)));
  headers.push_back(std::make_unique<MacroHeaderData>(MacroHeaderData{namePointer, 0, static_cast<int16_t>(info.size()),
                                                                      info.empty() ? nullptr : texts.back()->data()}));
  entries.push_back(ElementEntry{attributes, headers.back().get(), 0, kTypeGroupHeader});
  return *this;
}

// A group end carries no data, only the attributes given.
Entries& Entries::Close(AttributeSet* attributes) {
  entries.push_back(ElementEntry{attributes, nullptr, 0, kTypeGroupEnd});
  return *this;
}

// Creates one element of each kind through the host functions, then inserts a group, sets the file
// information and adds a layer.
void DrawEveryKind(TestHost& host) {
  ParameterBlock block{};
  const std::string lines = InfoText({"[BM100]", "Laenge=1000.000000", "Bezeichnung=R\xF6hre"});
  std::memcpy(block.text, lines.data(), lines.size());
  block.lineCount = 3;
  // The registered block's number goes into the last field of the thick attribute set, which the
  // line, the arc and the inserted group use.
  const auto parameters = static_cast<uint16_t>(HostRegisterParameterBlock(&block));
  AttributeSet thick{1, 4, 15, 5, 2, 0, parameters};

  LineData line{0, 0, 1000, 0};
  CircleData circle{500, 400, 25.5};
  ArcData arc{500, 533.3333333333, -566.6666666667, -0.5, -2.6};
  HostCreateElement(kTypeLine, &thick, &line, nullptr, nullptr, 0);
  HostCreateElement(kTypeCircle, nullptr, &circle, nullptr, nullptr, 0);
  HostCreateElement(kTypeArc, &thick, &arc, nullptr, nullptr, 0);
  struct {
    PointXY at;
    uint8_t style[12];
  } point{{10, 20}, {}};
  HostGetPointStyle(point.style);
  HostCreateElement(kTypePoint, nullptr, &point, nullptr, nullptr, 0);

  struct {
    PolylineData header;
    PolylineVertex vertices[4];
  } polyline{};
  double rise = -12.5;
  HostAddPolylineVertex(&polyline.header, nullptr, 0, 0);
  polyline.header.vertices = polyline.vertices;
  HostAddPolylineVertex(&polyline.header, nullptr, 0, 0);
  HostAddPolylineVertex(&polyline.header, nullptr, 100, 0);
  HostAddPolylineVertex(&polyline.header, &rise, 100, 100);
  std::memset(&polyline.vertices[1].segment, 0xFF, sizeof(double));  // not drawn
  polyline.header.closed = 1;
  HostCreateElement(kTypePolyline, nullptr, &polyline.header, nullptr, nullptr, 0);

  HatchData hatch{};
  hatch.pattern1 = 1.0;
  std::strcpy(hatch.patternName, "_SOLID_");
  hatch.vertexCount = 3;
  // The hatch takes the first three vertices of the polyline's array as its boundary.
  hatch.vertices = polyline.vertices;
  HostCreateElement(kTypeHatch, nullptr, &hatch, nullptr, nullptr, 0);

  struct {
    DimensionData d;
    char text[255];
  } dimension{};
  dimension.d.x2 = 100;
  dimension.d.y1 = dimension.d.y2 = 0;
  // The value text is formatted into the dimension's own buffer before the layout call and the
  // creation.
  dimension.d.text = dimension.text;
  HostFormatDimensionValue(100, dimension.text, "", "");
  HostLayoutDimension(kTypeDimHorizontal, 7, &dimension.d);
  HostCreateElement(kTypeDimHorizontal, nullptr, &dimension.d, nullptr, nullptr, 0);

  TextData text{};
  text.height = 3.5;
  text.x = 5;
  text.y = 6;
  text.part48[2] = 0x2A;  // a byte of the host's text settings that the form keeps as raw bytes
  std::strcpy(text.buffer,
              "Gr\x94\xE1"
              "e \"1\"\\2");  // OEM: Größe "1"\2
  text.text = text.buffer;
  HostCreateElement(kTypeTextLine, nullptr, &text, nullptr, nullptr, 0);

  Entries list;
  list.Open("Stab", {"Bezeichnung:Rohr", "Laenge:12.5"}, &thick).Line(1, 2, 3, 4, &thick).Close(&thick);
  MacroHeaderData name{"Gitterfeld", 0, 1, "Bezeichnung:Tor 1000x800"};
  PlacementBlock placement{};
  placement.scale = 1;
  placement.flags = kPlaceAtPoint;
  HostInsertElementGroup(&name, list.entries.data(), static_cast<int32_t>(list.entries.size()), &placement, 0, 0);

  FileDBInfo info{};
  const std::string entries = InfoText({"Zeichnung:Tor", "Kunde:M\x81ller"});  // OEM ü
  std::memcpy(info.entries, entries.data(), entries.size());
  info.entryCount = 2;
  HostSetFileDBInfo(&info);
  // This layer is added to the drawing directly, not through a host function.
  host.drawing().layers.push_back({3, 1, "Kontur"});
}

// Ends each entry with a NUL, so {"a", "bc"} gives the five bytes a, NUL, b, c, NUL; an empty list
// gives an empty string.
std::string InfoText(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += entry + '\0';
  return text;
}

}  // namespace qv::testing
