/*
 * Builds the report menu window, with labels for the reading's date and time, a group box holding
 * a grid of View buttons (one row per report kind, one column per total X1 to X3), and buttons for
 * the daily report print, the CSV export, the export folder and Back. Every button forwards to
 * ReportMenuLogic. Catalogue texts from the logic's Texts replace design captions where present,
 * and the date and time labels take the texts the chooser stored in the session state. view_ keeps
 * the grid's buttons so that viewButton can look them up by kind and total.
 */
#include "tallyview/screens/report_menu.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "tallyview/screens/sales_backdrop.h"
#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/form_labels.h"

namespace tallyview {

namespace {

using tool::ApplyCaption;
using tool::DesignFace;
using tool::DesignFont;
using tool::TransparentLabel;
using tool::TwipsRect;

// The View buttons' colours by total: light green, light cyan, light blue.
const QColor kTotalColours[3] = {QColor(0xC0, 0xFF, 0xC0), QColor(0xC0, 0xFF, 0xFF),
                                 QColor(0xC0, 0xC0, 0xFF)};
// Column left edges, 1800 twips apart, inside the group box; each button is 1635 wide.
constexpr int kColumnLefts[3] = {2520, 4320, 6120};
const char* const kKindCaptions[kReportKinds] = {"Transaction", "Department", "PLU", "Clerk",
                                                 "Hourly"};

// Kind 0 sits at 1320 twips and each next kind 720 lower; Hourly (kind 4), for example, is at
// 4200.
int RowTop(int kind) {
  return 1320 + 720 * kind;
}

}  // namespace

ReportMenu::ReportMenu(QtNavigator& navigator) : SalesMainForm(navigator), logic_(navigator) {
  LayBackdrop(*this);
  QWidget* area = client();
  const QFont labelFont = DesignFont(DesignFace::kProportionalGothic, 12);
  const QFont headingFont = DesignFont(DesignFace::kProportionalGothic, 18, true);

  QLabel* captured = TransparentLabel(area, QStringLiteral("abcdefghijklmn"), headingFont,
                                      kFormTextGrey, TwipsRect(600, 1440, 4575, 495));
  QLabel* lblDate = TransparentLabel(area, QStringLiteral("Date"), labelFont, kFormTextGrey,
                                     TwipsRect(6240, 1320, 855, 300));
  QLabel* lblTime = TransparentLabel(area, QStringLiteral("Time"), labelFont, kFormTextGrey,
                                     TwipsRect(6240, 1740, 855, 300));
  lblEcrDate_ = TransparentLabel(area, QStringLiteral("2000年01月01日"), labelFont, kFormTextGrey,
                                 TwipsRect(7200, 1320, 2775, 300));
  lblEcrTime_ = TransparentLabel(area, QStringLiteral("00時00分"), labelFont, kFormTextGrey,
                                 TwipsRect(7200, 1740, 2775, 300));

  frmReportList_ = new QGroupBox(area);
  frmReportList_->setGeometry(TwipsRect(480, 2280, 8055, 5160));
  frmReportList_->setFont(labelFont);
  std::array<QLabel*, 3> totalHeadings{};
  for (int n = 0; n < 3; ++n) {
    // The default headings X1, X2 and X3 count from one, as the totals do.
    totalHeadings[n] = new QLabel(QStringLiteral("X%1").arg(n + 1), frmReportList_);
    totalHeadings[n]->setAlignment(Qt::AlignCenter);
    totalHeadings[n]->setGeometry(TwipsRect(kColumnLefts[n], 780, 1635, 375));
  }
  std::array<QLabel*, kReportKinds> kindHeadings{};
  for (int k = 0; k < kReportKinds; ++k) {
    kindHeadings[k] = new QLabel(QString::fromLatin1(kKindCaptions[k]), frmReportList_);
    // The 375-twip heading is lowered 150 twips so that it sits roughly level with the middle of
    // the 615-twip buttons in its row.
    kindHeadings[k]->setGeometry(TwipsRect(240, RowTop(k) + 150, 2160, 375));
    // TotalsOfKind limits the columns; cells of view_ beyond it stay null from its
    // value-initialisation, and viewButton returns that null.
    for (int n = 0; n < TotalsOfKind(static_cast<ReportKind>(k)); ++n) {
      QPushButton* button = DesignButton(frmReportList_, QStringLiteral("View"),
                                         TwipsRect(kColumnLefts[n], RowTop(k), 1635, 615));
      // The face colour is chosen by column, so each total keeps one colour across all kinds.
      tool::SetFaceColour(*button, kTotalColours[n]);
      button->setAutoFillBackground(true);
      tool::SetButtonCaption(*button, navigator.catalogue(), "View");
      // k and n are captured by value; the total reaches the logic counted from one.
      connect(button, &QPushButton::clicked, this,
              [this, k, n] { logic_.View(static_cast<ReportKind>(k), n + 1); });
      view_[k][n] = button;
    }
  }

  cmdNippo_ = DesignButton(area, QStringLiteral("日報印字"), TwipsRect(8880, 2640, 2295, 615));
  cmdOutCsv_ =
      DesignButton(area, QStringLiteral("一括 CSV 保存"), TwipsRect(8880, 3480, 2295, 615));
  cmdOpenCsvDir_ =
      DesignButton(area, QStringLiteral("フォルダを開く"), TwipsRect(8880, 4320, 2295, 615));
  tool::HelpPictureLabel(area, TwipsRect(10200, 6840, 705, 330), [this] { logic_.Help(); });
  cmdBack_ = DesignButton(area, QStringLiteral("Back"), TwipsRect(9840, 7680, 1335, 615));

  // The load.
  tool::SetWindowTitle(*this, navigator.catalogue());
  tool::SetButtonCaption(*cmdBack_, navigator.catalogue(), "Prev");
  const ReportMenuTexts texts = logic_.Texts();
  ApplyCaption(*captured, texts.captured);
  for (int n = 0; n < 3; ++n)
    ApplyCaption(*totalHeadings[n], texts.totals[n]);
  for (int k = 0; k < kReportKinds; ++k)
    ApplyCaption(*kindHeadings[k], texts.kinds[k]);
  ApplyCaption(*lblDate, texts.date);
  ApplyCaption(*lblTime, texts.time);
  // These texts come from the session state and replace the placeholder date and time each time
  // the window is built.
  ApplyCaption(*lblEcrDate_, texts.readingDate);
  ApplyCaption(*lblEcrTime_, texts.readingTime);

  connect(cmdNippo_, &QPushButton::clicked, this, [this] { logic_.PrintDailyReport(); });
  connect(cmdOutCsv_, &QPushButton::clicked, this, [this] { logic_.ExportAll(); });
  connect(cmdOpenCsvDir_, &QPushButton::clicked, this, [this] { logic_.OpenExportFolder(); });
  connect(cmdBack_, &QPushButton::clicked, this, [this] { logic_.Back(); });
}

// total counts from one; viewButton(kind 2, 3), for example, returns view_[2][2]. Out-of-range
// kinds or totals give null without indexing.
QPushButton* ReportMenu::viewButton(ReportKind kind, int total) const {
  const int k = static_cast<int>(kind);
  if (k < 0 || k >= kReportKinds || total < 1 || total > 3)
    return nullptr;
  return view_[k][total - 1];
}

}  // namespace tallyview
