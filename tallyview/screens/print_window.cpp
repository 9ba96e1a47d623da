#include "tallyview/screens/print_window.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "tallyview/screens/sales_backdrop.h"
#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/form_labels.h"
#include "tool_common/qt/plain_text.h"

namespace tallyview {

using tool::TwipsRect;

namespace {

constexpr int kWidthTwips = 5085;
constexpr int kPrinterNameWidthTwips = 3255;
constexpr int kPrinterNameRightMarginTwips = 150;

}  // namespace

PrintWindow::PrintWindow(Navigator& navigator, const ViewerPrint* viewer, tool::Printer& printer,
                         DailyReportPrinter& daily, QWidget* parent)
    : QDialog(parent), logic_(navigator, viewer, printer, daily) {
  MakeToolDialog(*this, kWidthTwips, 1245);
  setWindowTitle(QStringLiteral("Print"));
  label1_ = new QLabel(QStringLiteral("現在のプリンタ："), this);
  label1_->setGeometry(TwipsRect(240, 240, 1335, 255));
  label2_ = new QLabel(QStringLiteral("Priner name"), this);
  // A printer's or PDF file's name: plain text, never markup.
  label2_->setTextFormat(Qt::PlainText);
  label2_->setGeometry(TwipsRect(1680, 240, kPrinterNameWidthTwips, 255));
  cmdSetting_ = DesignButton(this, QStringLiteral("Setting"), TwipsRect(120, 720, 1455, 375), 9);
  cmdOk_ = DesignButton(this, QStringLiteral("Print"), TwipsRect(2400, 720, 1215, 375), 9);
  cmdCancel_ = DesignButton(this, QStringLiteral("Cancel"), TwipsRect(3720, 720, 1215, 375), 9);

  // The load.
  const tool::TextCatalogue& catalogue = navigator.catalogue();
  tool::SetWindowTitle(*this, catalogue);
  tool::SetButtonCaption(*cmdOk_, catalogue, "print");
  tool::SetButtonCaption(*cmdCancel_, catalogue, "Cancel");
  tool::SetButtonCaption(*cmdSetting_, catalogue, "SetPrinter");
  label1_->setText(tool::FromCp932(logic_.CurrentPrinterCaption()));
  tool::FitLabelToText(*label1_);
  label2_->move(std::max(label2_->x(), label1_->x() + label1_->width() + 8), label2_->y());
  ShowPrinter();
  // Return prints: the window opens on 印刷, its default button.
  cmdOk_->setDefault(true);
  if (cmdOk_->isEnabled())
    cmdOk_->setFocus(Qt::OtherFocusReason);

  connect(cmdSetting_, &QPushButton::clicked, this, [this] {
    logic_.SetUp();
    ShowPrinter();
  });
  // A print refused for paper too small leaves the window open for another.
  connect(cmdOk_, &QPushButton::clicked, this, [this] {
    if (logic_.Print())
      accept();
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void PrintWindow::ShowPrinter() {
  // A long name (a PDF file's path, say) widens the window rather than being
  // cut; past twice the designed width it is shortened in the middle, the
  // tooltip holding it whole.
  const QString name = tool::FromCp932(logic_.printerName());
  tool::SetPlainToolTip(*label2_, name);
  label2_->setText(name);
  const int designWidth = tool::TwipsSize(kPrinterNameWidthTwips, 0).width();
  const int frame = label2_->sizeHint().width() - label2_->fontMetrics().horizontalAdvance(name);
  int width = std::max(designWidth, label2_->sizeHint().width());
  if (width > 2 * designWidth) {
    width = 2 * designWidth;
    label2_->setText(
        label2_->fontMetrics().elidedText(name, Qt::ElideMiddle, width - std::max(frame, 0)));
  }
  label2_->resize(width, label2_->height());
  const int right = label2_->x() + width + tool::TwipsSize(kPrinterNameRightMarginTwips, 0).width();
  setFixedWidth(std::max(tool::TwipsSize(kWidthTwips, 0).width(), right));
  cmdOk_->setEnabled(logic_.canPrint());
  cmdSetting_->setEnabled(logic_.canPrint());
}

}  // namespace tallyview
