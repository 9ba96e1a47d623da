#pragma once
// ResultULSales, the report menu. Its logic is ReportMenuLogic; the window
// only shows it.

#include <array>
#include <vector>

#include "tallyview/screens/navigator_qt.h"
#include "tallyview/screens/report_menu_logic.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tallyview {

class ReportMenu : public SalesMainForm {
 public:
  explicit ReportMenu(QtNavigator& navigator);

  ReportMenuLogic& logic() { return logic_; }
  // cmdX1(kind), cmdX2(kind), cmdX3(kind); null where the kind has no such total.
  QPushButton* viewButton(ReportKind kind, int total) const;
  QLabel* readingDate() const { return lblEcrDate_; }
  QLabel* readingTime() const { return lblEcrTime_; }
  QPushButton* dailyReportButton() const { return cmdNippo_; }
  QPushButton* exportButton() const { return cmdOutCsv_; }
  QPushButton* folderButton() const { return cmdOpenCsvDir_; }
  QPushButton* backButton() const { return cmdBack_; }

 protected:
  bool CloseRequested() override {
    logic_.Back();
    return false;
  }

 private:
  ReportMenuLogic logic_;
  QLabel* lblEcrDate_;
  QLabel* lblEcrTime_;
  QGroupBox* frmReportList_;
  std::array<std::array<QPushButton*, 3>, kReportKinds> view_{};
  QPushButton* cmdNippo_;
  QPushButton* cmdOutCsv_;
  QPushButton* cmdOpenCsvDir_;
  QPushButton* cmdBack_;
};

}  // namespace tallyview
