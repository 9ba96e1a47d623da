// The pieces the tools' start windows share: the help picture, the source
// labels and the switch between the main windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/testing/qt_printers.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/form_labels.h"
#include "tool_common/qt/main_form.h"
#include "tool_common/qt/testing/keys.h"

namespace tool {
namespace {

QColor TextColour(const QLabel& label) {
  return label.palette().color(QPalette::WindowText);
}

TEST(HelpPictureLabel, OpensTheManualOnALeftClickOnly) {
  QWidget window;
  int clicks = 0;
  QLabel* help = HelpPictureLabel(&window, QRect(10, 10, 47, 22), [&clicks] { ++clicks; });
  EXPECT_EQ(help->geometry(), QRect(10, 10, 47, 22));
  EXPECT_EQ(help->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(help, Qt::RightButton);
  EXPECT_EQ(clicks, 0);
  QTest::mouseClick(help, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

// Two source labels over a background, driven by a logic that keeps one red
// label as the programming, sales and journal tools' logic does.
class SourceLabelsTest : public ::testing::Test {
 protected:
  SourceLabelsTest() {
    before_ = new QPushButton(QStringLiteral("before"), &window_);
    before_->move(200, 0);
    const QFont font;
    for (int i = 0; i < 2; ++i)
      labels_.push_back(TransparentLabel(&window_, QStringLiteral("source"), font, kGrey,
                                         QRect(0, 30 * i, 80, 20)));
    new SourceLabels(labels_, {&window_},
                     {.pointerOver = [this](int i) { red_ = i; },
                      .pointerOverBackground = [this] { red_ = -1; },
                      .colour = SourceLabels::RedOrOwn([this] { return red_; }, kGrey),
                      .click = [this](int i) { clicked_.push_back(i); }},
                     &window_);
  }

  void Move(QWidget* over, QPoint at = QPoint(5, 5)) {
    QMouseEvent move(QEvent::MouseMove, at, over->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(over, &move);
  }
  void Release(QLabel* label, Qt::MouseButton button, QPoint at) {
    QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
  }

  void Activate() {
    window_.resize(300, 200);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    // The pointer over the background, away from the labels.
    Move(&window_, QPoint(150, 150));
  }
  std::vector<QColor> Colours() const { return {TextColour(*labels_[0]), TextColour(*labels_[1])}; }

  const QColor kGrey{0x40, 0x40, 0x40};
  const QColor kRed{0xFF, 0x00, 0x00};
  QWidget window_;
  QPushButton* before_;
  std::vector<QLabel*> labels_;
  int red_ = -1;
  std::vector<int> clicked_;
};

TEST_F(SourceLabelsTest, TheLabelUnderThePointerTurnsRedAndTheBackgroundTurnsItBack) {
  EXPECT_EQ(labels_[0]->cursor().shape(), Qt::PointingHandCursor);
  Move(labels_[0]);
  EXPECT_EQ(TextColour(*labels_[0]), kRed);
  EXPECT_EQ(TextColour(*labels_[1]), kGrey);
  // Straight from one label to the other.
  Move(labels_[1]);
  EXPECT_EQ(TextColour(*labels_[0]), kGrey);
  EXPECT_EQ(TextColour(*labels_[1]), kRed);
  Move(&window_, QPoint(150, 150));
  EXPECT_EQ(red_, -1);
  EXPECT_EQ(TextColour(*labels_[1]), kGrey);
}

TEST_F(SourceLabelsTest, OnlyALeftButtonReleasedInsideALabelClicksIt) {
  Release(labels_[1], Qt::RightButton, QPoint(5, 5));
  Release(labels_[1], Qt::LeftButton, QPoint(200, 5));  // dragged off the label
  EXPECT_TRUE(clicked_.empty());
  Release(labels_[1], Qt::LeftButton, QPoint(5, 5));
  EXPECT_EQ(clicked_, std::vector<int>{1});
}

TEST_F(SourceLabelsTest, TabReachesEachLabelInTurnShownRedAndTheKeysClickIt) {
  using testing::TypeKey;
  Activate();
  before_->setFocus();
  EXPECT_EQ(testing::TabRound(), (std::vector<QWidget*>{before_, labels_[0], labels_[1]}));
  ASSERT_TRUE(before_->hasFocus());
  EXPECT_EQ(Colours(), (std::vector<QColor>{kGrey, kGrey}));
  TypeKey(Qt::Key_Tab);
  EXPECT_EQ(Colours(), (std::vector<QColor>{kRed, kGrey}));
  TypeKey(Qt::Key_Tab);
  EXPECT_EQ(Colours(), (std::vector<QColor>{kGrey, kRed}));
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
    TypeKey(key);
  TypeKey(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(clicked_, (std::vector<int>{1, 1, 1}));
  // On to the button: no label shows the focus any more.
  TypeKey(Qt::Key_Tab);
  ASSERT_TRUE(before_->hasFocus());
  EXPECT_EQ(Colours(), (std::vector<QColor>{kGrey, kGrey}));
}

// While a label has the focus, the label shown is the one the keys click:
// the pointer over the other label takes the focus there, and the pointer
// over the background takes it away with the colour.
TEST_F(SourceLabelsTest, ThePointerKeepsTheFocusedLabelTheOneShown) {
  Activate();
  before_->setFocus();
  Move(labels_[1]);
  EXPECT_TRUE(before_->hasFocus()) << "the pointer takes no focus from another control";
  EXPECT_EQ(Colours(), (std::vector<QColor>{kGrey, kRed}));
  Move(&window_, QPoint(150, 150));
  EXPECT_TRUE(before_->hasFocus());
  testing::TypeKey(Qt::Key_Tab);
  ASSERT_TRUE(labels_[0]->hasFocus());
  Move(labels_[1]);
  EXPECT_TRUE(labels_[1]->hasFocus());
  EXPECT_EQ(Colours(), (std::vector<QColor>{kGrey, kRed}));
  testing::TypeKey(Qt::Key_Space);
  EXPECT_EQ(clicked_, std::vector<int>{1});
  Move(&window_, QPoint(150, 150));
  EXPECT_EQ(Colours(), (std::vector<QColor>{kGrey, kGrey}));
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  testing::TypeKey(Qt::Key_Space);
  EXPECT_EQ(clicked_, std::vector<int>{1});
}

// The darkest grey of the label's text as the window draws it (the text is
// darker than the ground behind it).
int DarkestGrey(QWidget& window, const QLabel& label) {
  const QImage picture = window.grab(label.geometry()).toImage();
  int darkest = 255;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x)
      darkest = std::min(darkest, qGray(picture.pixel(x, y)));
  }
  return darkest;
}

// While a run disables the window, every label shows the greyed text of a
// disabled control, whether it had the focus, the pointer or neither; given
// back, each shows its colour again.
TEST_F(SourceLabelsTest, TheLabelsOfADisabledWindowLookDisabled) {
  QFont large;
  large.setPointSize(24);
  large.setBold(true);
  for (QLabel* label : labels_) {
    label->setFont(large);
    label->resize(label->sizeHint());
    label->move(0, label == labels_[0] ? 0 : 60);
  }
  Activate();
  testing::TypeKey(Qt::Key_Tab);
  ASSERT_TRUE(labels_[0]->hasFocus());
  const int grey = qGray(kGrey.rgb());
  ASSERT_LE(DarkestGrey(window_, *labels_[1]), grey + 8) << "the text is drawn in its own grey";

  window_.setEnabled(false);
  const int disabled =
      qGray(window_.palette().color(QPalette::Disabled, QPalette::WindowText).rgb());
  ASSERT_GT(disabled, grey + 64) << "a disabled text is lighter than the labels' own";
  for (QLabel* label : labels_) {
    SCOPED_TRACE(label == labels_[0] ? "the label that had the focus" : "the other label");
    EXPECT_GE(DarkestGrey(window_, *label), disabled - 8);
  }

  window_.setEnabled(true);
  EXPECT_LE(DarkestGrey(window_, *labels_[1]), grey + 8);
}

class Host : public MainFormHost {
 public:
  explicit Host(MainWindowSwitch& windows) : windows_(windows) {}
  void Closed(MainForm& window) override { windows_.Closed(window); }
  void ShowHelpFile() override { ++helpShown; }

  int helpShown = 0;

 private:
  MainWindowSwitch& windows_;
};

// A tool without the session's switch announcement (the journal tool, the
// logo maker): unloads end nothing, only End does.
TEST(MainWindowSwitch, WithoutTheSessionsHooksOnlyEndEndsTheProgram) {
  MainWindowSwitch windows;
  Host host(windows);
  int ends = 0;
  windows.SetOnEnd([&ends] { ++ends; });

  windows.Start(std::make_unique<MainForm>(host));
  QPointer<MainForm> first = windows.current();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isVisible());

  windows.HandOver([&host] { return std::make_unique<MainForm>(host); });
  QPointer<MainForm> second = windows.current();
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(first) << "the window that handed over is destroyed";

  // A close that goes ahead unloads the window; the program goes on.
  EXPECT_TRUE(second->HandleClose(true));
  EXPECT_EQ(windows.current(), nullptr);
  EXPECT_FALSE(windows.ended());

  windows.Start(std::make_unique<MainForm>(host));
  windows.End();
  windows.End();
  EXPECT_TRUE(windows.ended());
  EXPECT_EQ(windows.current(), nullptr);
  EXPECT_EQ(ends, 1);
}

// A window hidden while another stands in for it (the logo editor behind a
// zoom view) comes back where it was: only its first showing centres it.
TEST(MainForm, IsCentredWhenFirstShownAndComesBackWhereItWas) {
  MainWindowSwitch windows;
  Host host(windows);
  MainForm window(host);
  window.resize(400, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QPoint shown = window.pos();
  CenterForm(window);
  EXPECT_EQ(window.pos(), shown) << "centred";
  const QPoint elsewhere = shown + QPoint(-37, 45);
  window.move(elsewhere);
  window.hide();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.pos(), elsewhere);
}

TEST(MainForm, F1OpensTheManual) {
  MainWindowSwitch windows;
  Host host(windows);
  windows.Start(std::make_unique<MainForm>(host));
  MainForm* window = windows.current();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, Qt::Key_F1);
  EXPECT_EQ(host.helpShown, 1);
}

}  // namespace
}  // namespace tool
