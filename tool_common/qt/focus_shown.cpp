#include "tool_common/qt/focus_shown.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <memory>

#include "platform/qt/application_filter.h"

namespace tool {

namespace {

// A ring round a view (a list, a grid, a page of text): a sibling of the
// view, stacked just under it, so that only its part outside the view's
// edges shows. It follows the view's place and showing.
class FocusRing : public QWidget {
 public:
  explicit FocusRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoChildEventsForParent);
    setFocusPolicy(Qt::NoFocus);
  }

  // Rings view; null for none.
  void Follow(QAbstractScrollArea* view) {
    if (view_ == view)
      return;
    if (view_)
      view_->removeEventFilter(this);
    view_ = view;
    if (view_)
      view_->installEventFilter(this);
    Place();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == view_) {
      switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
        case QEvent::ZOrderChange:
          Place();
          break;
        default:
          break;
      }
    }
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    if (!view_)
      return;
    QPainter painter(this);
    painter.fillRect(rect(), view_->palette().color(QPalette::Active, QPalette::Highlight));
  }

 private:
  void Place() {
    QWidget* parent = view_ ? view_->parentWidget() : nullptr;
    if (!parent || view_->isHidden()) {
      hide();
      return;
    }
    if (parentWidget() != parent)
      setParent(parent);
    setGeometry(view_->geometry().adjusted(-kFocusRingWidth, -kFocusRingWidth, kFocusRingWidth,
                                           kFocusRingWidth));
    setMask(QRegion(rect()).subtracted(QRegion(
        rect().adjusted(kFocusRingWidth, kFocusRingWidth, -kFocusRingWidth, -kFocusRingWidth))));
    stackUnder(view_);
    show();
    update();
  }

  QPointer<QAbstractScrollArea> view_;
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
        ring_->Follow(nullptr);
      return;
    }
    // The ring goes with the window it stood in.
    if (!ring_)
      ring_ = new FocusRing(view->parentWidget());
    ring_->Follow(view);
  }

  QPointer<FocusRing> ring_;
};

}  // namespace

void ShowTheFocusAlways() {
  platform::InstallApplicationFilterOnce("ShowTheFocusAlways",
                                         [] { return std::make_unique<FocusShown>(); });
}

}  // namespace tool
