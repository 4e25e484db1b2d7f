// The frame the drawing symbols of Kelvrin share.
#include "mech/features/symbol_frame.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>

#include "foundation/config_dateien.h"
#include "foundation/hand_over.h"
#include "foundation/ini_texts.h"
#include "foundation/language_text.h"
#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "mech/features/edit_exchange_file.h"
#include "mech/help_topics.h"
#include "mech/kelvrin_strings.h"
#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/profile.h"
#include "platform/temp_files.h"

namespace {

// Buffer size of every profile and language read here; GetPrivateProfileStringA cuts longer values
// so that at most 255 characters and the NUL fit.
constexpr int kFrameTextBytes = 256;
// A parameter block holds at most this many bytes of text.
constexpr int32_t kBlockTextBytes = 6000;
// OK refuses values whose attribute text would not fit the tag.
constexpr const char* kTextsTooLong =
    "Die Angaben des Symbols sind zu lang: ein Text darf höchstens 255 Zeichen haben, alle Angaben zusammen "
    "höchstens 6000.\nBitte kürzen.";
// Flags of an absolute placement by the given point and angle.
constexpr int32_t kPlaceAbsolute = 218;

std::string ReadKey(const char* file, const char* section, const char* key, const char* defaultText) {
  // The buffer is zeroed and GetPrivateProfileStringA copies defaultText when the key or section
  // is missing, so the result is always a terminated string.
  char text[kFrameTextBytes] = {};
  GetPrivateProfileStringA(section, key, defaultText, text, kFrameTextBytes, file);
  return text;
}

int ReadInt(const char* section, const char* key, int defaultValue) {
  // The default is passed as text, so a missing key yields it unchanged. Text that is not a number
  // yields 0 through atoi, not the default.
  return std::atoi(ReadKey(SymbolProfile().c_str(), section, key, std::to_string(defaultValue).c_str()).c_str());
}

// The language file, read anew for each text as the profile may name another.
std::string Strings() { return KelvrinStringsFile(); }

}  // namespace

int ChoiceOf(const std::string& text, const SymbolChoice& choice) {
  // As atoi reads a number, but one beyond the int range is beyond every choice, not a number it wraps to.
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  // Example with lowest 0, highest 2 and default 1: "2" gives 2, "5" gives 1, "99999999999" gives
  // 1 instead of a wrapped int, and "abc" gives 0 because strtoll reads no digits.
  return value >= choice.lowest && value <= choice.highest ? static_cast<int>(value) : choice.defaultValue;
}

int ReadSymbolChoice(const std::string& file, const char* section, const SymbolChoice& choice) {
  // A missing key reads as the choice's own default, which then passes through the same range
  // check.
  return ChoiceOf(ReadKey(file.c_str(), section, choice.key, std::to_string(choice.defaultValue).c_str()), choice);
}

std::string SymbolProfile() {
  const CWinApp* app = AfxGetApp();
  // Without an application object the path is empty.
  return app != nullptr ? app->profileName : std::string();
}

std::string SymbolLanguageText(const char* section, const char* key, const char* defaultText) {
  return qv::ReadLanguageText(Strings(), section, key, defaultText, kFrameTextBytes);
}

std::string SymbolHostText(const char* section, const char* key, const char* oemDefault) {
  return qv::ReadHostLanguageText(Strings(), section, key, oemDefault, kFrameTextBytes);
}

std::optional<uint16_t> RegisterSymbolAttributeText(const char* command, const std::vector<SymbolValue>& values,
                                                    SymbolInformation* information, int32_t informationBytes) {
  char folder[kMaxPath] = {};
  char file[kMaxPath] = {};
  // GetTempFileNameA with unique number 0 creates an empty file named with the prefix "sym" in the
  // temporary folder. If either call fails, nothing is written and no handle is returned.
  if (GetTempPathA(kMaxPath, folder) == 0 || GetTempFileNameA(folder, "sym", 0, file) == 0) {
    // No file was made: the folder it would lie in is named.
    HandOverWritten(folder[0] != '\0' ? folder : "TEMP", false);
    return std::nullopt;
  }
  bool written = false;
  {
    // The writes happen within the lifetime of the HandOver on the file, and written comes from
    // its Commit. The file is read only after this scope ends.
    HandOver tag(file);
    for (const SymbolValue& value : values) {
      WritePrivateProfileStringA(command, value.first.c_str(), value.second.c_str(), file);
    }
    // "END" with an empty value closes the section as the line "END=", after every value and in
    // the order the values are given.
    WritePrivateProfileStringA(command, "END", "", file);
    written = tag.Commit();
  }
  auto block = std::make_unique<ParameterBlock>();
  // The block is zeroed, so its line count and text start empty whatever the host reads later.
  std::memset(block.get(), 0, sizeof(ParameterBlock));
  if (written) {
    // The host reads at most kBlockTextBytes of the file, and its result, the number of lines,
    // becomes the block's line count.
    const int32_t lines = HostReadTextFile(file, block->text, kBlockTextBytes);
    block->lineCount = static_cast<uint16_t>(lines);
    if (information != nullptr) {
      // The information buffer is sized to informationBytes and filled with NULs before the second
      // read of the same file.
      information->text.assign(static_cast<std::size_t>(informationBytes), '\0');
      information->lines = static_cast<int16_t>(HostReadTextFile(file, information->text.data(), informationBytes));
    }
  }
  // The temporary file is deleted whether or not the writes succeeded; the block is registered
  // only after a full write.
  DeleteFileA(file);
  if (!written) return std::nullopt;
  return static_cast<uint16_t>(HostRegisterParameterBlock(block.get()));
}

bool SymbolAttributeTextFits(const char* command, const std::vector<SymbolValue>& values) {
  // The block's lines: "[<command>]", "<key>=<value>" for each value and "END=", each ended by a NUL.
  std::size_t bytes = std::strlen(command) + 3;
  for (const SymbolValue& value : values) {
    // A single text longer than kSymbolTextChars rejects the whole set, whatever the total.
    if (value.second.size() > static_cast<std::size_t>(kSymbolTextChars)) return false;
    bytes += value.first.size() + 1 + value.second.size() + 1;
  }
  bytes += std::strlen("END=") + 1;
  return bytes <= static_cast<std::size_t>(kBlockTextBytes);
}

AttributeSet ReadSymbolAttributeSet(const char* section, const char* prefix, const SymbolSetDefaults& defaults,
                                    uint16_t blockHandle) {
  const std::string p = prefix;
  AttributeSet set{};
  set.colour = static_cast<uint8_t>(ReadInt(section, (p + "Color").c_str(), defaults.colour));
  set.lineStyle = static_cast<uint8_t>(ReadInt(section, (p + "Lstyle").c_str(), defaults.lineStyle));
  set.width = static_cast<uint8_t>(ReadInt(section, (p + "Width").c_str(), defaults.width));
  // The profile counts pens from 1, so a stored 1 becomes pen 0.
  set.pen = static_cast<uint8_t>(ReadInt(section, (p + "Pen").c_str(), defaults.pen) - 1);
  // Layer and group are read with atol and cast to int16_t, not through ReadInt.
  set.layer = static_cast<int16_t>(std::atol(
      ReadKey(SymbolProfile().c_str(), section, (p + "Layer").c_str(), std::to_string(defaults.layer).c_str())
          .c_str()));
  set.group = static_cast<int16_t>(std::atol(
      ReadKey(SymbolProfile().c_str(), section, (p + "Gruppe").c_str(), std::to_string(defaults.group).c_str())
          .c_str()));
  set.handleOrMask = blockHandle;
  return set;
}

SymbolTextStyle ReadSymbolTextStyle(const char* section) {
  SymbolTextStyle style;
  style.height = qv::Atof(ReadKey(SymbolProfile().c_str(), section, "Texthoehe", "3.5").c_str());
  // Only the exact value 1 keeps the masking area; any other number, or a missing key, clears it.
  style.masking = ReadInt(section, "TextVerdeckung", 0) == 1;
  return style;
}

TextData SymbolText(const std::string& text, const SymbolTextStyle& style, bool oem) {
  TextData record{};
  const auto put = [&record](const std::string& value) {
    // Text is cut to one byte less than the buffer and always ends with a NUL. The record's text
    // pointer is aimed at its own buffer.
    const std::size_t length = std::min<std::size_t>(value.size(), sizeof(record.buffer) - 1);
    std::memcpy(record.buffer, value.data(), length);
    record.buffer[length] = '\0';
    record.text = record.buffer;
  };
  put(text);
  // The first layout fills the record with the host's current text settings, including the height
  // and measures that are scaled next.
  HostLayoutText(kTypeTextLine, 1, &record);
  // A height of 0 skips the scaling, which would divide by zero. Example: host height 2.5 and
  // style height 3.5 give a factor of 1.4 for both measures and the height.
  if (record.height != 0.0) {
    const double factor = style.height / record.height;
    record.measure16 *= factor;
    record.height *= factor;
    record.measure32 *= factor;
  }
  if (!style.masking) record.flag83 = 0;
  // The host stores texts in the OEM code page when the laid-out record's character-set byte is set (255).
  if (oem && record.oemText != 0) put(qv::AnsiToOem(text));
  HostLayoutText(kTypeTextLine, 0, &record);
  return record;
}

void SymbolMacro::AddLine(AttributeSet* set, double x1, double y1, double x2, double y2) {
  // The deques keep every element at a fixed address as more are pushed, and entries_ holds
  // pointers to them, so the macro must outlive the insert.
  lines_.push_back(LineData{x1, y1, x2, y2});
  entries_.push_back(ElementEntry{set, &lines_.back(), 0, kTypeLine});
}

void SymbolMacro::AddCircle(AttributeSet* set, double cx, double cy, double r) {
  circles_.push_back(CircleData{cx, cy, r});
  entries_.push_back(ElementEntry{set, &circles_.back(), 0, kTypeCircle});
}

void SymbolMacro::AddArc(AttributeSet* set, const ArcData& arc) {
  arcs_.push_back(arc);
  entries_.push_back(ElementEntry{set, &arcs_.back(), 0, kTypeArc});
}

void SymbolMacro::AddPolyline(AttributeSet* set, const PolylineData& header, const std::vector<PolylinePoint>& points,
                              bool zeroBehind) {
  // The stored polyline is put in place first, so the vertex buffer and the zero double the record
  // points at belong to the deque element. The vertex buffer never grows beyond
  // kMaxPolylineVertices.
  polylines_.emplace_back();
  StoredPolyline& stored = polylines_.back();
  stored.record.polyline = header;
  // The count is reset, so the host appends vertices from the first one whatever the header held.
  stored.record.polyline.vertexCount = 0;
  stored.vertices.resize(std::min<std::size_t>(points.size(), kMaxPolylineVertices));
  stored.record.polyline.vertices = stored.vertices.data();
  stored.record.zeroValue = zeroBehind ? &stored.zero : nullptr;
  for (const PolylinePoint& point : points) {
    // The segment value is copied to a local and its address is handed to the host; a point
    // without one passes null.
    double segment = point.segment != nullptr ? *point.segment : 0.0;
    HostAddPolylineVertex(&stored.record.polyline, point.segment != nullptr ? &segment : nullptr, point.x, point.y);
  }
  entries_.push_back(ElementEntry{set, &stored.record, 0, kTypePolyline});
}

void SymbolMacro::AddText(AttributeSet* set, TextData text, double x, double y, double angle) {
  texts_.push_back(text);
  TextData& stored = texts_.back();
  // The copy's text pointer still points into the argument's buffer, so it is aimed at the stored
  // copy's own buffer.
  stored.text = stored.buffer;
  stored.x = x;
  stored.y = y;
  stored.angle2 = angle;
  entries_.push_back(ElementEntry{set, &stored, 0, kTypeTextLine});
}

int32_t SymbolMacro::Insert(const char* macroName, const PointXY& anchor, double angle) {
  MacroHeaderData name{macroName, 0, 0, nullptr};
  PlacementBlock placement{};
  placement.scale = 1.0;
  placement.rotation = angle;
  placement.x = anchor.x;
  placement.y = anchor.y;
  placement.flags = kPlaceAbsolute;
  // Every entry added so far goes in as one group at the anchor, scaled 1 and turned by the angle;
  // the changes are finished right after.
  const int32_t handle = HostInsertElementGroup(&name, entries_.data(), Count(), &placement, 0, 0);
  HostFinishChanges();
  return handle;
}

PolylineData ArrowPolylineHeader(double h, int arrowKind) {
  constexpr uint8_t kArrowAtStart = 2;
  PolylineData header{};
  // Example for h = 3.5: the arrow length is 2.8 and its width is 2 · 2.8 · tan 15°, about 1.50.
  header.property32 = 0.8 * h;
  header.property40 = 2.0 * 0.8 * h * std::tan(std::numbers::pi / 12.0);
  header.property66 = kArrowAtStart;
  header.property67 = static_cast<uint8_t>(arrowKind);
  return header;
}

SymbolPlacement& SymbolPreviewState() {
  // One function-local state for all symbols, shared between InputSymbolPlacement and the preview
  // callback that gets the anchor as its data.
  static SymbolPlacement state;
  return state;
}

PointXY& SymbolPreviewCursor() {
  static PointXY cursor;
  return cursor;
}

bool InputSymbolPlacement(const char* command, const SymbolMouseTexts& anchorTexts,
                          const SymbolMouseTexts& directionTexts, PluginCallback preview, SymbolPlacement& placement) {
  const std::string strings = Strings();
  IniToHostButtonTexts(anchorTexts.leftDefault, anchorTexts.rightDefault, command, anchorTexts.leftKey,
                       anchorTexts.rightKey, strings.c_str());
  SymbolPlacement& state = SymbolPreviewState();
  // The state is reset for each placement, so an anchor or angle from the previous symbol does not
  // linger.
  state = SymbolPlacement{};
  // Any answer but 1 ends here, and the caller's placement is left untouched.
  if (HostInputPoint(&state.anchor, 0, 1) != 1) return false;
  IniToHostButtonTexts(directionTexts.leftDefault, directionTexts.rightDefault, command, directionTexts.leftKey,
                       directionTexts.rightKey, strings.c_str());
  PointXY& cursor = SymbolPreviewCursor();
  // The cursor starts at the anchor, so a direction input the host answers without moving gives
  // atan2(0, 0), an angle of 0.
  cursor = state.anchor;
  const int32_t answer = HostInputPointWithPreview(&cursor, 0, preview, &state.anchor);
  // The mouse texts are cleared before the answer is checked, so they are cleared on cancel as
  // well.
  ClearHostPrompts(1, 0);
  if (answer != 1) return false;
  // The direction point as given, also when the preview never ran.
  state.angle = std::atan2(cursor.y - state.anchor.y, cursor.x - state.anchor.x);
  placement = state;
  return true;
}

int PlaceSymbols(const char* command, int symbolEditMode, const SymbolMouseTexts& anchorTexts,
                 const SymbolMouseTexts& directionTexts, PluginCallback preview,
                 const std::function<void(const SymbolPlacement&)>& build) {
  int placed = 0;
  SymbolPlacement placement;
  // Each successful input calls build once. In mode 1 the loop stops after the first symbol;
  // otherwise three placements and a cancel return 3.
  while (InputSymbolPlacement(command, anchorTexts, directionTexts, preview, placement)) {
    build(placement);
    ++placed;
    if (symbolEditMode == 1) break;
  }
  return placed;
}

CSymbolDialog::CSymbolDialog(const qv::DialogTemplate& dialogTemplate, const char* command, const char* section,
                             const char* helpTopic, CWnd* parent)
    : CDialog(dialogTemplate, parent),
      languageSection_(command),
      command_(command),
      section_(section),
      helpTopic_(helpTopic) {}

BOOL CSymbolDialog::PreTranslateMessage(MSG* message) {
  // The tooltip sees each message before the dialog's own handling.
  m_ToolTip.RelayEvent(message);
  return CDialog::PreTranslateMessage(message);
}

std::string CSymbolDialog::Text(const char* key, const char* defaultText) const {
  return SymbolLanguageText(languageSection_, key, defaultText);
}

std::string CSymbolDialog::HostText(const char* key, const char* oemDefault) const {
  return SymbolHostText(languageSection_, key, oemDefault);
}

void CSymbolDialog::SetCaptionAndButtons(int optionsId, int helpId, const char* titleDefault) {
  const std::string caption = ReadKey(SymbolProfile().c_str(), "VERSION", "Caption", "");
  // With an empty [VERSION] Caption the title reads "- <text 1>", the dash kept.
  SetWindowText((caption + "- " + Text("1", titleDefault)).c_str());
  const std::string strings = Strings();
  IniToDlgItemText(m_hWnd, IDOK, "OK", "Generell", "1", strings.c_str());
  IniToDlgItemText(m_hWnd, IDCANCEL, "Abbrechen", "Generell", "2", strings.c_str());
  // An id of 0 means the dialog has no such button, and its text is skipped.
  if (optionsId != 0) IniToDlgItemText(m_hWnd, optionsId, "Optionen", "Generell", "3", strings.c_str());
  if (helpId != 0) IniToDlgItemText(m_hWnd, helpId, "Hilfe", "Generell", "4", strings.c_str());
}

void CSymbolDialog::SetItemText(int id, const char* key, const char* defaultText) {
  IniToDlgItemText(m_hWnd, id, defaultText, languageSection_, key, Strings().c_str());
}

void CSymbolDialog::CreateTips(const std::vector<std::pair<int, const char*>>& tips) {
  m_ToolTip.Create(this);
  m_ToolTip.Activate(TRUE);
  // Each control gets the text of its key from the command's language section, with an empty
  // default.
  for (const auto& [id, key] : tips) m_ToolTip.AddTool(GetDlgItem(id), Text(key).c_str());
}

std::string CSymbolDialog::ProfileValue(const char* key, const char* defaultText) const {
  return ReadKey(SymbolProfile().c_str(), section_, key, defaultText);
}

void CSymbolDialog::WriteProfileValue(const char* key, const std::string& value) const {
  WritePrivateProfileStringA(section_, key, value.c_str(), SymbolProfile().c_str());
}

void CSymbolDialog::WriteProfileValues(const std::vector<SymbolValue>& values) const {
  const std::string profile = SymbolProfile();
  // The writes happen within the lifetime of the RememberedEntries on the profile, which the
  // header states makes them one write of the file.
  RememberedEntries save(profile);
  for (const auto& [key, value] : values) {
    WritePrivateProfileStringA(section_, key.c_str(), value.c_str(), profile.c_str());
  }
}

std::string CSymbolDialog::EditValue(const char* key, const char* defaultText) const {
  // Re-edit values are read from the section named by the command, not the profile section.
  return ReadKey(EditExchangeFile().c_str(), command_, key, defaultText);
}

int CSymbolDialog::ProfileChoice(const SymbolChoice& choice) const {
  // The profile choice comes from section_; EditChoice reads the same choice from the command's
  // section of the re-edit file.
  return ReadSymbolChoice(SymbolProfile(), section_, choice);
}

int CSymbolDialog::EditChoice(const SymbolChoice& choice) const {
  return ReadSymbolChoice(EditExchangeFile(), command_, choice);
}

void CSymbolDialog::ShowHelpTopic() const {
  CConfigDateien help;
  help.ShowHelp(helpTopic_);
}

void CSymbolDialog::LimitTexts(std::initializer_list<int> edits, std::initializer_list<int> combos) {
  for (int id : edits) {
    // Controls that do not exist are skipped; the cast is not checked against the control's kind.
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(id))) edit->LimitText(kSymbolTextChars);
  }
  for (int id : combos) {
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(id))) combo->LimitText(kSymbolTextChars);
  }
}

bool CSymbolDialog::AttributeTextFits(const std::vector<SymbolValue>& values) const {
  // The message shows only when the values do not fit; on success the dialog closes silently.
  if (SymbolAttributeTextFits(command_, values)) return true;
  AfxMessageBox(kTextsTooLong, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void CSymbolDialog::RegisterHelp() const { RegisterHelpTopic(helpTopic_); }

BOOL CSymbolDialog::OnHelpInfo(HELPINFO* /*helpInfo*/) {
  ShowHelpTopic();
  return TRUE;
}
