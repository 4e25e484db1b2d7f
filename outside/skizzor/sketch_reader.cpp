// Reader of the element lines of the host's drawing text form, as far as a preview needs them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>

#include "outside/skizzor/sketch.h"
#include "platform/codepage.h"
#include "platform/number_text.h"

namespace skizzor {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

struct Token {
  std::string text;
  bool quoted = false;
};

std::vector<Token> Tokenize(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    Token token;
    if (line[i] == '"') {
      token.quoted = true;
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) token.text += line[i++];
        token.text += line[i];
      }
      ++i;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') token.text += line[i++];
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A quoted text of the file (UTF-8, with \" \\ and \xNN escapes of host bytes in OEM) as Windows ANSI.
std::string AnsiText(std::string_view quoted) {
  std::string ansi;
  std::string utf8;
  auto flush = [&] {
    ansi += qv::Utf8ToAnsi(utf8);
    utf8.clear();
  };
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] != '\\' || i + 1 >= quoted.size()) {
      utf8 += quoted[i];
    } else if (quoted[i + 1] == 'x' && i + 3 < quoted.size() && HexDigit(quoted[i + 2]) >= 0 &&
               HexDigit(quoted[i + 3]) >= 0) {
      flush();
      ansi += qv::OemToAnsi(std::string(1, static_cast<char>(HexDigit(quoted[i + 2]) * 16 + HexDigit(quoted[i + 3]))));
      i += 3;
    } else {
      utf8 += quoted[++i];
    }
  }
  flush();
  return ansi;
}

std::optional<double> Number(const std::string& text) {
  if (text == "skip") {
    // A polyline segment that is not drawn: all 64 bits set.
    uint64_t bits = ~uint64_t{0};
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  char* end = nullptr;
  double value = qv::Strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0') return std::nullopt;
  return value;
}

bool IsHidden(double segment) {
  uint64_t bits;
  std::memcpy(&bits, &segment, sizeof bits);
  return bits == ~uint64_t{0};
}

// One element line: its type word, named numbers and quoted text.
struct ElementLine {
  std::string type;
  std::map<std::string, double> values;
  std::string text;
  double Get(const char* name) const {
    auto found = values.find(name);
    return found != values.end() ? found->second : 0.0;
  }
};

std::optional<ElementLine> ParseElement(const std::vector<Token>& tokens) {
  ElementLine element;
  element.type = tokens[0].text;
  bool attributesSeen = false;
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.quoted) {
      element.text = AnsiText(t.text);
      continue;
    }
    auto equals = t.text.find('=');
    if (equals == std::string::npos) continue;  // the handle ("#12")
    std::string key = t.text.substr(0, equals);
    // The first "a=" holds the attributes; an ellipse's semi-axis "a" follows it.
    if (key == "a" && !attributesSeen) {
      attributesSeen = true;
      continue;
    }
    if (key == "p" || key == "raw") continue;
    std::optional<double> value = Number(t.text.substr(equals + 1));
    // An infinite or undefined value ("inf", "nan") makes the element as malformed as a word would: it has no
    // place and no extent to draw.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    element.values[key] = *value;
  }
  return element;
}

// A run of an ellipse (a = b for circles), from start over sweep radians, rotated about its centre.
Stroke EllipseRun(SketchPoint centre, double a, double b, double rotation, double start, double sweep) {
  Stroke stroke;
  // Values that are finite each can still give a sweep or size that is not (a huge radius, an undefined angle):
  // such a run has nothing to draw. A sweep of many turns is drawn as one turn's steps at most a few times over.
  if (!std::isfinite(sweep) || !std::isfinite(start) || !std::isfinite(a) || !std::isfinite(b) ||
      !std::isfinite(rotation)) {
    return stroke;
  }
  const double turns = std::min(std::fabs(sweep) / kTurn, 4.0);
  int steps = std::max(2, static_cast<int>(std::ceil(turns * kCircleSteps)));
  double c = std::cos(rotation), s = std::sin(rotation);
  for (int i = 0; i <= steps; ++i) {
    double t = start + sweep * i / steps;
    double x = a * std::cos(t), y = b * std::sin(t);
    stroke.push_back({centre.x + x * c - y * s, centre.y + x * s + y * c});
  }
  return stroke;
}

// The sweep from start to end counter-clockwise; equal angles make a full turn.
double CounterClockwiseSweep(double start, double end) {
  double sweep = std::fmod(end - start, kTurn);
  if (sweep <= 0) sweep += kTurn;
  return sweep;
}

// A polyline segment from p to q whose value is the signed rise of its arc (positive bulges to the left of the
// direction of travel), appended to the stroke without its first point.
void AppendSegment(Stroke& stroke, SketchPoint p, SketchPoint q, double segment) {
  double chord = std::hypot(q.x - p.x, q.y - p.y);
  if (segment == 0 || !std::isfinite(segment) || chord < 1e-12) {
    stroke.push_back(q);
    return;
  }
  double rise = std::fabs(segment);
  double radius = (chord * chord / 4 + rise * rise) / (2 * rise);
  double lx = -(q.y - p.y) / chord, ly = (q.x - p.x) / chord;  // left of travel
  double sign = segment > 0 ? 1.0 : -1.0;
  SketchPoint mid{(p.x + q.x) / 2, (p.y + q.y) / 2};
  SketchPoint centre{mid.x + lx * (segment - sign * radius), mid.y + ly * (segment - sign * radius)};
  double included = 4 * std::atan(2 * rise / chord);
  double start = std::atan2(p.y - centre.y, p.x - centre.x);
  Stroke run = EllipseRun(centre, radius, radius, 0, start, segment > 0 ? -included : included);
  if (run.empty()) {  // an arc too large to draw: its chord stands in
    stroke.push_back(q);
    return;
  }
  run.back() = q;
  stroke.insert(stroke.end(), run.begin() + 1, run.end());
}

struct VertexLine {
  double segment;
  SketchPoint at;
};

// Strokes of a polyline or hatch outline; a segment that is not drawn breaks the stroke.
void AddVertexStrokes(Sketch& sketch, const std::vector<VertexLine>& vertices, bool closed) {
  if (vertices.empty()) return;
  Stroke stroke{vertices[0].at};
  auto finish = [&] {
    if (stroke.size() > 1) sketch.strokes.push_back(stroke);
  };
  for (std::size_t i = 1; i < vertices.size(); ++i) {
    if (IsHidden(vertices[i].segment)) {
      finish();
      stroke = {vertices[i].at};
      continue;
    }
    AppendSegment(stroke, vertices[i - 1].at, vertices[i].at, vertices[i].segment);
  }
  if (closed && vertices.size() > 2) stroke.push_back(vertices[0].at);
  if (vertices.size() == 1) stroke.push_back(vertices[0].at);
  finish();
}

void AddElement(Sketch& sketch, const ElementLine& e, const std::vector<VertexLine>& vertices) {
  const std::string& t = e.type;
  auto at = [&](const char* x, const char* y) { return SketchPoint{e.Get(x), e.Get(y)}; };
  if (t == "line") {
    sketch.strokes.push_back({at("x1", "y1"), at("x2", "y2")});
  } else if (t == "centreline") {
    // A centre mark: a cross about the centre (x1, y1) with arms as long as its last size v5.
    const double x = e.Get("x1"), y = e.Get("y1"), arm = std::fabs(e.Get("v5"));
    sketch.strokes.push_back({SketchPoint{x - arm, y}, SketchPoint{x + arm, y}});
    sketch.strokes.push_back({SketchPoint{x, y - arm}, SketchPoint{x, y + arm}});
  } else if (t == "circle") {
    double r = std::fabs(e.Get("r"));
    sketch.strokes.push_back(EllipseRun(at("cx", "cy"), r, r, 0, 0, kTurn));
  } else if (t == "arc") {
    // A negative radius runs clockwise from start to end about the same circle.
    double r = e.Get("r"), start = e.Get("start"), end = e.Get("end");
    double sweep = r >= 0 ? CounterClockwiseSweep(start, end) : -CounterClockwiseSweep(end, start);
    sketch.strokes.push_back(EllipseRun(at("cx", "cy"), std::fabs(r), std::fabs(r), 0, start, sweep));
  } else if (t == "ellipse") {
    sketch.strokes.push_back(EllipseRun(at("cx", "cy"), e.Get("a"), e.Get("b"), e.Get("rotation"), 0, kTurn));
  } else if (t == "elliptic-arc") {
    sketch.strokes.push_back(EllipseRun(at("cx", "cy"), e.Get("a"), e.Get("b"), e.Get("rotation"), e.Get("start"),
                                        CounterClockwiseSweep(e.Get("start"), e.Get("end"))));
  } else if (t == "polyline") {
    AddVertexStrokes(sketch, vertices, e.Get("closed") == 1);
  } else if (t == "hatch") {
    AddVertexStrokes(sketch, vertices, true);
  } else if (t.rfind("dim-", 0) == 0) {
    SketchPoint l1 = at("lx1", "ly1"), l2 = at("lx2", "ly2");
    sketch.strokes.push_back({at("x1", "y1"), l1});
    sketch.strokes.push_back({at("x2", "y2"), l2});
    sketch.strokes.push_back({l1, l2});
    if (!e.text.empty()) sketch.texts.push_back({{(l1.x + l2.x) / 2, (l1.y + l2.y) / 2}, e.text});
  } else if (t == "text" || t == "textblock") {
    sketch.texts.push_back({at("x", "y"), e.text});
  } else if (t == "point") {
    // A point shows as a small cross of a fixed share of a unit.
    SketchPoint p = at("x", "y");
    sketch.strokes.push_back({{p.x - 0.5, p.y}, {p.x + 0.5, p.y}});
    sketch.strokes.push_back({{p.x, p.y - 0.5}, {p.x, p.y + 0.5}});
  }
}

}  // namespace

Sketch ReadSketch(std::string_view content) {
  Sketch sketch;
  bool inElements = false;
  std::optional<ElementLine> pending;
  std::vector<VertexLine> vertices;
  auto flush = [&] {
    if (pending) AddElement(sketch, *pending, vertices);
    pending.reset();
    vertices.clear();
  };

  std::size_t start = 0;
  while (start <= content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    std::vector<Token> tokens = Tokenize(line);
    if (tokens.empty() || tokens[0].quoted || tokens[0].text[0] == '#') continue;
    if (!inElements) {
      inElements = tokens[0].text == "elements";
      continue;
    }
    const std::string& word = tokens[0].text;
    if (word == "info") continue;
    if (word == "v") {
      if (!pending || tokens.size() != 4) continue;
      std::optional<double> segment = Number(tokens[1].text), x = Number(tokens[2].text), y = Number(tokens[3].text);
      if (segment && x && y) vertices.push_back({*segment, {*x, *y}});
      continue;
    }
    flush();
    pending = ParseElement(tokens);
  }
  flush();
  return sketch;
}

}  // namespace skizzor
