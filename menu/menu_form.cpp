#include "menu/menu_form.h"

#include <QString>

#include "launcher_common/qt/artwork.h"

// The pictures live in a static library: they are registered on first use.
static void RegisterMenuPictures() {
  Q_INIT_RESOURCE(menu_pictures);
}

namespace menu {

namespace {

QPixmap Picture(const QString& name) {
  static const bool registered = (RegisterMenuPictures(), true);
  (void)registered;
  return QPixmap(QStringLiteral(":/menu/%1.png").arg(name));
}

launcher::ButtonPictures PicturesOf(int index) {
  const QString base = QStringLiteral("button%1").arg(index);
  return {Picture(base + QStringLiteral("_normal")), Picture(base + QStringLiteral("_lit")),
          Picture(base + QStringLiteral("_pressed"))};
}

}  // namespace

MenuForm::MenuForm(MenuLogic& logic, QWidget* parent)
    : launcher::PictureWindow(QString::fromLatin1(kCaption.data(), kCaption.size()),
                              Picture(QStringLiteral("background")), parent),
      logic_(logic) {
  setWindowIcon(QIcon(Picture(QStringLiteral("icon"))));
  setMouseTracking(true);
  for (int index = 0; index < kButtonCount; ++index) {
    auto* button = new launcher::PictureButton(
        PicturesOf(index),
        [this, index](const launcher::PictureButton&) { return logic_.look(index); }, this);
    button->setObjectName(QStringLiteral("BtnImage1_%1").arg(index));
    button->setGeometry(kButtonLeft, kButtonTops[static_cast<std::size_t>(index)],
                        launcher::kButtonWidth, launcher::kButtonHeight);
    button->SetOnMouseMove([this, index] {
      logic_.MouseMoveOverButton(index);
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
  logic_.SetOnShownAgain([this] { Sync(); });
}

void MenuForm::mouseMoveEvent(QMouseEvent* event) {
  logic_.MouseMoveOverWindow();
  Sync();
  launcher::PictureWindow::mouseMoveEvent(event);
}

MenuForm::~MenuForm() {
  logic_.SetOnShownAgain({});
}

void MenuForm::Sync() {
  for (launcher::PictureButton* button : buttons_)
    button->update();
  if (!logic_.visible() && isVisible()) {
    hiddenForTool_ = true;
    hide();
  } else if (logic_.visible() && hiddenForTool_) {
    hiddenForTool_ = false;
    show();
    raise();
    activateWindow();
  }
}

}  // namespace menu
