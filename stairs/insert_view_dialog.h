// The view insertion dialog (15018, "Ansichten einfügen"): the views the coupling list names, a preview of the
// chosen view's macro, and the chosen view reported to the caller, who inserts it and shows the dialog again.
#pragma once

#include "platform/dialog/framework.h"

class CInsertView : public CDialog {
 public:
  enum : int {
    kTemplateId = 15018,
    kCaption = 15001,
    kList = 15008,
    kPreview = 15009,
    kHelp = 15010,
    kViewLabel = 15019,
  };
  // The list's one column, in pixels.
  static constexpr int kColumnWidth = 250;

  explicit CInsertView(CWnd* parent = nullptr);

  CString caption;    // the chosen view's caption, exchanged with edit 15001
  CString macroPath;  // the chosen view's macro file (OEM); the caller may preset it
  CString listFile;   // the coupling list file; set by the caller
  int chosenRow = -1;
  int viewNumber = 0;  // 0: no view chosen yet (painting draws nothing, the preset macro path stays)

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;
  void OnPaint() override;

 private:
  void OnItemChanged(NMHDR* header, LRESULT* result);
  void OnHelp();
  // The macro path of the view number, from its DXF key.
  void DeriveMacroPath();
  void DrawPreview();
};
