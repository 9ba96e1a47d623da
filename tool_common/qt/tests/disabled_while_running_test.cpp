// A window disabled while an action runs gets the focus back afterwards: on
// the control that had it when the action started, else on its first
// control; a window that handed over meanwhile is left alone.
#include "tool_common/qt/disabled_while_running.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

namespace tool {
namespace {

// A window with a client area: a box, two buttons and one that takes no focus.
struct Window {
  Window() {
    noFocus->setFocusPolicy(Qt::NoFocus);
    box->move(0, 0);
    first->move(0, 30);
    second->move(0, 60);
    noFocus->move(0, 90);
    window.resize(200, 150);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QWidget window;
  QWidget* client = new QWidget(&window);
  QPushButton* noFocus = new QPushButton(QStringLiteral("無"), client);
  QLineEdit* box = new QLineEdit(client);
  QPushButton* first = new QPushButton(QStringLiteral("一"), client);
  QPushButton* second = new QPushButton(QStringLiteral("二"), client);
};

TEST(DisabledWhileRunning, GivesTheFocusBackToTheControlThatStartedTheAction) {
  struct Case {
    const char* what;
    // While the action runs, with the window disabled.
    std::function<void(Window&)> meanwhile;
    // The control with the focus afterwards.
    std::function<QWidget*(Window&)> focused;
  };
  const Case cases[] = {
      {"nothing else", [](Window&) {}, [](Window& w) { return w.second; }},
      {"the control destroyed", [](Window& w) { delete w.second; },
       [](Window& w) { return w.box; }},
      {"the control disabled", [](Window& w) { w.second->setEnabled(false); },
       [](Window& w) { return w.box; }},
      {"the control hidden", [](Window& w) { w.second->hide(); }, [](Window& w) { return w.box; }},
  };
  for (const Case& c : cases) {
    for (const bool wholeWindow : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (wholeWindow ? ", the window" : ", its client area"));
      Window w;
      w.second->setFocus(Qt::MouseFocusReason);
      {
        const DisabledWhileRunning running(wholeWindow ? w.window : *w.client);
        EXPECT_FALSE(w.client->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), nullptr) << "the disabling took it";
        c.meanwhile(w);
      }
      EXPECT_TRUE(w.client->isEnabled());
      EXPECT_EQ(QApplication::focusWidget(), c.focused(w));
    }
  }
}

TEST(DisabledWhileRunning, AWindowWithoutFocusGetsItOnItsFirstControl) {
  Window w;
  w.window.setFocus();
  { const DisabledWhileRunning running(w.window); }
  EXPECT_EQ(QApplication::focusWidget(), w.box);
}

TEST(DisabledWhileRunning, AWindowThatHandedOverIsLeftAlone) {
  Window w;
  w.first->setFocus();
  {
    const DisabledWhileRunning running(*w.client);
    w.window.hide();
  }
  EXPECT_FALSE(w.first->hasFocus());
  auto gone = std::make_unique<Window>();
  {
    const DisabledWhileRunning running(*gone->client);
    gone.reset();
  }
}

}  // namespace
}  // namespace tool
