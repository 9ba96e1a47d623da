/*
 * Builds the installer window as two stacked pages. The folder page holds the notice, the folder
 * field with its browse button, the problem line, and install and cancel; the notes page holds
 * read-only notes and a close button. The widget keeps no state of its own: typing is passed to
 * SetupFormLogic as it happens. After Browse or Install, Sync copies the target, the problem and,
 * once finished, the notes back into the widgets and switches to the notes page. QtQuestion and
 * QtFolderPicker implement the logic's Question and FolderPicker with Qt dialogs over the active
 * window.
 */
#include "installer/setup_form.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/qt_ui_services.h"

namespace installer {

namespace {

QString Title() {
  return QStringLiteral("QR-M910 Miltona セットアップ");
}

// Passes the explicit length, so the conversion does not depend on a terminating null.
QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Page order is relied on elsewhere: index 0 is the folder page and index 1 the notes page, read
// by showsNotes and set by Sync.
SetupForm::SetupForm(SetupFormLogic& logic, QWidget* parent)
    : QWidget(parent, Qt::Window), logic_(logic) {
  setWindowTitle(Title());
  setFont(tool::DesignFont(tool::DesignFace::kProportionalGothic, 10.5));
  setMinimumWidth(560);

  pages_ = new QStackedWidget(this);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(pages_);

  // The folder page.
  auto* choose = new QWidget(pages_);
  auto* chooseLayout = new QVBoxLayout(choose);
  auto* intro = new QLabel(
      QStringLiteral("QR-M910 PCツール（ミルトナ）を、このユーザーのためにインストールします。"),
      choose);
  intro->setWordWrap(true);
  chooseLayout->addWidget(intro);
  // The notice and the refusal name folders: plain text, never markup.
  noticeLabel_ = new QLabel(choose);
  noticeLabel_->setTextFormat(Qt::PlainText);
  // The notice is read only here; Sync never updates it, and the label stays hidden when the
  // notice is empty.
  noticeLabel_->setText(Utf8(logic_.notice()));
  noticeLabel_->setWordWrap(true);
  // Selectable so that a folder path in the notice can be copied.
  noticeLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  noticeLabel_->setVisible(!logic_.notice().empty());
  chooseLayout->addWidget(noticeLabel_);
  chooseLayout->addSpacing(8);
  chooseLayout->addWidget(new QLabel(QStringLiteral("インストール先のフォルダ："), choose));
  auto* folderRow = new QHBoxLayout;
  targetEdit_ = new QLineEdit(choose);
  browseButton_ = new QPushButton(QStringLiteral("参照..."), choose);
  folderRow->addWidget(targetEdit_, 1);
  folderRow->addWidget(browseButton_);
  chooseLayout->addLayout(folderRow);
  problemLabel_ = new QLabel(choose);
  problemLabel_->setTextFormat(Qt::PlainText);
  problemLabel_->setWordWrap(true);
  // Stays empty and hidden until Sync finds a problem in the logic.
  problemLabel_->setStyleSheet(QStringLiteral("color: #B00020;"));
  chooseLayout->addWidget(problemLabel_);
  chooseLayout->addStretch(1);
  auto* buttons = new QHBoxLayout;
  installButton_ = new QPushButton(QStringLiteral("インストール"), choose);
  cancelButton_ = new QPushButton(QStringLiteral("キャンセル"), choose);
  // setDefault only marks the button; the Return key is wired to it further down.
  installButton_->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(installButton_);
  buttons->addWidget(cancelButton_);
  chooseLayout->addLayout(buttons);
  pages_->addWidget(choose);

  // The page of the notes.
  auto* done = new QWidget(pages_);
  auto* doneLayout = new QVBoxLayout(done);
  notesView_ = new QPlainTextEdit(done);
  notesView_->setReadOnly(true);
  notesView_->setMinimumHeight(260);
  doneLayout->addWidget(notesView_);
  auto* closeRow = new QHBoxLayout;
  closeButton_ = new QPushButton(QStringLiteral("閉じる"), done);
  closeRow->addStretch(1);
  closeRow->addWidget(closeButton_);
  doneLayout->addLayout(closeRow);
  pages_->addWidget(done);

  // textEdited fires only on the user's own edits, not on Sync's setText, so writing the field
  // back never feeds into SetTarget again.
  connect(targetEdit_, &QLineEdit::textEdited, this,
          [this](const QString& text) { logic_.SetTarget(text.toStdString()); });
  connect(browseButton_, &QPushButton::clicked, this, [this] {
    logic_.Browse();
    // Sync shows the picked folder and clears the problem line; when the picker is cancelled the
    // field stays as it was.
    Sync();
  });
  connect(installButton_, &QPushButton::clicked, this, [this] {
    // Install runs on the UI thread and blocks it, so the wait cursor stands in for progress until
    // the copy ends.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    logic_.Install();
    QApplication::restoreOverrideCursor();
    Sync();
  });
  // インストール is drawn as the default button: Return in the folder box
  // presses it, as in a dialog.
  connect(targetEdit_, &QLineEdit::returnPressed, installButton_, &QPushButton::click);
  connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  // Escape is the cancel button, as in a dialog; after the installation, 閉じる.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this,
          [this] { (showsNotes() ? closeButton_ : cancelButton_)->click(); });
  // The first Sync fills the field with the proposed folder.
  Sync();
}

bool SetupForm::showsNotes() const {
  return pages_->currentIndex() == 1;
}

void SetupForm::Sync() {
  // Overwrites the field with the logic's text. That is the typed text itself, except after
  // Browse, where it is the picked folder.
  targetEdit_->setText(Utf8(logic_.target()));
  problemLabel_->setText(Utf8(logic_.problem()));
  problemLabel_->setVisible(!logic_.problem().empty());
  // Once finished, the window moves to the notes page and has no way back. Focus goes to 閉じる so
  // that the keyboard closes the window.
  if (logic_.finished()) {
    notesView_->setPlainText(Utf8(logic_.notes()));
    pages_->setCurrentIndex(1);
    closeButton_->setFocus();
  }
}

// Yes and No map directly; any other answer from the message box becomes kCancel.
Question::Answer QtQuestion::Ask(const std::string& text) {
  switch (tool::ShowMessageBox(QApplication::activeWindow(), Utf8(text), Title(),
                               tool::MessageButtons::kYesNoCancel, tool::MessageIcon::kQuestion,
                               tool::Answer::kCancel)) {
    case tool::Answer::kYes:
      return Answer::kYes;
    case tool::Answer::kNo:
      return Answer::kNo;
    default:
      return Answer::kCancel;
  }
}

std::optional<std::filesystem::path> QtFolderPicker::PickFolder(
    const std::filesystem::path& start) {
  // Returns an empty string when the dialog is cancelled, which becomes nullopt. The chosen folder
  // is converted back through UTF-8.
  const QString folder = QFileDialog::getExistingDirectory(
      QApplication::activeWindow(), QStringLiteral("インストール先のフォルダ"),
      QString::fromStdString(start.string()));
  if (folder.isEmpty())
    return std::nullopt;
  return std::filesystem::path(folder.toStdString());
}

}  // namespace installer
