/*
 * Queues an answer to the printer set-up dialog: a zero-delay timer fires once the event loop
 * runs, which the modal dialog's own loop provides, and then hands the dialog to the answer.
 * ChoosePaperInPrinterSetup is one such answer: it selects a paper and optionally an orientation,
 * then presses OK.
 */
#include "tool_common/qt/testing/printer_setup_answer.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "tool_common/qt/printer_setup_dialog.h"
#include "tool_common/qt/testing/modal_answer.h"

namespace tool::testing {

void AnswerPrinterSetup(std::function<void(PrinterSetupDialog&)> answer) {
  QTimer::singleShot(0, [answer = std::move(answer)] {
    if (auto* dialog = ActiveModalAs<PrinterSetupDialog>("the printer set-up dialog"))
      answer(*dialog);
  });
}

void ChoosePaperInPrinterSetup(QPageSize::PageSizeId paper,
                               std::optional<QPageLayout::Orientation> orientation) {
  AnswerPrinterSetup([paper, orientation](PrinterSetupDialog& dialog) {
    QComboBox& papers = *dialog.paperSize();
    const int index = papers.findText(QPageSize(paper).name());
    // A paper missing from the list fails the test but still goes on, setting index -1 (no
    // selection) before OK.
    EXPECT_GE(index, 0) << QPageSize(paper).name().toStdString();
    papers.setCurrentIndex(index);
    if (orientation)
      (*orientation == QPageLayout::Landscape ? dialog.landscape() : dialog.portrait())->click();
    dialog.okButton()->click();
  });
}

}  // namespace tool::testing
