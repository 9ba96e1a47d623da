/*
 * Builds the printer setup window over a PrinterSetupLogic that holds the choice, and keeps the
 * controls in step with it. Each change the user makes goes to the logic first. A printer change
 * then redraws through ShowPrinter, which refills the paper list and the printer's details from
 * the logic with the combo boxes' signals blocked, so that the refill is not fed back as choices.
 * ChoosePrinterSetup runs the dialog modally over AvailablePrinters and returns the logic's Choice
 * after OK.
 */
#include "tool_common/qt/printer_setup_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/qt_printer.h"

namespace tool {
namespace {

// The text is looked up in Qt's own context, so the caption comes from Qt's translations where
// they are loaded and shows as given otherwise.
QString Qt6Text(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

// QString::fromStdString reads the bytes as UTF-8.
QString Shown(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(PrinterSetupLogic logic, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      logic_(std::move(logic)),
      printerName_(new QComboBox(this)),
      printerType_(new QLabel(this)),
      printerLocation_(new QLabel(this)),
      paperSize_(new QComboBox(this)),
      portrait_(new QRadioButton(Qt6Text("QPrintPreviewDialog", "Portrait"), this)),
      landscape_(new QRadioButton(Qt6Text("QPrintPreviewDialog", "Landscape"), this)) {
  setWindowTitle(QStringLiteral("プリンタの設定"));
  setFont(DesignFont(DesignFace::kProportionalGothic, 9));
  setModal(true);

  auto* printerBox = new QGroupBox(Qt6Text("QPrintWidget", "Printer"), this);
  auto* printerForm = new QFormLayout(printerBox);
  printerName_->setMinimumWidth(320);
  printerName_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  printerForm->addRow(Qt6Text("QPrintWidget", "&Name:"), printerName_);
  // The printer's model and place are the system's words: plain text.
  printerType_->setTextFormat(Qt::PlainText);
  printerLocation_->setTextFormat(Qt::PlainText);
  printerForm->addRow(Qt6Text("QPrintWidget", "Type:"), printerType_);
  printerForm->addRow(Qt6Text("QPrintWidget", "Location:"), printerLocation_);

  auto* paperBox = new QGroupBox(Qt6Text("QPageSetupWidget", "Paper"), this);
  auto* paperForm = new QFormLayout(paperBox);
  paperSize_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  paperForm->addRow(Qt6Text("QPageSetupWidget", "Page size:"), paperSize_);

  auto* orientationBox = new QGroupBox(Qt6Text("QPageSetupWidget", "Orientation"), this);
  auto* orientationColumn = new QVBoxLayout(orientationBox);
  orientationColumn->addWidget(portrait_);
  orientationColumn->addWidget(landscape_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  okButton_ = buttons->button(QDialogButtonBox::Ok);
  cancelButton_ = buttons->button(QDialogButtonBox::Cancel);

  auto* pageRow = new QHBoxLayout;
  pageRow->addWidget(paperBox, 1);
  pageRow->addWidget(orientationBox);
  auto* column = new QVBoxLayout(this);
  column->addWidget(printerBox);
  column->addLayout(pageRow);
  column->addWidget(buttons);
  // The window takes the layout's size and cannot be resized by hand; a paper list refilled with
  // longer captions grows it.
  column->setSizeConstraint(QLayout::SetFixedSize);

  // Row i is printer i of the logic; ShowPrinter and ChoosePrinter rely on the indices matching.
  for (const PrinterEntry& printer : logic_.printers())
    printerName_->addItem(Shown(printer.name));
  (logic_.orientation() == PageOrientation::kLandscape ? landscape_ : portrait_)->setChecked(true);
  // Filled before the signals are connected, so the first state shown calls nothing back into the
  // logic.
  ShowPrinter();

  connect(printerName_, &QComboBox::currentIndexChanged, this, [this](int index) {
    logic_.ChoosePrinter(index);
    ShowPrinter();
  });
  connect(paperSize_, &QComboBox::currentIndexChanged, this,
          [this](int index) { logic_.ChoosePaper(index); });
  // Only portrait is connected: the two buttons are exclusive, so landscape turning on is portrait
  // turning off and each change is reported once.
  connect(portrait_, &QRadioButton::toggled, this, [this](bool on) {
    logic_.ChooseOrientation(on ? PageOrientation::kPortrait : PageOrientation::kLandscape);
  });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // The OK button is disabled while the logic refuses, and this check keeps the dialog open for
    // any other way accepted is emitted.
    if (logic_.CanAccept())
      accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PrinterSetupDialog::ShowPrinter() {
  const int index = logic_.printer();
  // While blocked, setting the index and refilling the papers do not reach ChoosePrinter or
  // ChoosePaper, which would otherwise overwrite the logic's paper with the refill's first row.
  const QSignalBlocker blockPrinter(printerName_);
  const QSignalBlocker blockPaper(paperSize_);
  printerName_->setCurrentIndex(index);
  // The list holds the current printer's papers only: if a printer has five papers, five rows
  // appear, with the logic's paper selected.
  paperSize_->clear();
  for (const PaperSize& paper : logic_.papers())
    paperSize_->addItem(Shown(paper.caption));
  paperSize_->setCurrentIndex(logic_.paper());
  const PrinterEntry* entry =
      index < 0 ? nullptr : &logic_.printers()[static_cast<std::size_t>(index)];
  printerType_->setText(entry ? Shown(entry->type) : QString());
  printerLocation_->setText(entry ? Shown(entry->location) : QString());
  okButton_->setEnabled(logic_.CanAccept());
}

std::optional<PrinterSetupChoice> ChoosePrinterSetup(const PrinterSetupChoice& current,
                                                     QWidget* parent) {
  // The logic is moved into a dialog on the stack; exec blocks until OK, Cancel or the close box.
  PrinterSetupDialog dialog(PrinterSetupLogic(AvailablePrinters(), current), parent);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog.logic().Choice();
}

}  // namespace tool
