/*
 * Runs the print window's work in one of two modes, fixed at construction from the session state.
 * One mode prints the daily report through DailyReportPrinter, whose default printer is opened in
 * the constructor and closed in the destructor. The other prints the viewer's grid or charts
 * through tool::Printer. Without a printer, NoPrinter warns and clears canPrint_; after that SetUp
 * does nothing and Print returns true. Daily report results become user messages through
 * DailyReportFailure, and viewer prints are measured against the paper before a document is
 * started.
 */
#include "tallyview/screens/print_window_logic.h"

#include "daysheet/daysheet.h"
#include "platform/paths.h"
#include "tool_common/fixed_text.h"
#include "tool_common/print_fit.h"
#include "tool_common/print_pages.h"
#include "tool_common/reading_stamp.h"

namespace tallyview {

namespace {

// Whether the file lies in the reading's folder: one of its report files.
bool IsReadingFile(const std::string& file, const std::string& readingPath) {
  const std::optional<std::filesystem::path> path = platform::PathFromCp932(file);
  const std::optional<std::filesystem::path> reading = platform::PathFromCp932(readingPath);
  // Appending "" gives the reading path a trailing separator, so its parent_path is the folder
  // itself. For example, "/d/r" and "/d/r/" both give "/d/r", which matches the file "/d/r/x.csv".
  return path && reading && !reading->empty() &&
         path->parent_path().lexically_normal() == (*reading / "").lexically_normal().parent_path();
}

}  // namespace

std::optional<std::string> DailyReportFailure(int32_t result, const std::string& file,
                                              const std::string& readingPath,
                                              const std::string& reason,
                                              const std::string& holdingPaper) {
  switch (result) {
    // A printed or cancelled report needs no message.
    case NIPPO_OK:
    case NIPPO_CANCELLED:
      return std::nullopt;
    case NIPPO_ERR_FONT:
      return tool::FixedText(
          "日報の文字のフォント（IPAゴシック）が見つからないため、日報を描けませんでした。"
          "白紙が1枚印刷されています。\n"
          "パッケージ fonts-ipafont-gothic をインストールしてから、もう一度印刷してください。\n"
          "  sudo apt install fonts-ipafont-gothic");
    case NIPPO_ERR_MARGIN:
      return tool::FixedText(
          "プリンタの印刷できない余白が広すぎる（約2cmを超える）ため、日報を描けませんでした。"
          "白紙が1枚印刷されています。\n"
          "プリンタの設定で、ほかの用紙かプリンタを選んでください。");
    case NIPPO_ERR_ARGUMENT:
      return tool::FixedText("売上データのフォルダを読めないため、日報を印刷できませんでした。");
    case NIPPO_ERR_PAPER:
      // The report prints portrait whatever is chosen: only larger paper
      // helps, and only where the page is scaled down on the paper refused.
      if (holdingPaper.empty()) {
        return tool::FixedText(
            "日報の数字か名前が長すぎるため、日報を印刷しませんでした。"
            "どの大きさの用紙でも、読める大きさの文字では欄に収まりません。");
      }
      return tool::PaperTooSmallMessage(tool::FixedText("日報"), holdingPaper);
    case NIPPO_ERR_FILE:
      // A file inside the reading's folder means the source data failed; any other file is taken
      // to be the PDF output that could not be written.
      if (IsReadingFile(file, readingPath)) {
        return tool::FixedText(
                   "日報のもとになる売上データのファイルがないか、読み取れないか、"
                   "中身が欠けているため、"
                   "日報を印刷しませんでした。\n") +
               file + tool::FixedText("\nこの日時の売上データは壊れているおそれがあります。");
      }
      return tool::UnwrittenPdfMessage(file, reason);
    // Every other result, including NIPPO_ERR_PRINTER and unknown codes, ends here.
    default:
      return tool::FixedText(
          "プリンタが日報の印刷を受け付けませんでした。プリンタの設定を確かめてください。");
  }
}

PrintWindowLogic::PrintWindowLogic(Navigator& navigator, const ViewerPrint* viewer,
                                   tool::Printer& printer, DailyReportPrinter& daily)
    : navigator_(navigator),
      viewer_(viewer),
      printer_(printer),
      daily_(daily),
      dailyReportMode_(navigator.session().state.dailyReportMode) {
  // In daily mode the default printer is opened at once; the viewer checks below do not apply.
  if (dailyReportMode_) {
    dailyOpen_ = daily_.OpenDefault(printerName_);
    if (!dailyOpen_)
      NoPrinter();
    return;
  }
  const std::optional<std::string> name = printer_.DeviceName();
  // A null viewer counts as no printer, because PrintViewer dereferences viewer_.
  if (!name || !viewer_) {
    NoPrinter();
    return;
  }
  printerName_ = *name;
}

PrintWindowLogic::~PrintWindowLogic() {
  // Only handles that were opened are closed, so a failed OpenDefault is never closed.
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
  // Clearing the name leaves the printer label blank.
  printerName_.clear();
  canPrint_ = false;
}

void PrintWindowLogic::Warn(const std::string& text) {
  navigator_.ui().ShowMessage({text,
                               navigator_.catalogue().GetMesText("ViewSales", "titPrinterDvv"),
                               tool::MessageButtons::kOk, tool::MessageIcon::kWarning});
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

bool PrintWindowLogic::Print() {
  // Returning true lets the window close, because nothing can be printed here.
  if (!canPrint_)
    return true;
  const SalesState& state = navigator_.session().state;
  if (dailyReportMode_) {
    const int32_t result = daily_.Print(state.readingPath);
    // HoldingPaper is asked only after a paper refusal, the one case it describes.
    const std::string holdingPaper = result == NIPPO_ERR_PAPER ? daily_.HoldingPaper() : "";
    if (const auto failure = DailyReportFailure(result, daily_.PrintedFile(), state.readingPath,
                                                daily_.UnwrittenReason(), holdingPaper))
      Warn(*failure);
    // Only a paper refusal keeps the window open; other failures have already been reported, and
    // the window closes.
    return result != NIPPO_ERR_PAPER;
  }
  return PrintViewer();
}

bool PrintWindowLogic::PrintViewer() {
  const SalesState& state = navigator_.session().state;
  // A PDF file is proposed in the export folder, named after the print and
  // its reading.
  tool::DocumentOptions options;
  const std::string stamp = tool::ReadingFolderStamp(state.readingPath);
  // A stamp S turns a fileName F into "F_S"; an empty stamp adds nothing.
  options.fileName = viewer_->fileName + (stamp.empty() ? "" : "_" + stamp);
  // A folder that cannot be converted leaves an empty path in the options.
  options.folder = platform::PathFromCp932(state.csvOutDir).value_or(std::filesystem::path());
  // Laid out for the paper before anything is asked or printed: on paper
  // too small to read it on, nothing is.
  const bool showsCharts = viewer_->showMode != 0;
  const std::unique_ptr<tool::PrintDocument> measure = printer_.MeasuringDocument(options);
  std::optional<std::array<ChartPicture, 2>> charts;
  std::optional<double> scale;
  // Without a measuring document nothing is laid out in advance, and the grid later prints at
  // scale 1.
  if (measure && showsCharts && viewer_->charts) {
    charts = viewer_->charts(ChartRoomOf(*measure));
    if (!charts) {
      Warn(tool::PaperTooSmallMessage());
      return false;
    }
  } else if (measure && !showsCharts && viewer_->grid) {
    scale = GridListingScale(*measure, viewer_->heading, *viewer_->grid, viewer_->kind);
    if (!scale) {
      Warn(tool::PaperTooSmallMessage());
      return false;
    }
  }
  const tool::DocumentStart start = printer_.StartDocument(viewer_->heading.title, options);
  // A cancelled PDF question closes the window without any warning.
  if (start.cancelled)
    return true;
  bool printed = false;
  if (start.document) {
    tool::PrintDocument& document = *start.document;
    if (showsCharts && charts)
      printed = PrintCharts(document, viewer_->heading, *charts);
    else if (!showsCharts && viewer_->grid)
      printed = PrintGridListing(document, viewer_->heading, *viewer_->grid, viewer_->kind,
                                 scale.value_or(1));
    else
      printed = document.EndDocument();
  }
  if (!printed)
    Warn(tool::PrintFailureMessage(
        start, tool::FixedText(
                   "プリンタが印刷を受け付けませんでした。プリンタの設定を確かめてください。")));
  // True even after a failure, which has already been reported, so the window closes.
  return true;
}

}  // namespace tallyview
