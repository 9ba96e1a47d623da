/*
 * Builds the menu window from the pictures compiled under the "menu" prefix and hands every button
 * and pointer event to MenuLogic. After each event it calls Sync, which repaints the buttons and
 * hides or shows the window to match the logic. Each button's picture is chosen from the logic's
 * look for its index at paint time, so the form stores no looks itself. The logic calls back
 * through SetOnShownAgain when a tool ends, and the destructor clears that handler.
 */
#include "menu/menu_form.h"

#include <QString>

#include "launcher_common/qt/artwork.h"
#include "launcher_common/qt/focus_in_turn.h"
#include "launcher_common/qt/launcher_pictures.h"

// The pictures live in a static library: registered here, before their use.
static launcher::LauncherPictures MenuPictures() {
  // Both resource files must be registered before LauncherPictures reads from them, so the
  // registration sits in the same function.
  Q_INIT_RESOURCE(menu_pictures);
  Q_INIT_RESOURCE(menu_backgrounds);
  return launcher::LauncherPictures(QStringLiteral("menu"));
}

namespace menu {

MenuForm::MenuForm(MenuLogic& logic, QWidget* parent)
    : launcher::PictureWindow(QString::fromLatin1(kCaption.data(), kCaption.size()),
                              MenuPictures().Background(QStringLiteral("background")), parent),
      logic_(logic) {
  const launcher::LauncherPictures pictures = MenuPictures();
  setWindowIcon(QIcon(pictures.Picture(QStringLiteral("icon"))));
  for (int index = 0; index < kButtonCount; ++index) {
    auto* button = new tool::PictureButton(client());
    button->SetPictures(pictures.Button(QStringLiteral("button%1").arg(index)));
    button->SetLookChooser(
        [this, index](const tool::PictureButton&) { return logic_.look(index); });
    button->setObjectName(QStringLiteral("BtnImage1_%1").arg(index));
    button->setGeometry(kButtonLeft, kButtonTops[static_cast<std::size_t>(index)],
                        launcher::kButtonWidth, launcher::kButtonHeight);
    button->SetOnMouseMove([this, index] {
      logic_.MouseMoveOverButton(index);
      Sync();
    });
    button->SetOnFocusIn([this, index] {
      logic_.FocusMovedTo(index);
      Sync();
    });
    connect(button, &QAbstractButton::pressed, this, [this, index] {
      logic_.MouseDown(index);
      Sync();
    });
    connect(button, &QAbstractButton::released, this, [this, index] {
      logic_.MouseUp(index);
      Sync();
    });
    connect(button, &QAbstractButton::clicked, this, [this, index] {
      logic_.Click(index);
      Sync();
    });
    buttons_[static_cast<std::size_t>(index)] = button;
  }
  // The focus order follows buttons_, from the top button to the manual button.
  launcher::TakeTheFocusInTurn({buttons_.begin(), buttons_.end()});
  SetOnPointerOverBackground([this] { PointerOverBackground(); });
  logic_.SetOnShownAgain([this] { Sync(); });
}

void MenuForm::PointerOverBackground() {
  // No button at rest keeps the focus: Return would press a button that
  // does not show it. (A pressed button let go by the focus reports its
  // release first.)
  if (QWidget* focused = focusWidget())
    focused->clearFocus();
  logic_.MouseMoveOverWindow();
  Sync();
}

MenuForm::~MenuForm() {
  // Clears the handler so that a tool ending after the window is gone cannot call Sync on a
  // destroyed form.
  logic_.SetOnShownAgain({});
}

void MenuForm::Sync() {
  for (tool::PictureButton* button : buttons_)
    button->update();
  // hiddenForTool_ tells a window hidden by Sync apart from one that has not yet been shown, so
  // Sync never shows the window before main does.
  if (!logic_.visible() && isVisible()) {
    hiddenForTool_ = true;
    hide();
  } else if (logic_.visible() && hiddenForTool_) {
    hiddenForTool_ = false;
    show();
    raise();
    // Brings the menu back in front of the windows that opened while the tool ran.
    activateWindow();
  }
}

}  // namespace menu
