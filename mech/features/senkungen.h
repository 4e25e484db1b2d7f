// CSenkungen (dialog 258 "Senkungen"): counterbores and countersinks of a form, execution and thread size from the
// hole table, with a picture and two explanation lines of the chosen form (command 124).
#pragma once

#include <optional>
#include <string>

#include "mech/features/feature_dialog.h"
#include "mech/features/hole_placement.h"

class CSenkungen : public CFeatureDialog {
 public:
  static constexpr int IDD = 258;
  static constexpr int kForm = 1006;
  static constexpr int kExecution = 1010;
  static constexpr int kThread = 1011;
  static constexpr int kPicture = 1013;
  static constexpr int kTopView = 1007;
  static constexpr int kSideView = 1008;
  // The pictures: the top view, then the side-view pictures 1 to 4 of "Vorschau".
  static constexpr int kTopViewPicture = 265;

  explicit CSenkungen(CWnd* parent = nullptr);
  ~CSenkungen() override;
  BOOL OnInitDialog() override;

  CString m_Form;
  CString m_Ausfuehrung;
  CString m_Gewinde;
  int m_Ansicht = 2;  // 1 top view, 2 side view
  int m_Flaeche = 0;
  int m_FlaecheZeichnen = 1;
  int m_Mittellinie = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  // The picture and the explanation lines of the chosen form and execution; the top view shows its own picture.
  void UpdateCounterborePreview();
  // The preview, then the thread sizes of the chosen form and execution, the first selected.
  void FillCounterboreThreads();
  void OnTopView();
  void OnSideView();
  void ShowPicture(int bitmapId);
  std::string SizeSection() const;

  // The recess's values in mm (or degrees): d1, d2, d3, depth t, entry depth h, countersink angle.
  struct Recess {
    double d1, d2, d3, depth, entry, angle;
    bool countersink;
    bool fine;  // a countersink with a cylindrical entry
  };
  void Place(const Recess& recess);
  std::optional<SideViewHole> SideView(const Recess& recess, FeatureAttributes& sets, double s, double depth);

  std::string table_;
  HBITMAP bitmap_ = nullptr;
};
