#pragma once
// The modal window a window test answers once the event loop shows it: the
// one it expects, else a failure of the test, the window there closed so
// that the test goes on.

#include <QApplication>
#include <QWidget>

namespace tool::testing {

// Fails the test, naming the modal window there (or none) in place of
// what, and closes that window.
void RefuseModal(QWidget* modal, const char* what);

// The active modal window as a W; null, refused (RefuseModal), when it is
// another or there is none.
template <class W>
W* ActiveModalAs(const char* what) {
  QWidget* modal = QApplication::activeModalWidget();
  if (auto* as = dynamic_cast<W*>(modal))
    return as;
  RefuseModal(modal, what);
  return nullptr;
}

}  // namespace tool::testing
