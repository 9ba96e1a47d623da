/*
 * Maps each of the three main windows to a factory that the navigator can call with itself to
 * build that window's Qt form.
 */
#include "crestpad/screens/navigator_windows.h"

#include <memory>

#include "crestpad/screens/crestpad_main_form.h"
#include "crestpad/screens/open_form.h"
#include "crestpad/screens/send_form.h"

namespace crestpad {

void RegisterCrestpadWindows(QtNavigator& navigator) {
  navigator.Register(MainWindow::kStart,
                     [](QtNavigator& n) { return std::make_unique<OpenForm>(n); });
  navigator.Register(MainWindow::kEditor,
                     [](QtNavigator& n) { return std::make_unique<CrestpadMainForm>(n); });
  navigator.Register(MainWindow::kSend,
                     [](QtNavigator& n) { return std::make_unique<SendForm>(n); });
}

}  // namespace crestpad
