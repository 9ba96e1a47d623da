#pragma once
// Answers the printer set-up dialog in window tests: the next modal window
// must be a PrinterSetupDialog, which the answer gets once the event loop
// shows it (to choose and press OK or Cancel). Any other modal window fails
// the test and is closed.

#include <QPageLayout>
#include <QPageSize>
#include <functional>
#include <optional>

namespace tool {
class PrinterSetupDialog;
}

namespace tool::testing {

void AnswerPrinterSetup(std::function<void(PrinterSetupDialog&)> answer);
// The answer OK after choosing that paper, and that orientation where one
// is given (else the printer and orientation kept).
void ChoosePaperInPrinterSetup(QPageSize::PageSizeId paper,
                               std::optional<QPageLayout::Orientation> orientation = {});

}  // namespace tool::testing
