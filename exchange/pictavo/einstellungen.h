// The image export's settings dialog (15000, "Bitmap erzeugen"): paper format, orientation, output type,
// resolution limited by the format, margins and, for PDF, the choice to select elements; kept in [Graphik].
#pragma once

#include "platform/dialog/framework.h"

class CEinstellungen : public CDialog {
 public:
  explicit CEinstellungen(CWnd* parent = nullptr);

  // Paper formats and output types as the run and the settings number them.
  enum Format : int { kA0 = 0, kA1 = 1, kA2 = 2, kA3 = 3, kA4 = 4, kFree = 99 };
  enum Type : int { kBmp = 0, kPdf = 7 };

  // Makes the controls show the members: the radios, the free-size fields, the resolution limit.
  void UpdateControls();
  // The window's help request: the dialog's topic, then the framework's help.
  LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);

  int m_resolution = 0;       // dots per inch
  double m_freeWidth = 0;     // millimetres, format 99
  double m_freeHeight = 0;
  BOOL m_selectElements = 0;  // PDF of selected elements
  double m_marginTop = 0;     // millimetres
  double m_marginBottom = 0;
  double m_marginLeft = 0;
  double m_marginRight = 0;
  int m_paperFormat = 0;
  int m_orientation = 0;      // 0 portrait, 1 landscape
  int m_outputType = 0;       // 0 BMP ... 7 PDF
  int m_maxResolution = 0;    // the current format's limit
  int m_forceMaximum = 0;     // 1 during the first update: the field gets the limit

  static constexpr int kTemplateId = 15000;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnFormat(UINT id);
  void OnOrientation(UINT id);
  void OnType(UINT id);
  void OnSelectElements();
  void OnHelp();
  // The limit of the current format, its label, and the field lowered to it (or set to it with force).
  void ApplyResolutionLimit(bool force);
  void ShowFreeSize(bool show);
  void ShowPdfFormats(bool show);
  void ReadSelection();
};
