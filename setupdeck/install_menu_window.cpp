/*
 * Builds the install menu window: a background picture and two picture buttons whose clicks go to
 * InstallMenuLogic::Command. Each button draws the look that ButtonLookOf picks from its id and
 * its pressed and focused state. The window closes only when Command returns true.
 */
#include "setupdeck/install_menu_window.h"

#include <QString>

#include "launcher_common/qt/artwork.h"
#include "launcher_common/qt/focus_in_turn.h"
#include "launcher_common/qt/launcher_pictures.h"

// The pictures live in a static library: registered here, before their use.
static launcher::LauncherPictures InstallMenuPictures() {
  Q_INIT_RESOURCE(setupdeck_pictures);
  Q_INIT_RESOURCE(setupdeck_backgrounds);
  return launcher::LauncherPictures(QStringLiteral("setupdeck"));
}

namespace setupdeck {

InstallMenuWindow::InstallMenuWindow(InstallMenuLogic& logic, QWidget* parent)
    : launcher::PictureWindow(QString::fromLatin1(kCaption.data(), kCaption.size()),
                              InstallMenuPictures().Background(QStringLiteral("background")),
                              parent),
      logic_(logic),
      readMe_(AddButton(kReadMeButton, kReadMeButtonTop)),
      install_(AddButton(kInstallButton, kInstallButtonTop)) {
  setWindowIcon(QIcon(InstallMenuPictures().Picture(QStringLiteral("icon"))));
  // The window tests show that Tab, every arrow key and the mouse pointer move the focus between
  // these two buttons.
  launcher::TakeTheFocusInTurn({readMe_, install_});
}

tool::PictureButton* InstallMenuWindow::button(int id) const {
  // Any id other than the two buttons' ids gives nullptr.
  return id == kReadMeButton ? readMe_ : id == kInstallButton ? install_ : nullptr;
}

tool::PictureButton* InstallMenuWindow::AddButton(int id, int top) {
  const QString base = QStringLiteral("button%1").arg(id);
  auto* button = new tool::PictureButton(client());
  button->SetPictures(InstallMenuPictures().Button(base));
  button->SetLookChooser([id](const tool::PictureButton& shown) {
    // Ids that ButtonLookOf does not draw fall back to the normal look, and being pressed outranks
    // having focus.
    return ButtonLookOf(id, shown.isDown(), shown.hasFocus()).value_or(ButtonLook::kNormal);
  });
  button->setObjectName(base);
  button->setGeometry(kButtonLeft, top, launcher::kButtonWidth, launcher::kButtonHeight);
  connect(button, &QAbstractButton::clicked, this, [this, id] {
    // The logic tests show Command returning true only once the installer has started, so the
    // read-me page and a No to the warning keep the menu open.
    if (logic_.Command(id))
      close();
  });
  return button;
}

}  // namespace setupdeck
