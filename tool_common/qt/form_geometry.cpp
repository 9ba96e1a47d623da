/*
 * Converts twips to pixels by whole division, centres a window through CenteredPosition, and sizes
 * a main window so that its central widget, not the whole window, gets the client size. To do that
 * it resizes once, lets the layout settle, measures what the bars took and resizes again.
 */
#include "tool_common/qt/form_geometry.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include "tool_common/window_geometry.h"

namespace tool {

int TwipsPixels(int twips) {
  // Integer division truncates, so a length short of a whole pixel is dropped; 12000 twips gives
  // 800 pixels.
  return twips / kTwipsPerPixel;
}

QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsPixels(left), TwipsPixels(top), TwipsPixels(width), TwipsPixels(height));
}

QSize TwipsSize(int width, int height) {
  return QSize(TwipsPixels(width), TwipsPixels(height));
}

namespace {

QScreen* ScreenOf(const QWidget& window) {
  // A window not yet placed may have no screen, so the primary one is used; with no screen at all
  // CenterForm does nothing.
  return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

}  // namespace

void CenterForm(QWidget& window) {
  QScreen* screen = ScreenOf(window);
  if (!screen)
    return;
  const QRect area = screen->geometry();
  const QSize frame = window.frameGeometry().size();
  const WindowPosition position =
      CenteredPosition(area.width(), area.height(), frame.width(), frame.height());
  window.move(area.x() + position.left, area.y() + position.top);
}

void FitFormClientArea(QWidget& window) {
  const int width = kClientWidthTwips / kTwipsPerPixel;
  const int height = kClientHeightTwips / kTwipsPerPixel;
  auto* mainWindow = qobject_cast<QMainWindow*>(&window);
  QWidget* client = mainWindow ? mainWindow->centralWidget() : nullptr;
  if (!client) {
    window.resize(width, height);
    return;
  }
  // The bars around the central widget take their room besides the client area.
  window.resize(width, height);
  if (QLayout* layout = window.layout())
    layout->activate();
  // The bars' room is only known once the layout has placed the central widget at the first size.
  const QSize bars = window.size() - client->size();
  window.resize(width + bars.width(), height + bars.height());
  if (QLayout* layout = window.layout())
    layout->activate();
}

void FitClientArea(QWidget& window, QSize client) {
  // Limits left by an earlier fixing are lifted first, else the resize below would be clamped to
  // the old fixed size.
  window.setMinimumSize(0, 0);
  window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  auto* mainWindow = qobject_cast<QMainWindow*>(&window);
  QWidget* central = mainWindow ? mainWindow->centralWidget() : nullptr;
  QSize outer = client;
  if (central) {
    window.resize(client);
    if (QLayout* layout = window.layout())
      layout->activate();
    outer += window.size() - central->size();
  }
  window.setFixedSize(outer);
  if (QLayout* layout = window.layout())
    layout->activate();
}

}  // namespace tool
