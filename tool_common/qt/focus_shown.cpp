#include "tool_common/qt/focus_shown.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/qt/application_filter.h"

namespace tool {

namespace {

// A ring round a view (a list, a grid, a page of text), outside its edges.
// Qt's focus frame follows the view (its place, size, stacking under it,
// showing and window); only its paint is our own: the styles of this
// platform draw nothing in it (macOS's alone does).
class FocusRing : public QFocusFrame {
 public:
  using QFocusFrame::QFocusFrame;

 protected:
  void paintEvent(QPaintEvent*) override {
    const QWidget* view = widget();
    if (!view)
      return;
    const QRect inner(view->parentWidget()->mapTo(parentWidget(), view->pos()) - pos(),
                      view->size());
    QPainterPath ring;
    ring.addRect(QRectF(
        inner.adjusted(-kFocusRingWidth, -kFocusRingWidth, kFocusRingWidth, kFocusRingWidth)));
    ring.addRect(QRectF(inner));
    QPainter painter(this);
    painter.fillPath(ring, view->palette().color(QPalette::Active, QPalette::Highlight));
  }
};

// Sets every window to draw its focus frames as it shows, and again as a
// control in it takes the focus; rings the view with the focus. Every view
// is ringed, not only lists and grids: a page of text that is only read
// shows no cursor, and nothing else of the style marks its focus.
class FocusShown : public QObject {
 public:
  FocusShown() {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { RingTheFocusedView(now); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((event->type() == QEvent::Show || event->type() == QEvent::FocusIn) &&
        watched->isWidgetType()) {
      QWidget* window = static_cast<QWidget*>(watched)->window();
      if (!window->testAttribute(Qt::WA_KeyboardFocusChange))
        window->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    return false;
  }

 private:
  void RingTheFocusedView(QWidget* now) {
    auto* view = qobject_cast<QAbstractScrollArea*>(now);
    // A list that drops down (a combo box's) is a window of its own.
    if (view && (view->isWindow() || view->window()->windowType() == Qt::Popup))
      view = nullptr;
    if (!view) {
      if (ring_)
        ring_->setWidget(nullptr);
      return;
    }
    // The ring goes with the window it stood in.
    if (!ring_)
      ring_ = new FocusRing(view->parentWidget());
    ring_->setWidget(view);
  }

  QPointer<FocusRing> ring_;
};

}  // namespace

void ShowTheFocusAlways() {
  platform::InstallApplicationFilterOnce("ShowTheFocusAlways",
                                         [] { return std::make_unique<FocusShown>(); });
}

}  // namespace tool
