#include "tool_common/qt/form_artwork.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/register_drawing.h"
#include "tool_common/window_geometry.h"

namespace tool {

namespace {

// The band behind the titles: 1200 twips.
constexpr int kBandHeight = 80;
constexpr int kRuleHeight = 4;
static_assert(kBannerHeight == kBandHeight + kRuleHeight);

// A picture that reports a left click released over it.
class ClickablePicture : public QLabel {
 public:
  ClickablePicture(QWidget* parent, std::function<void()> click)
      : QLabel(parent), click_(std::move(click)) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
      click_();
  }

 private:
  std::function<void()> click_;
};

// The band, its rule and the light part below, drawn within the painter's clip.
void PaintBackground(QPainter& painter, QSize size, const QRegion& lightAreas) {
  const QRect whole(QPoint(0, 0), size);
  QLinearGradient light(0, kBandHeight, 0, size.height());
  light.setColorAt(0, QColor(0xF4, 0xF7, 0xFB));
  light.setColorAt(1, QColor(0xD5, 0xDF, 0xEC));
  painter.fillRect(whole, light);
  const QRegion band = QRegion(0, 0, size.width(), kBandHeight).subtracted(lightAreas);
  // The rule follows the band's lower edges.
  const QRegion rule = band.translated(0, kRuleHeight).subtracted(band);
  QLinearGradient dark(0, 0, size.width(), 0);
  dark.setColorAt(0, QColor(0x12, 0x2E, 0x5C));
  dark.setColorAt(1, QColor(0x2F, 0x5F, 0x9E));
  painter.save();
  painter.setClipRegion(band, Qt::IntersectClip);
  painter.fillRect(whole, dark);
  painter.restore();
  painter.save();
  painter.setClipRegion(rule, Qt::IntersectClip);
  painter.fillRect(whole, QColor(0xE0, 0x8A, 0x1E));
  painter.restore();
}

// The background drawn straight into the window where it is exposed: a
// picture of the whole client area, and the copy a label makes to stretch
// it, would each cost as much memory as the window itself.
class BackgroundArea : public QLabel {
 public:
  BackgroundArea(QWidget* client, QRegion lightAreas)
      : QLabel(client), lightAreas_(std::move(lightAreas)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    PaintBackground(painter, size(), lightAreas_);
  }

 private:
  QRegion lightAreas_;
};

}  // namespace

QPixmap DrawnPicture(QSize size, const std::function<void(QPainter&, qreal, qreal)>& draw) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter, size.width(), size.height());
  return picture;
}

QPixmap RegisterPicture(QSize size) {
  return DrawnPicture(
      size, [](QPainter& painter, qreal w, qreal h) { DrawRegister(painter, QRectF(0, 0, w, h)); });
}

QPixmap HelpPicture(QSize size) {
  return DrawnPicture(size, [](QPainter& painter, qreal w, qreal h) {
    const QRectF face(0.5, 0.5, w - 1.0, h - 1.0);
    QLinearGradient shade(0, 0, 0, h);
    shade.setColorAt(0, QColor(0x4E, 0x8C, 0xD8));
    shade.setColorAt(1, QColor(0x1F, 0x5A, 0xA6));
    painter.setPen(QColor(0x16, 0x3F, 0x75));
    painter.setBrush(shade);
    painter.drawRoundedRect(face, 4, 4);
    painter.setPen(Qt::white);
    QFont font = DesignFont(DesignFace::kProportionalGothic, 9.75, true);
    painter.setFont(font);
    painter.drawText(face, Qt::AlignCenter, QStringLiteral("? HELP"));
  });
}

QLabel* BackgroundLabel(QWidget* client, const QRegion& lightAreas) {
  const QSize size = TwipsSize(kClientWidthTwips, kClientHeightTwips);
  auto* label = new BackgroundArea(client, lightAreas);
  label->setGeometry(QRect(QPoint(0, 0), size));
  return label;
}

QLabel* HelpPictureLabel(QWidget* parent, const QRect& place, std::function<void()> click) {
  auto* label = new ClickablePicture(parent, std::move(click));
  label->setGeometry(place);
  label->setPixmap(HelpPicture(label->size()));
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

}  // namespace tool
