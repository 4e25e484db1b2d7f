// The nine stair dialogs: templates 15000 to 15017, their rows with the "..." codes, field orders, sketches and
// help topics.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "stairs/stair_dialog.h"

namespace {

// Labels of the resources.
constexpr const char* kGh = "Geschoßhöhe";
// The resource labels are placed in the template, and OnInitDialog then replaces them with the
// language section's texts.
constexpr const char* kTop = "obere Wandbreite";
constexpr const char* kStep = "Stufenbreite";
constexpr const char* kLeft = "linke Wandbreite";
constexpr const char* kRight = "rechte Wandbreite";
constexpr const char* kAngle = "Winkel";
// The 1/4-winder on the left shows the degree sign; the others show the length unit until the language file speaks.
constexpr const char* kDegrees = "[°]";
// Used as the angle unit caption by every design except the left quarter winder, which uses
// kDegrees.
constexpr const char* kMillimetres = "[mm]";

// The straight stair orders its fields differently from the others: fields_[0] is the upper wall
// width (15002), [1] the step width (15003) and [2] the storey height (15001). Here 15007 is the
// grating box rather than an edit, so Field(15007) is a logic error for this design.
const StairDialogDesign kGerade{
    "100", 15000, "gerade Treppe", 186, 199,
    {{15009, 15013, 15001, 15004, 3, kGh, false},
     {15011, 15014, 15002, 15005, 4, kTop, false},
     {15012, 15015, 15003, 15006, 5, kStep, false}},
    {15002, 15003, 15001}, 15007, 15010, kMillimetres,
    "::/WordDocuments/geradetreppe.htm", ".\\GradivoKop\\Treppe0.MAC", true};

// The rows run storey height, upper wall, left wall, step width, but codes are tied to the edits:
// the left wall (edit 15007) returns 6 and the step width, shown last, returns 5.
const StairDialogDesign kPodestLinks{
    "101", 15001, "Gerade Treppe, 90° Podest links", 175, 241,
    {{15016, 15014, 15001, 15004, 3, kGh, false},
     {15011, 15015, 15002, 15005, 4, kTop, false},
     {15012, 15017, 15007, 15008, 6, kLeft, false},
     {15013, 15018, 15003, 15006, 5, kStep, false}},
    {15001, 15002, 15003, 15007}, 15009, 15010, kMillimetres,
    "::/WordDocuments/geradetreppe90gradpodestlinks.htm", ".\\GradivoKop\\Treppe1.MAC", false};

// The ids of the edits, buttons and codes are those of "101"; only the label and unit ids, the
// right-wall label, the caption and the size differ.
const StairDialogDesign kPodestRechts{
    "102", 15002, "Gerade Treppe, 90° Podest rechts", 175, 231,
    {{15019, 15023, 15001, 15004, 3, kGh, false},
     {15035, 15024, 15002, 15005, 4, kTop, false},
     {15036, 15025, 15007, 15008, 6, kRight, false},
     {15022, 15026, 15003, 15006, 5, kStep, false}},
    {15001, 15002, 15003, 15007}, 15009, 15010, kMillimetres,
    "::/WordDocuments/geradetreppe90gradpodestrechts.htm", ".\\GradivoKop\\Treppe2.MAC", false};

// The one type with both wall widths and a grating box: the right wall's edit 15009 returns code
// 7, which moves the grating box to 15011 and Help to 15012.
const StairDialogDesign kGegenlaeufig{
    "103", 15003, "gegenläufig mit Podest", 173, 246,
    {{15019, 15024, 15001, 15004, 3, kGh, false},
     {15035, 15025, 15002, 15005, 4, kTop, false},
     {15036, 15026, 15007, 15008, 6, kLeft, false},
     {15022, 15027, 15009, 15010, 7, kRight, false},
     {15023, 15028, 15003, 15006, 5, kStep, false}},
    {15001, 15002, 15003, 15007, 15009}, 15011, 15012, kMillimetres,
    "::/WordDocuments/treppegegenlufigmitpodest.htm", ".\\GradivoKop\\Treppe3.MAC", false};

// The quarter winders: one angle row between the wall widths and the step width, its "..." hidden.
std::vector<StairDialogRow> QuarterWinderRows(const char* side) {
  // Each call builds a fresh vector; only the side wall's label text differs between the two
  // quarter winders. The angle's edit 15009 has code 0, so it cannot be measured.
  return {{15019, 15024, 15001, 15004, 3, kGh, false},
          {15035, 15025, 15002, 15005, 4, kTop, false},
          {15036, 15026, 15007, 15008, 6, side, false},
          {15022, 15027, 15009, 15010, 0, kAngle, true},
          {15023, 15028, 15003, 15006, 5, kStep, false}};
}

// Its angle rows are captioned with the degree sign; "105" shows the length unit there.
const StairDialogDesign kViertelLinks{
    "104", 15008, "1/4-gewendelt, Ecke links", 173, 228, QuarterWinderRows(kLeft),
    {15001, 15002, 15003, 15007, 15009}, 0, 15011, kDegrees,
    "::/WordDocuments/treppeviertelgewendelteckelinks.htm", ".\\GradivoKop\\Treppe4.MAC", false};

const StairDialogDesign kViertelRechts{
    "105", 15014, "1/4-gewendelt, Ecke rechts", 168, 235, QuarterWinderRows(kRight),
    {15001, 15002, 15003, 15007, 15009}, 0, 15011, kMillimetres,
    "::/WordDocuments/treppeviertelgewendelteckerechts.htm", ".\\GradivoKop\\Treppe5.MAC", false};

// The double winders: both wall widths, then two angle rows below the step width, their "..." hidden.
const std::vector<StairDialogRow> kDoubleWinderRows{
    {15019, 15026, 15001, 15004, 3, kGh, false},
    {15035, 15027, 15002, 15005, 4, kTop, false},
    {15036, 15028, 15007, 15008, 6, kLeft, false},
    {15022, 15029, 15009, 15010, 7, kRight, false},
    {15023, 15030, 15003, 15006, 5, kStep, false},
    {15024, 15031, 15011, 15012, 0, "Winkel links", true},
    {15025, 15032, 15013, 15014, 0, "Winkel rechts", true}};
// Seven fields, which is exactly kMaxStairFields, so fields_ is full for these two types.
const std::vector<int> kDoubleWinderFields{15001, 15002, 15003, 15007, 15009, 15011, 15013};

// The design's rows and fieldOrder are vectors, so "106" and "107" each take their own copy of the
// shared tables.
const StairDialogDesign kZweiViertel{
    "106", 15015, "2x1/4-gewendelt", 173, 271, kDoubleWinderRows, kDoubleWinderFields, 0, 15015, kMillimetres,
    "::/WordDocuments/treppe2xviertelgewendelt.htm", ".\\GradivoKop\\Treppe6.MAC", false};

const StairDialogDesign kHalb{
    "107", 15016, "Halbgewendelte Treppe", 173, 258, kDoubleWinderRows, kDoubleWinderFields, 0, 15015, kMillimetres,
    "::/WordDocuments/treppehalbgewendelt.htm", ".\\GradivoKop\\Treppe7.MAC", false};

// Three rows and no grating box; its second and third rows use their own labels rather than the
// shared ones.
const StairDialogDesign kSpindel{
    "108", 15017, "Spindel /Wendel", 186, 183,
    {{15019, 15022, 15001, 15004, 3, kGh, false},
     {15035, 15023, 15002, 15005, 4, "Deckenöffnung D", false},
     {15036, 15024, 15003, 15006, 5, "Spindeldurchmesser", false}},
    {15001, 15002, 15003}, 0, 15010, kMillimetres,
    "::/WordDocuments/spindelundwendeltreppe.htm", ".\\GradivoKop\\Treppe8.MAC", false};

// Each call default-constructs a new dialog with a null parent.
template <class Dialog>
std::unique_ptr<CStairDialog> Make() {
  return std::make_unique<Dialog>();
}

}  // namespace

// The table is indexed by command - 100, so its order must match the numbers: 100 is kGerade and
// 108 is kSpindel. The range check comes first, so an out-of-range index can never be used.
const StairDialogDesign& StairDialogDesignOf(int command) {
  static const StairDialogDesign* const kDesigns[] = {&kGerade,       &kPodestLinks,  &kPodestRechts,
                                                      &kGegenlaeufig, &kViertelLinks, &kViertelRechts,
                                                      &kZweiViertel,  &kHalb,         &kSpindel};
  if (command < 100 || command > 108) throw std::logic_error("no stair dialog for command " + std::to_string(command));
  return *kDesigns[command - 100];
}

std::unique_ptr<CStairDialog> CreateStairDialog(const std::string& number) {
  // Matched as exact strings, so "100" is found but "0100" or " 100" returns null.
  static const std::map<std::string, std::function<std::unique_ptr<CStairDialog>()>> kDialogs = {
      {"100", Make<CTreppeGeradeDLG>},     {"101", Make<CTreppenGerade90PodestLinksDlg>},
      {"102", Make<CTreppenGerade90PodestRechtsDlg>}, {"103", Make<CTreppenGeradeGegenlaeufigDLG>},
      {"104", Make<CWendel4EckeLinksDlg>}, {"105", Make<CWendel4EckeRechtsDlg>},
      {"106", Make<CWendel2x4DLG>},        {"107", Make<CWendelHaldDLG>},
      {"108", Make<CWendelSpindelDLG>},
  };
  const auto found = kDialogs.find(number);
  return found != kDialogs.end() ? found->second() : nullptr;
}
