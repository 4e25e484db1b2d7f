// Kelvrin's own form of the title-block dialog (229 "Schriftkopfdaten eingeben") for its parts-list output: the
// eight title-block texts of [Partlist] in Kelvrin's module profile, read by the dialog itself and written on OK
// with the read limits of its edits.
#pragma once

#include "platform/dialog/cdialog.h"

namespace kelvrin {

class CSchriftkopf : public CDialog {
  DECLARE_DYNAMIC(CSchriftkopf)

 public:
  static constexpr int kTemplateId = 229;
  static constexpr int kDrawingName = 1002;
  static constexpr int kDrawingNumber = 1014;
  static constexpr int kDrawingDate = 1001;
  static constexpr int kDraftsman = 1003;
  static constexpr int kCheckDate = 1004;
  static constexpr int kChecker = 1005;
  static constexpr int kNormDate = 1006;
  static constexpr int kNormman = 1007;
  // Labels 1037 "Benennung:" to 1043 "Name", their texts from [114] "18" to "24".
  static constexpr int kFirstLabel = 1037;
  static constexpr int kLastLabel = 1043;

  // A text buffer of the dialog, its end mark included.
  static constexpr int kTextBytes = 255;
  // The profile is read with 128 characters; on OK the name and number are read back with 128, the names and
  // dates with 20 (each limit counting the end mark).
  static constexpr int kProfileReadChars = 128;
  static constexpr int kLongReadLimit = 128;
  static constexpr int kShortReadLimit = 20;

  explicit CSchriftkopf(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  // In this order: drawing name, drawing number, drawing date, drawn by, check date, checker, standards check
  // date, standards checker.
  char drawingName[kTextBytes] = {};
  char drawingNumber[kTextBytes] = {};
  char drawingDate[kTextBytes] = {};
  char draftsman[kTextBytes] = {};
  char checkDate[kTextBytes] = {};
  char checker[kTextBytes] = {};
  char normDate[kTextBytes] = {};
  char normman[kTextBytes] = {};

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
};

}  // namespace kelvrin
