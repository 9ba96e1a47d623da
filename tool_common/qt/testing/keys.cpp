/*
 * Drives the keyboard in window tests: it activates windows, sends keys where the application
 * would route them, and walks the Tab chain. TabRound records one cycle, TabStopsAmong filters and
 * rotates it, and TabToChoice checks both the order and that the wanted choice is reached.
 */
#include "tool_common/qt/testing/keys.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>

namespace tool::testing {

namespace {

bool Activated(QWidget& window) {
  window.activateWindow();
  // Waiting for activation is not enough; the application must also report this very window as
  // active.
  return QTest::qWaitForWindowActive(&window) && QApplication::activeWindow() == &window;
}

}  // namespace

bool MakeActive(QWidget& window) {
  if (Activated(window))
    return true;
  QWidget other;
  other.show();
  if (!Activated(other))
    return false;
  other.hide();
  return Activated(window);
}

QWidget* FocusOnceActive(QWidget* window) {
  if (!window)
    return nullptr;
  window->activateWindow();
  return QTest::qWaitForWindowActive(window) ? QApplication::focusWidget() : nullptr;
}

bool TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // An open popup comes first because it takes the keyboard ahead of the focused widget.
  QWidget* target = QApplication::activePopupWidget();
  if (!target)
    target = QApplication::focusWidget();
  if (!target)
    target = QApplication::activeWindow();
  if (!target)
    return false;
  QTest::keyClick(target, key, modifiers);
  return true;
}

bool TabTo(const QWidget& control, int limit) {
  for (int tabs = 0; tabs < limit && QApplication::focusWidget() != &control; ++tabs) {
    if (!TypeKey(Qt::Key_Tab))
      return false;
  }
  return QApplication::focusWidget() == &control;
}

bool PressByKeyboard(const QWidget& control) {
  return TabTo(control) && TypeKey(Qt::Key_Space);
}

std::vector<QWidget*> TabRound(int limit) {
  QWidget* first = QApplication::focusWidget();
  if (!first)
    return {};
  std::vector<QWidget*> stops = {first};
  // Stops at limit, when no key can be sent, or when the focus returns to the first stop. A chain
  // that never comes back yields limit + 1 stops.
  for (int tabs = 0; tabs < limit && TypeKey(Qt::Key_Tab); ++tabs) {
    QWidget* stop = QApplication::focusWidget();
    if (stop == first)
      break;
    stops.push_back(stop);
  }
  return stops;
}

std::vector<QWidget*> TabStopsAmong(const std::vector<QWidget*>& controls) {
  std::vector<QWidget*> among;
  for (QWidget* stop : TabRound()) {
    if (std::find(controls.begin(), controls.end(), stop) != controls.end())
      among.push_back(stop);
  }
  // The round starts wherever the focus happened to be, so it is rotated to begin at the first of
  // controls. If that control is not among the stops, the order stays as met.
  const auto start =
      std::find(among.begin(), among.end(), controls.empty() ? nullptr : controls[0]);
  if (start != among.end())
    std::rotate(among.begin(), start, among.end());
  return among;
}

::testing::AssertionResult TabToChoice(QWidget& window, const std::vector<QWidget*>& choices,
                                       std::size_t chosen) {
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window))
    return ::testing::AssertionFailure() << "the window did not become active";
  const std::vector<QWidget*> stops = TabStopsAmong(choices);
  // Equality requires every choice exactly once and in the given order.
  if (stops != choices)
    return ::testing::AssertionFailure() << "Tab stops at " << stops.size() << " of the "
                                         << choices.size() << " choices, or not in their order";
  if (chosen >= choices.size() || !TabTo(*choices[chosen]))
    return ::testing::AssertionFailure() << "Tab never reaches choice " << chosen;
  return ::testing::AssertionSuccess();
}

}  // namespace tool::testing
