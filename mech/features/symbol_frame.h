// The frame the drawing symbols of Kelvrin share: the symbol dialog's base (edit mode, language texts, caption,
// tooltips, profile and re-edit values), the attribute text that tags every element of a symbol, the symbol's
// attribute sets and text style, texts sized to the symbol, the macro of plain elements and its placement by
// anchor point and direction.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hostapi/host_callback.h"
#include "hostapi/records.h"
#include "platform/dialog/framework.h"

// One value of a symbol: its profile and attribute-text key and its text.
using SymbolValue = std::pair<std::string, std::string>;

// The module profile's path (the application's profile name).
std::string SymbolProfile();
// Key of the language file's section (default when missing), at most 255 characters.
std::string SymbolLanguageText(const char* section, const char* key, const char* defaultText = "");
// The same for the host's prompt, mouse texts and message boxes: in OEM, the built-in text given in OEM.
std::string SymbolHostText(const char* section, const char* key, const char* oemDefault = "");

// Writes the values as the attribute text of section "<command>" (closed by "END" with an empty value) into a
// new temporary file in one write, reads it back as a parameter block (host code 14), deletes the file and
// registers the block (code 34). Returns the block's handle.
// With information given, the file is also read (code 14, at most informationBytes) into it before it goes: the
// lines as a group's information, its result the number of lines.
// A file that could not be made or written whole would tag the symbol with no values or some of them, which the
// re-edit cannot read back: it is said (HandOverWritten, the file's name), not handed to the host, and nothing is
// returned; the symbol is then not placed.
struct SymbolInformation {
  std::vector<char> text;
  int16_t lines = 0;
};
std::optional<uint16_t> RegisterSymbolAttributeText(const char* command, const std::vector<SymbolValue>& values,
                                                    SymbolInformation* information = nullptr,
                                                    int32_t informationBytes = 0);

// A text of a symbol holds at most this many characters: its text controls take no more, and the symbol draws no
// more.
constexpr int kSymbolTextChars = 255;
// Whether the values' attribute text fits the tag whole: every text within kSymbolTextChars and the lines with their
// NULs within the parameter block's 6000 bytes.
bool SymbolAttributeTextFits(const char* command, const std::vector<SymbolValue>& values);

// The defaults of an attribute set's six keys.
struct SymbolSetDefaults {
  int colour = 0;
  int lineStyle = 1;
  int width = 1;
  int pen = 1;  // as stored, counted from 1
  int layer = 0;
  int group = 0;
};

// The set "<prefix>Color" ... "<prefix>Gruppe" of the profile section, key by key with the given defaults, the
// pen used from 0; its last field is the parameter block's handle.
AttributeSet ReadSymbolAttributeSet(const char* section, const char* prefix, const SymbolSetDefaults& defaults,
                                    uint16_t blockHandle);

// "Texthoehe" (default 3.5) and "TextVerdeckung" (1: texts keep their masking area; default 0).
struct SymbolTextStyle {
  double height = 3.5;
  bool masking = false;
};
SymbolTextStyle ReadSymbolTextStyle(const char* section);

// A text line laid out with the host's current settings and sized to the style's height (its width, +104, as the
// host lays it out), masking cleared unless the style keeps it. With oem set, the text is converted to the OEM
// code page when the host stores texts in OEM (character-set byte set).
TextData SymbolText(const std::string& text, const SymbolTextStyle& style, bool oem);

// The elements of one symbol in symbol coordinates (anchor at the origin, x along the placement direction), in
// the order they are added; each points at an attribute set the caller keeps alive until Insert.
class SymbolMacro {
 public:
  void AddLine(AttributeSet* set, double x1, double y1, double x2, double y2);
  void AddCircle(AttributeSet* set, double cx, double cy, double r);
  void AddArc(AttributeSet* set, const ArcData& arc);
  // A polyline of the header's settings through the points, its vertices added by the host (straight segments;
  // a segment value given with a point, e.g. all bits set for a gap). With zeroBehind the record is the
  // extended one whose pointer behind the header points at a double 0.
  struct PolylinePoint {
    double x, y;
    const double* segment = nullptr;
  };
  void AddPolyline(AttributeSet* set, const PolylineData& header, const std::vector<PolylinePoint>& points,
                   bool zeroBehind);
  // The text at (x, y), turned by angle (radians).
  void AddText(AttributeSet* set, TextData text, double x, double y, double angle = 0.0);
  int Count() const { return static_cast<int>(entries_.size()); }
  const std::vector<ElementEntry>& Entries() const { return entries_; }
  // Inserts the elements as one group of that name (code 47, flags 218: placed at the anchor, turned by the
  // angle), then finishes the changes. Returns the group's handle.
  int32_t Insert(const char* macroName, const PointXY& anchor, double angle);

 private:
  std::deque<LineData> lines_;
  std::deque<CircleData> circles_;
  std::deque<TextData> texts_;
  std::deque<ArcData> arcs_;
  struct StoredPolyline {
    SectionPolylineData record{};
    double zero = 0.0;
    std::vector<PolylineVertex> vertices;
  };
  std::deque<StoredPolyline> polylines_;
  std::vector<ElementEntry> entries_;
};

// The header of a leader polyline whose first vertex carries an arrowhead of the text height h: length 0.8h,
// width 2 · 0.8h · tan 15°, the arrow kind ("Pfeil": 1 filled, 0 not filled).
PolylineData ArrowPolylineHeader(double h, int arrowKind);

// Where and in which direction the user places a symbol.
struct SymbolPlacement {
  PointXY anchor{};
  double angle = 0.0;  // radians, atan2 of the direction point minus the anchor
};

// The placement state the preview callback keeps between its calls and the placement: the anchor, the cursor
// point the host writes, and the angle.
SymbolPlacement& SymbolPreviewState();
PointXY& SymbolPreviewCursor();

// The mouse texts of a point input: keys of the command's language section with built-in texts.
struct SymbolMouseTexts {
  const char* leftKey;
  const char* rightKey;
  const char* leftDefault;
  const char* rightDefault;
};

// One placement: the anchor point (code 9) with the first mouse texts, the direction point with the preview
// callback (code 1, anchor as its data) with the second, the mouse texts cleared. False when either input is
// cancelled (or answers anything but a point).
bool InputSymbolPlacement(const char* command, const SymbolMouseTexts& anchorTexts,
                          const SymbolMouseTexts& directionTexts, PluginCallback preview, SymbolPlacement& placement);

// Places symbols until a point input is cancelled, or once in re-edit mode: build makes and inserts the symbol
// of one placement. Returns the number of symbols placed.
int PlaceSymbols(const char* command, int symbolEditMode, const SymbolMouseTexts& anchorTexts,
                 const SymbolMouseTexts& directionTexts, PluginCallback preview,
                 const std::function<void(const SymbolPlacement&)>& build);

// The base of the symbol dialogs: the command, its profile section and help page; the edit mode the shell sets
// (0 new symbol, 1 re-edit, 2 repeat); language texts, caption and the common buttons; a tooltip control that
// sees every message before the dialog; values of the profile or of the re-edit file.
class CSymbolDialog : public CDialog {
 public:
  int SymbolEditMode = 0;

  const char* Command() const { return command_; }
  const char* Section() const { return section_; }

 protected:
  CSymbolDialog(const qv::DialogTemplate& dialogTemplate, const char* command, const char* section,
                const char* helpTopic, CWnd* parent);

  BOOL PreTranslateMessage(MSG* message) override;

  // Key of the command's language section (or of languageSection, e.g. "100-O").
  std::string Text(const char* key, const char* defaultText = "") const;
  // The same for the host (SymbolHostText).
  std::string HostText(const char* key, const char* oemDefault = "") const;
  // The caption "<[VERSION] Caption>- <text 1>" (titleDefault without it) and the texts of the common buttons
  // from "Generell" (1 OK, 2 Cancel, 3 Options, 4 Help) for the ids given (0: the dialog has none).
  void SetCaptionAndButtons(int optionsId, int helpId, const char* titleDefault = "");
  void SetItemText(int id, const char* key, const char* defaultText = "");
  // The text controls (edits and combo boxes with an edit field) take at most kSymbolTextChars characters.
  void LimitTexts(std::initializer_list<int> edits, std::initializer_list<int> combos);
  // OK's check before the dialog closes: false, after a message, when the values' attribute text would not fit
  // the tag (the dialog then stays open; nothing is cut).
  bool AttributeTextFits(const std::vector<SymbolValue>& values) const;
  // Creates and activates the tooltip control, then gives each control the text of its key.
  void CreateTips(const std::vector<std::pair<int, const char*>>& tips);

  std::string ProfileValue(const char* key, const char* defaultText) const;
  void WriteProfileValue(const char* key, const std::string& value) const;
  // The values, in order, in one write of the settings file: a host ended half way leaves the old ones or the new.
  void WriteProfileValues(const std::vector<SymbolValue>& values) const;
  // The key of section "<command>" of the re-edit file.
  std::string EditValue(const char* key, const char* defaultText) const;
  bool FromEditFile() const { return SymbolEditMode == 1 || SymbolEditMode == 2; }

  void ShowHelpTopic() const;
  // Hands the help page's callback to the host, so that help during the placement shows it.
  void RegisterHelp() const;
  // The help button's handler and F1: the help page.
  void OnHelp() { ShowHelpTopic(); }
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;
  // The options button's handler: the symbol's options dialog, modal.
  template <class Options>
  void ShowOptions() {
    auto options = std::make_unique<Options>(this);
    options->DoModal();
  }

  CToolTipCtrl m_ToolTip;
  const char* languageSection_;

 private:
  const char* command_;
  const char* section_;
  const char* helpTopic_;
};
