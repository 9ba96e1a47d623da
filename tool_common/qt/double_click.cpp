/*
 * Installs one application-wide filter that remembers the window of the last mouse press and drops
 * a double-click landing on any other window, with its matching release. A second click therefore
 * never acts on a window that the first click opened.
 */
#include "tool_common/qt/double_click.h"

#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/qt/application_filter.h"

namespace tool {

namespace {

class DoubleClickKeeper : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window system's own objects (QWindow) pass: the widgets decide.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
      return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        pressedWindow_ = widget->window();
        // A release that never came (its window gone) keeps no later one.
        droppedButton_ = Qt::NoButton;
        return false;
      case QEvent::MouseButtonDblClick:
        // Same window as the press: an ordinary double-click, passed on.
        if (widget->window() == pressedWindow_)
          return false;
        // The button is remembered so that its release, which would reach the new window on its
        // own, is dropped as well.
        droppedButton_ = static_cast<const QMouseEvent*>(event)->button();
        return true;
      case QEvent::MouseButtonRelease:
        if (droppedButton_ != static_cast<const QMouseEvent*>(event)->button())
          return false;
        droppedButton_ = Qt::NoButton;
        return true;
      default:
        return false;
    }
  }

 private:
  QPointer<QWidget> pressedWindow_;
  Qt::MouseButton droppedButton_ = Qt::NoButton;
};

}  // namespace

void DropDoubleClicksBegunElsewhere() {
  platform::InstallApplicationFilterOnce("DoubleClickKeeper",
                                         [] { return std::make_unique<DoubleClickKeeper>(); });
}

}  // namespace tool
