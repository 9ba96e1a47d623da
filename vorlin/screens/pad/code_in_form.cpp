/*
 * Runs the modal character pad. The constructor places the controls from PadLayout, builds one
 * picture button per code table entry, and wires the text box's callbacks and key filter. Every
 * edit goes through the CharacterPad model: keys, input-method text and button clicks are turned
 * into pad calls. ShowPad then copies the pad's line and caret back into the box and repaints the
 * grid. TakeSelection copies the box's caret and selection into the pad before each edit, so the
 * box's positions and the pad's character indices must stay one-to-one.
 */
#include "vorlin/screens/pad/code_in_form.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/picture_button.h"
#include "tool_common/window_geometry.h"
#include "vorlin/records/vorlin_session.h"
#include "vorlin/screens/pad/pad_grid_view.h"
#include "vorlin/screens/pad/pad_pictures.h"

namespace vorlin {
namespace {

// Message 1 of this section is the window title, and messages 2 to 7 are Label1 to Label6.
constexpr int kCharacterPadKind = 20;  // section "Character Pad" of the catalogue
// The dialog frame that the window's outer width includes, per side.
constexpr int32_t kDialogFrame = 45;

QRect Place(const TwipsRect& rect) {
  return tool::TwipsRect(rect.left, rect.top, rect.width, rect.height);
}

}  // namespace

void PadLineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (onFocusIn)
    onFocusIn();
}

void PadLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (onClick)
    onClick();
}

// A commit is never inserted by the box. It is passed on without its commit string, so only the
// preedit text stays visible.
void PadLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  if (commit.isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // The composition still shows in the box; the committed text goes to the pad.
  QInputMethodEvent composing(event->preeditString(), event->attributes());
  QLineEdit::inputMethodEvent(&composing);
  if (onCommit)
    onCommit(commit);
}

CodeInForm::CodeInForm(const CodeTables& tables, const tool::TextCatalogue& catalogue,
                       tool::UiServices& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      pad_(tables, ui,
           [this](std::string_view character) {
             // Gives the pad each character's width in twips, as drawn in a grid cell. font() is
             // read at each call, so the width follows the dialog's current font.
             return static_cast<int32_t>(
                 QFontMetrics(font()).horizontalAdvance(PadGridView::CellDisplay(character)) *
                 tool::kTwipsPerPixel);
           }),
      ui_(ui),
      text1_(new PadLineEdit(this)),
      grid1_(new PadGridView(pad_, this)),
      command1_(new QPushButton(QStringLiteral("Command1"), this)),
      command2_(new QPushButton(QStringLiteral("Command2"), this)) {
  setModal(true);
  setFont(tool::DesignFont(tool::DesignFace::kProportionalGothic, 9));
  setWindowTitle(tool::FromCp932(catalogue.GetMessage(kCharacterPadKind, 1)));
  // Label number N takes catalogue message N + 1.
  for (int number = 1; number <= 6; ++number) {
    auto* label =
        new QLabel(tool::FromCp932(catalogue.GetMessage(kCharacterPadKind, number + 1)), this);
    labels_.push_back(label);
  }
  // Label1 and Label2 get only a position, since their rectangles have zero size, and adjustSize
  // fits them to their text.
  label(1)->move(Place(PadLayout::kLabel1).topLeft());
  label(1)->adjustSize();
  label(2)->move(Place(PadLayout::kLabel2).topLeft());
  label(2)->adjustSize();

  text1_->setGeometry(Place(PadLayout::kText1));
  text1_->setFont(tool::DesignFont(tool::DesignFace::kGothic, 9));
  grid1_->setGeometry(Place(PadLayout::kGrid1));
  command1_->setGeometry(Place(PadLayout::kCommand1));
  command2_->setGeometry(Place(PadLayout::kCommand2));
  tool::SetButtonCaption(*command1_, catalogue, "OK");
  tool::SetButtonCaption(*command2_, catalogue, "Cancel");
  // Without auto-default, Return cannot press either button. HandleKey also swallows Return.
  command1_->setAutoDefault(false);
  command2_->setAutoDefault(false);

  const PadLayout layout = LayOutPad(tables);
  for (const PadButton& button : layout.singleButtons)
    singleButtons_.push_back(AddCodeButton(button));
  for (const PadButton& button : layout.doubleButtons)
    doubleButtons_.push_back(AddCodeButton(button));
  // Labels 3 to 6 take the four rectangles that LayOutPad computed below the button rows.
  for (int i = 0; i < 4; ++i) {
    label(i + 3)->setGeometry(Place(layout.labels[i]));
    label(i + 3)->setWordWrap(true);
    label(i + 3)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  setFixedSize(tool::TwipsPixels(PadLayout::kWidth - 2 * kDialogFrame),
               tool::TwipsPixels(layout.height));

  // Accept runs before accept(), so the pad reports accepted() once exec returns.
  connect(command1_, &QPushButton::clicked, this, [this] {
    pad_.Accept();
    accept();
  });
  connect(command2_, &QPushButton::clicked, this, [this] { reject(); });
  // The box has already moved its caret on the click. That caret is copied into the pad, which
  // then lets ClickText place the grid cursor.
  text1_->onClick = [this] {
    TakeSelection();
    pad_.ClickText();
    grid1_->update();
  };
  text1_->onCommit = [this](const QString& text) { TypeText(text); };
  text1_->onFocusIn = [this] {
    // The dialog's first focus would select the whole line.
    if (caretPending_) {
      caretPending_ = false;
      text1_->setCursorPosition(pad_.caret());
    }
  };
  // The hook keeps pasting and the context menu away; the pad's own filter,
  // installed after it, sees the keys first.
  hook_.Hook(*text1_);
  text1_->installEventFilter(this);
}

// The box is a child that QObject destroys after this body runs. Removing the filter and the hook
// here stops it from calling back into a dialog that is being torn down.
CodeInForm::~CodeInForm() {
  text1_->removeEventFilter(this);
  hook_.Unhook();
}

QLabel* CodeInForm::label(int number) const {
  // Numbers run from 1. Any number outside 1 to 6 makes at() throw std::out_of_range.
  return labels_.at(static_cast<std::size_t>(number - 1));
}

tool::PictureButton* CodeInForm::AddCodeButton(const PadButton& button) {
  auto* widget = new tool::PictureButton(this);
  widget->setGeometry(Place(button.place));
  widget->SetFace(tool::PictureButton::Face::kToolButton);
  const QPixmap picture = PadPicture(button.picture);
  widget->SetPicture(picture);
  widget->setIconSize(picture.size());
  // A code without a picture keeps its place in the row empty.
  widget->setVisible(!picture.isNull());
  const int32_t code = button.code;
  connect(widget, &tool::PictureButton::clicked, this, [this, code] {
    // The pad follows every caret move of the text box, so its caret is the
    // box's even when the button has taken the focus.
    pad_.InsertSpecialCode(code);
    ShowPad();
    // Focus goes back to the box so that keys keep reaching eventFilter. caretPending_ is already
    // false at this point, so the caret is left as ShowPad set it.
    text1_->setFocus();
  });
  return widget;
}

void CodeInForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The line is loaded on the first showing only, so showing the dialog again keeps the edits.
  if (loaded_)
    return;
  loaded_ = true;
  pad_.LoadPadText(padCodeText_);
  ShowPad();
  // setFocus may deliver focus-in at once or later. The flag lets either path set the caret.
  caretPending_ = true;
  text1_->setFocus();
}

void CodeInForm::TakeSelection() {
  // Box positions count QChars, and ShowPad gives one QChar per pad character, so these map
  // directly. For example, two characters selected from position 1 become SetSelection(1, 2).
  if (text1_->hasSelectedText())
    pad_.SetSelection(text1_->selectionStart(), static_cast<int>(text1_->selectedText().size()));
  else
    pad_.SetSelection(text1_->cursorPosition(), 0);
}

void CodeInForm::ShowPad() {
  QString display;
  for (const std::string& character : pad_.characters()) {
    const QString shown = tool::FromCp932(character);
    // One character of the box for each character of the line, so that
    // positions agree.
    display += shown.size() == 1 ? shown : QString(QChar::ReplacementCharacter);
  }
  // setText resets the cursor and selection, so it is skipped when nothing changed. The caret is
  // then set from the pad in either case.
  if (text1_->text() != display)
    text1_->setText(display);
  text1_->setCursorPosition(pad_.caret());
  grid1_->update();
}

void CodeInForm::TypeText(const QString& text) {
  TakeSelection();
  // Backspace and Ctrl+H both arrive here as unit 8, while Ctrl+M and Return give 13, which is
  // ignored.
  for (const QChar character : text) {
    const char16_t unit = character.unicode();
    if (unit == 8) {
      pad_.Backspace();
      continue;
    }
    if (unit == 13)
      continue;
    const auto bytes = tool::ToCp932(QString(character));
    if (!bytes || bytes->empty() || bytes->size() > 2) {
      ui_.Beep();  // code page 932 cannot hold it
      continue;
    }
    const auto lead = static_cast<unsigned char>((*bytes)[0]);
    // Two bytes form one code, lead byte high: bytes 0x81 0x40 give 0x8140, and 'A' gives 0x41.
    const int32_t code = bytes->size() == 2 ? lead << 8 | static_cast<unsigned char>((*bytes)[1])
                                            : static_cast<int32_t>(lead);
    pad_.TypeCharacter(code);
  }
  ShowPad();
}

void CodeInForm::ForwardKey(QKeyEvent& key, Qt::Key as) {
  // The copy carries no text. forwarding_ lets it pass the filter into QLineEdit's own handling,
  // which moves the caret, or extends the selection when Shift is held. TakeSelection then copies
  // the result into the pad.
  QKeyEvent forwarded(QEvent::KeyPress, as, key.modifiers(), QString(), key.isAutoRepeat());
  forwarding_ = true;
  QCoreApplication::sendEvent(text1_, &forwarded);
  forwarding_ = false;
  TakeSelection();
}

bool CodeInForm::HandleKey(QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
      // Returning false leaves these keys to the default handling.
      return false;  // focus moves, Escape closes the pad as Cancel
    case Qt::Key_Left:
    case Qt::Key_Up:
      ForwardKey(key, Qt::Key_Left);
      pad_.MoveGridCursor(-1);
      grid1_->update();
      return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
      ForwardKey(key, Qt::Key_Right);
      pad_.MoveGridCursor(+1);
      grid1_->update();
      return true;
    case Qt::Key_Home:
    case Qt::Key_End:
      // Home and End move only the box caret. The grid cursor stays where it was.
      ForwardKey(key, static_cast<Qt::Key>(key.key()));
      return true;
    case Qt::Key_Delete:
      // The selection is taken first because Delete removes the character after its start. The box
      // is redrawn only when something was removed.
      TakeSelection();
      if (pad_.Delete())
        ShowPad();
      return true;
    case Qt::Key_Backspace:
      TypeText(QString(QChar(8)));
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    default:
      break;
  }
  QString text = key.text();
  // A letter with Ctrl held types its control character (Ctrl+V is 0x16).
  if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) &&
      key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
    // Ctrl+H gives 8 and so works as Backspace. Alt+Ctrl is left out of this mapping.
    text = QString(QChar(key.key() - Qt::Key_A + 1));
  }
  if (!text.isEmpty())
    TypeText(text);
  // Nothing else reaches the box: it never changes its text itself.
  return true;
}

bool CodeInForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched != text1_ || forwarding_)
    return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      return HandleKey(*static_cast<QKeyEvent*>(event));
    case QEvent::ShortcutOverride: {
      // Every key comes to the box as a key press rather than as a shortcut.
      auto* key = static_cast<QKeyEvent*>(event);
      // Escape, Tab and Backtab keep their shortcut handling, so the dialog can still cancel or
      // move focus.
      if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Tab &&
          key->key() != Qt::Key_Backtab) {
        event->accept();
        return true;
      }
      return false;
    }
    case QEvent::FocusOut:
      // The pad keeps the last caret even after a picture button takes the focus. Returning false
      // lets the box still process the focus loss.
      TakeSelection();
      return false;
    default:
      return false;
  }
}

std::optional<std::string> OpenCharacterPad(VorlinSession& session, QWidget* parent,
                                            std::string padCodeText, int maxLength) {
  // The dialog lives on the stack. exec blocks until OK, Cancel or the close box, and the pad's
  // state is read afterwards.
  CodeInForm form(session.padCodes, session.catalogue(), session.ui(), parent);
  form.SetTextMaxLength(maxLength);
  form.SetPadCodeText(std::move(padCodeText));
  form.exec();
  if (!form.accepted())
    return std::nullopt;
  return form.resultText();
}

}  // namespace vorlin
