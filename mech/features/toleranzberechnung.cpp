// Command 134, the ISO fit calculation on one dimension: its fits shown with limits, deviations and clearances,
// written back into the dimension's text, and on request one zone's limits or deviations placed beside it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/element_wrappers.h"
#include "foundation/ini_texts.h"
#include "hostapi/host_functions.h"
#include "mech/features/feature_commands.h"
#include "mech/features/toleranzberechnung_dlg.h"
#include "mech/features/toleranzsuche.h"
#include "mech/kelvrin_strings.h"
#include "platform/codepage.h"
#include "platform/number_text.h"

namespace {

constexpr const char* kSection = "134";
constexpr const char* kAnnotationMacro = "Toleranzangabe.MAC";
constexpr int16_t kInfoBytes = 32000;
// The dimension's three strings: text, upper and lower fit.
constexpr std::size_t kDimensionTextBytes = 255;
// The annotation's texts are this part of the dimension's text sizes.
constexpr double kAnnotationTextScale = 0.7;
// A line of the annotation is this many text heights (times the line spacing) high.
constexpr double kLineHeights = 1.6;
// The user places the annotation.
constexpr int32_t kPlaceByUser = 138;

// Everything the pick fills, kept together on the heap; the command zeroes it first, so the byte
// behind the three strings stays NUL after they are copied in.
struct Picked {
  ElementRecord record;
  char info[kInfoBytes];
  char strings[kDimensionTextBytes + 1];  // the three strings, NUL behind each
};

// The n-th of the three strings (0 text, 1 upper fit, 2 lower fit).
std::string PickedDimensionString(const Picked& picked, int n) {
  const char* at = picked.strings;
  const char* end = picked.strings + kDimensionTextBytes;
  // Each step skips one string and its NUL without passing the buffer's end. With the strings
  // "20", "H7" and "g6", n 1 skips "20" and its NUL and returns "H7"; a string behind the end
  // comes back empty.
  for (int i = 0; i < n && at < end; ++i) at += strnlen(at, static_cast<std::size_t>(end - at)) + 1;
  return at < end ? std::string(at, strnlen(at, static_cast<std::size_t>(end - at))) : std::string();
}

// "H7" gives "H" and "7": the text without its trailing digits, and without its leading letters.
void SplitFit(const std::string& fit, CString& letters, CString& grade) {
  // Both scans run over the whole text, so "JS12" gives "JS" and "12", and a text of letters only
  // gives an empty grade.
  std::size_t end = fit.size();
  while (end > 0 && qv::IsAsciiDigit(fit[end - 1])) --end;
  letters = fit.substr(0, end);
  std::size_t start = 0;
  while (start < fit.size() && qv::IsAsciiLetter(fit[start])) ++start;
  grade = fit.substr(start);
}

// The zone's deviations and limits into the dialog's members.
void LookUpSide(double nominal, const CString& zone, CString& maximum, CString& minimum, CString& upper,
                CString& lower) {
  std::string upperText;
  std::string lowerText;
  CToleranzsuche search;
  // A zone the file lacks leaves both texts empty, so both limits then read as the nominal size;
  // the dialog's refresh on opening sets these fields again from its lists.
  search.LookupDeviations(nominal, zone.c_str(), upperText, lowerText);
  upper = upperText;
  lower = lowerText;
  // Each limit is the nominal size plus the deviation at four places: 18 with "+0.0180" gives
  // "18.0180".
  maximum = qv::Printf("%.4f", nominal + qv::Atof(upperText.c_str()));
  minimum = qv::Printf("%.4f", nominal + qv::Atof(lowerText.c_str()));
}

void WriteBack(Picked& picked, const ToleranzberechnungsDLG& dialog) {
  // A side's fit goes into the dimension only while its "Eintragen" box is ticked, as letters and
  // grade joined, such as "H7".
  std::string holeFit = dialog.m_EnterHoleFit ? dialog.m_HoleLetters + dialog.m_HoleGrade : std::string();
  const std::string shaftFit =
      dialog.m_EnterShaftFit ? dialog.m_ShaftLetters + dialog.m_ShaftGrade : std::string();
  // The shaft fit stays the lower one.
  if (holeFit.empty() && !shaftFit.empty()) holeFit = " ";

  DimensionData& d = picked.record.As<DimensionData>();
  d.value = qv::Atof(dialog.m_Nominal.c_str());
  // The text counts as fixed unless the value equals the dimension line's length exactly: a line
  // from (0,0) to (30,40) is 50 long, so a nominal size of 50 gives 0 and 50.5 gives 1.
  d.fixedText = d.value == std::hypot(d.lineX2 - d.lineX1, d.lineY2 - d.lineY1) ? 0 : 1;
  d.textGiven = 1;
  // The prefix goes in first, cut to 254 bytes, and the buffer handed to the host's formatting
  // with the value and both fits is the one d.text then points to for the update.
  std::memset(picked.strings, 0, sizeof picked.strings);
  std::strncpy(picked.strings, dialog.m_Prefix.c_str(), kDimensionTextBytes - 1);
  HostFormatDimensionValue(d.value, picked.strings, holeFit.c_str(), shaftFit.c_str());
  d.text = picked.strings;
  HostUpdateElement(&picked.record, nullptr);
  HostFinishChanges();
}

// A text element with its own zeroed buffer; Set copies the text, cut to the buffer's size less
// one, and makes the element one line pointing at it.
struct AnnotationText {
  TextData data{};
  void Set(const std::string& text) {
    std::strncpy(data.buffer, text.c_str(), sizeof data.buffer - 1);
    data.text = data.buffer;
    data.lineCount = 1;
  }
};

// The two texts of the ticked "Einfügen" box, upper first; false when none is ticked.
bool AnnotationTexts(const ToleranzberechnungsDLG& dialog, std::string& upper, std::string& lower) {
  // The boxes are tested in this order, so if several were ticked the hole's limits would win; the
  // dialog's OnInsert keeps at most one ticked.
  if (dialog.m_InsertHoleLimits) {
    upper = dialog.m_HoleMaximum, lower = dialog.m_HoleMinimum;
  } else if (dialog.m_InsertHoleDeviations) {
    upper = dialog.m_HoleUpper, lower = dialog.m_HoleLower;
  } else if (dialog.m_InsertShaftLimits) {
    upper = dialog.m_ShaftMaximum, lower = dialog.m_ShaftMinimum;
  } else if (dialog.m_InsertShaftDeviations) {
    upper = dialog.m_ShaftUpper, lower = dialog.m_ShaftLower;
  } else {
    return false;
  }
  return true;
}

// The two texts between two bracket polylines, as one group the user places, turned as the dimension's text.
void PlaceAnnotation(const Picked& picked, const std::string& upper, const std::string& lower) {
  const DimensionData& d = picked.record.As<DimensionData>();
  auto text1 = std::make_unique<AnnotationText>();
  auto text2 = std::make_unique<AnnotationText>();
  text1->Set(upper);
  text2->Set(lower);
  // Both texts are laid out as single lines and take 0.7 of the dimension's sizes: a text height
  // of 5 gives 3.5.
  for (AnnotationText* t : {text1.get(), text2.get()}) {
    HostLayoutText(kTypeTextLine, 1, &t->data);
    t->data.measure16 = d.size16 * kAnnotationTextScale;
    t->data.height = d.textHeight * kAnnotationTextScale;
    t->data.measure32 = d.size32 * kAnnotationTextScale;
  }
  // The texts are laid out again after the scaling, before their widths and the upper text's line
  // spacing are read below.
  HostLayoutText(kTypeTextBlock, 0, &text1->data);
  HostLayoutText(kTypeTextLine, 0, &text2->data);
  // The lower text sits at the group's origin and the upper one line above: with a height of 3.5
  // and a line spacing of 1, line is 5.6, the upper text sits at y 5.6 and the brackets reach
  // 11.2.
  text2->data.x = 0.0;
  text2->data.y = 0.0;
  const double line = kLineHeights * text1->data.height;
  const double y1 = line * text1->data.lineSpacing;
  text1->data.x = 0.0;
  text1->data.y = y1;

  const double height = y1 + line;
  // The right bracket stands one unit behind the wider text and the left one unit before the
  // origin; each is a two-vertex polyline from y 0 to the top.
  const double right = std::max(text1->data.width, text2->data.width) + 1.0;
  auto left = std::make_unique<CQVPolyLine>();
  auto rightBracket = std::make_unique<CQVPolyLine>();
  // Each polyline's header is pointed at its own vertex storage before any vertex is added.
  for (CQVPolyLine* p : {left.get(), rightBracket.get()}) p->header.vertices = p->vertices;
  double segment = 0.0;
  HostAddPolylineVertex(&left->header, &segment, -1.0, 0.0);
  segment = 2.0;
  HostAddPolylineVertex(&left->header, &segment, -1.0, height);
  segment = 0.0;
  HostAddPolylineVertex(&rightBracket->header, &segment, right, 0.0);
  segment = -2.0;
  HostAddPolylineVertex(&rightBracket->header, &segment, right, height);

  // The group takes the dimension's attributes, with colour, width and pen taken from its text.
  AttributeSet attributes = picked.record.head.attributes;
  attributes.colour = d.textColour;
  attributes.width = d.textWidth;
  attributes.pen = d.textPen;
  ElementEntry entries[] = {
      {&attributes, &text1->data, 0, kTypeTextBlock},
      {&attributes, &text2->data, 0, kTypeTextLine},
      {&attributes, &left->header, 0, kTypePolyline},
      {&attributes, &rightBracket->header, 0, kTypePolyline},
  };
  IniToHostPrompt("Text setzen", kSection, "4", KelvrinStringsFile().c_str());
  MacroHeaderData name{kAnnotationMacro, 0, 0, nullptr};
  PlacementBlock placement{};
  placement.scale = 1.0;
  placement.rotation = d.textAngle;
  placement.flags = kPlaceByUser;
  // The four entries go in as one group named by the macro, at scale 1, turned by the dimension's
  // text angle and placed by the user after the prompt.
  HostInsertElementGroup(&name, entries, 4, &placement, 0, 0);
  HostFinishChanges();
}

}  // namespace

// Returns 1 when nothing is picked or the dialog is cancelled, and 0 otherwise, also when the
// picked element is no dimension and nothing else happens.
int16_t RunToleranzberechnungCommand() {
  IniToHostPrompt("Toleranzberechnung", kSection, "1", KelvrinStringsFile().c_str());
  auto picked = std::make_unique<Picked>();
  std::memset(picked.get(), 0, sizeof(Picked));
  PointXY point{};
  if (static_cast<int16_t>(HostPickElement(kMaskAllTypes, kMaskAllTypes, &point, 0, 0, &picked->record,
                                           picked->info, kInfoBytes, 0, 0)) == 0) {
    return 1;
  }
  const int16_t type = picked->record.head.type;
  // Only element types from kTypeDimHorizontal to kTypeDimRadius are taken as dimensions.
  if (type < kTypeDimHorizontal || type > kTypeDimRadius) return 0;
  DimensionData& d = picked->record.As<DimensionData>();
  // The dimension's strings are copied into the record's own buffer and d.text points there from
  // now on, so WriteBack can rewrite them in place; a dimension without text keeps the zeroed
  // buffer, giving three empty strings.
  if (d.text != nullptr) std::memcpy(picked->strings, d.text, kDimensionTextBytes);
  d.text = picked->strings;

  auto dialog = std::make_unique<ToleranzberechnungsDLG>(nullptr);
  dialog->m_Nominal = qv::Printf("%f", d.value);
  // The text's first prefixLength characters are its prefix, kept in the dialog's hidden field and
  // put back in front of the value by WriteBack.
  dialog->m_Prefix = PickedDimensionString(*picked, 0).substr(0, d.prefixLength);
  SplitFit(PickedDimensionString(*picked, 1), dialog->m_HoleLetters, dialog->m_HoleGrade);
  SplitFit(PickedDimensionString(*picked, 2), dialog->m_ShaftLetters, dialog->m_ShaftGrade);
  // A side is offered for writing back when its existing fit has letters.
  dialog->m_EnterHoleFit = dialog->m_HoleLetters.empty() ? FALSE : TRUE;
  dialog->m_EnterShaftFit = dialog->m_ShaftLetters.empty() ? FALSE : TRUE;
  LookUpSide(d.value, dialog->m_HoleLetters + dialog->m_HoleGrade, dialog->m_HoleMaximum, dialog->m_HoleMinimum,
             dialog->m_HoleUpper, dialog->m_HoleLower);
  LookUpSide(d.value, dialog->m_ShaftLetters + dialog->m_ShaftGrade, dialog->m_ShaftMaximum,
             dialog->m_ShaftMinimum, dialog->m_ShaftUpper, dialog->m_ShaftLower);
  // On "Zuweisen" the dialog's data exchange has filled the members that WriteBack and
  // AnnotationTexts read.
  if (dialog->DoModal() == IDCANCEL) return 1;

  WriteBack(*picked, *dialog);
  std::string upper, lower;
  // The annotation is placed only after the text is written back, and only when an "Einfügen" box
  // was ticked.
  if (AnnotationTexts(*dialog, upper, lower)) PlaceAnnotation(*picked, upper, lower);
  return 0;
}
