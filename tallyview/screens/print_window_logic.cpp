#include "tallyview/screens/print_window_logic.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "daysheet/daysheet.h"
#include "platform/paths.h"
#include "tool_common/fixed_text.h"
#include "tool_common/print_pages.h"
#include "tool_common/tool_paths.h"

namespace tallyview {

namespace {

bool AllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::optional<std::string> DailyReportFailure(int32_t result, const std::string& file) {
  switch (result) {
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
      return tool::FixedText(
          "用紙が小さすぎるため、日報を印刷しませんでした。"
          "この用紙に合わせて縮小すると、日報の文字が小さすぎて読めなくなります。\n"
          "プリンタの設定で、A5以上の大きさの用紙を選んでください。");
    case NIPPO_ERR_FILE:
      return tool::UnwrittenPdfMessage(file);
    default:
      return tool::FixedText(
          "プリンタが日報の印刷を受け付けませんでした。プリンタの設定を確かめてください。");
  }
}

std::string ReadingFileStamp(const std::string& readingPath) {
  std::vector<std::string> parts(1);
  for (const char c : readingPath) {
    if (c == '/' || c == '\\')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  if (parts.size() < 4)
    return {};
  const std::string& year = parts[parts.size() - 4];
  const std::string& month = parts[parts.size() - 3];
  const std::string& day = parts[parts.size() - 2];
  const std::string& time = parts.back();
  if (year.size() != 4 || month.size() != 2 || day.size() != 2 || time.size() != 5 ||
      time[2] != '_' || !AllDigits(year + month + day + time.substr(0, 2) + time.substr(3)))
    return {};
  return year + month + day + "_" + time.substr(0, 2) + time.substr(3);
}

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

void PrintWindowLogic::Print() {
  if (!canPrint_)
    return;
  const SalesState& state = navigator_.session().state;
  if (dailyReportMode_) {
    const int32_t result = daily_.Print(state.readingPath);
    if (const auto failure = DailyReportFailure(result, daily_.PrintedFile()))
      Warn(*failure);
    return;
  }
  // A PDF file is proposed in the export folder, named after the report and
  // its reading.
  tool::DocumentOptions options;
  const std::string stamp = ReadingFileStamp(state.readingPath);
  options.fileName = viewer_->reportName + (stamp.empty() ? "" : "_" + stamp);
  options.folder = platform::PathFromCp932(state.csvOutDir).value_or(std::filesystem::path());
  const tool::DocumentStart start = printer_.StartDocument(viewer_->heading.title, options);
  if (start.cancelled)
    return;
  bool printed = false;
  if (start.document) {
    tool::PrintDocument& document = *start.document;
    if (viewer_->showMode != 0)
      printed = viewer_->charts ? PrintCharts(document, viewer_->heading, viewer_->charts())
                                : document.EndDocument();
    else
      printed = viewer_->grid
                    ? PrintGridListing(document, viewer_->heading, *viewer_->grid, viewer_->kind)
                    : document.EndDocument();
  }
  if (!printed)
    Warn(start.file.empty()
             ? tool::FixedText(
                   "プリンタが印刷を受け付けませんでした。プリンタの設定を確かめてください。")
             : tool::UnwrittenPdfMessage(tool::NarrowPath(start.file)));
}

}  // namespace tallyview
