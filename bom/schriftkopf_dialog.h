// CSchriftkopf (dialog 15017 "Schriftkopfdaten"): the eight title-block texts of the list forms, written to
// [OVPartlist-Eintraege] of the module profile on OK.
#pragma once

#include "platform/dialog/cdialog.h"

class CSchriftkopf : public CDialog {
  DECLARE_DYNAMIC(CSchriftkopf)

 public:
  static constexpr int kTemplateId = 15017;
  static constexpr int kDrawingName = 15002;
  static constexpr int kDrawingNumber = 15003;
  static constexpr int kDraftsman = 15004;
  static constexpr int kDrawingDate = 15005;
  static constexpr int kChecker = 15006;
  static constexpr int kCheckDate = 15007;
  static constexpr int kNormman = 15008;
  static constexpr int kNormDate = 15009;

  explicit CSchriftkopf(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  // In this order; no length limit.
  CString drawingName;
  CString draftsman;
  CString drawingNumber;
  CString drawingDate;
  CString checker;
  CString checkDate;
  CString normman;
  CString normDate;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;
};

// Button "Schriftfelddaten" of the output dialog: the eight texts of the profile into the dialog, which is run.
void EditTitleBlock(CWnd* parent);
