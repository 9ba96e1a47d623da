#include "tallyview/screens/print_window_logic.h"

namespace tallyview {

PrintWindowLogic::PrintWindowLogic(Navigator& navigator, const ViewerPrint* viewer,
                                   tool::Printer& printer, DailyReportPrinter& daily)
    : navigator_(navigator),
      viewer_(viewer),
      printer_(printer),
      daily_(daily),
      dailyReportMode_(navigator.session().state.dailyReportMode) {
  if (dailyReportMode_) {
    dailyOpen_ = daily_.OpenDefault(printerName_);
    if (!dailyOpen_)
      NoPrinter();
    return;
  }
  const std::optional<std::string> name = printer_.DeviceName();
  if (!name || !viewer_) {
    NoPrinter();
    return;
  }
  printerName_ = *name;
}

PrintWindowLogic::~PrintWindowLogic() {
  if (dailyOpen_)
    daily_.Close();
}

std::string PrintWindowLogic::CurrentPrinterCaption() const {
  return navigator_.catalogue().GetMesText("ViewSales", "lblCurPrinter");
}

void PrintWindowLogic::NoPrinter() {
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  navigator_.ui().ShowMessage({catalogue.GetMesText("ViewSales", "msgPrinterDrv"),
                               catalogue.GetMesText("ViewSales", "titPrinterDvv"),
                               tool::MessageButtons::kOk, tool::MessageIcon::kWarning});
  printerName_.clear();
  canPrint_ = false;
}

void PrintWindowLogic::SetUp() {
  if (!canPrint_)
    return;
  if (dailyReportMode_) {
    std::string name;
    if (daily_.Configure(name))
      printerName_ = name;
    return;
  }
  if (printer_.ShowPrinterSetup())
    printerName_ = printer_.DeviceName().value_or(std::string());
}

void PrintWindowLogic::Print() {
  if (!canPrint_)
    return;
  if (dailyReportMode_) {
    daily_.Print(navigator_.session().state.readingPath);
    return;
  }
  const std::unique_ptr<tool::PrintDocument> document =
      printer_.BeginDocument(viewer_->heading.title);
  if (!document)
    return;
  if (viewer_->showMode != 0) {
    if (viewer_->charts)
      PrintCharts(*document, viewer_->heading, viewer_->charts());
    else
      document->EndDocument();
  } else if (viewer_->grid) {
    PrintGridListing(*document, viewer_->heading, *viewer_->grid, viewer_->kind);
  }
}

}  // namespace tallyview
