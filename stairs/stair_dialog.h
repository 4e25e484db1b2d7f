// The stair parameter dialogs: one design for the nine stair types, each type described by a table row (its
// template, rows, field order, texts, sketch and help topic). A row is a label, a unit, an edit and a "..." button
// that ends the dialog with the row's code so that the caller measures that length in the drawing.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog/framework.h"

// The most double fields a stair dialog has (the winder dialogs: seven).
constexpr std::size_t kMaxStairFields = 7;

// One row of a stair dialog, top to bottom.
struct StairDialogRow {
  int label;
  int unit;
  int edit;
  int button;             // "..."
  int code;               // the result its "..." ends the dialog with; 0: an angle row, its button hidden and disabled
  const char* labelText;  // the resource's label
  bool angle;             // its unit is the angle unit (a key of its own in the language file)
};

struct StairDialogDesign {
  const char* section;  // the command number: the language file's section
  int templateId;
  const char* caption;
  int cx;
  int cy;
  std::vector<StairDialogRow> rows;
  std::vector<int> fieldOrder;  // edit ids in the order of the dialog's double fields
  int gratingBox;               // the grating check box, 0 when the type has none
  int helpButton;
  const char* angleUnitCaption;  // what the resource shows as the angle rows' unit
  const char* helpTopic;
  const char* sketch;            // ".\GradivoKop\Treppe<n>.MAC"
  bool straightSketch;           // drawn by the preview copy that reports "SKIZZAR Failure"
};

// The sketch frame at the top of every stair dialog.
constexpr int kStairSketchFrame = 15000;

// The dialog's template, made once per design from its rows.
const qv::DialogTemplate& StairDialogTemplate(const StairDialogDesign& design);

// The controls each key of the design's language section is shown in, key "2" first (key "1" is the caption): the
// labels top to bottom, all length units, all angle units (where any), the grating box (where any), OK, Cancel
// and Help.
std::vector<std::vector<int>> StairTextControls(const StairDialogDesign& design);

// What the nine dialogs share. Result of the modal run: IDOK with the fields exchanged strictly, IDCANCEL, or a
// row's code 3 to 7 with the fields read whole as typed numbers (the measured row's field keeps its value when it
// holds none; any other field without a number keeps the dialog open).
class CStairDialog : public CDialog {
 public:
  // The double field shown in an edit; a logic error for an edit the dialog lacks.
  double& Field(int editId);
  double Field(int editId) const;
  BOOL grating = FALSE;  // "Treppen aus Gitterroststufen"; only the first four types show it

  const StairDialogDesign& Design() const { return design_; }

 protected:
  CStairDialog(const StairDialogDesign& design, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnPaint() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnMeasure(int code);
  void OnHelp();
  std::size_t IndexOf(int editId) const;

  const StairDialogDesign& design_;
  std::array<double, kMaxStairFields> fields_{};
};

// The design of stair command 100 to 108; a logic error for another number.
const StairDialogDesign& StairDialogDesignOf(int command);

// One stair type's dialog: the design of its command number.
template <int Command>
class CStairTypeDialog : public CStairDialog {
 public:
  explicit CStairTypeDialog(CWnd* parent = nullptr) : CStairDialog(StairDialogDesignOf(Command), parent) {}
};

using CTreppeGeradeDLG = CStairTypeDialog<100>;
using CTreppenGerade90PodestLinksDlg = CStairTypeDialog<101>;
using CTreppenGerade90PodestRechtsDlg = CStairTypeDialog<102>;
using CTreppenGeradeGegenlaeufigDLG = CStairTypeDialog<103>;
using CWendel4EckeLinksDlg = CStairTypeDialog<104>;
using CWendel4EckeRechtsDlg = CStairTypeDialog<105>;
using CWendel2x4DLG = CStairTypeDialog<106>;
using CWendelHaldDLG = CStairTypeDialog<107>;
using CWendelSpindelDLG = CStairTypeDialog<108>;

// The dialog of a stair command "100" to "108", made without a parent; null for another number.
std::unique_ptr<CStairDialog> CreateStairDialog(const std::string& number);
