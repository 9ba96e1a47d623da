#include "tool_common/qt/testing/whole_text_check.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "tool_common/qt/form_fonts.h"

namespace tool::testing {
namespace {

constexpr auto kInstruction = "ＳＤカードのドライブを指定してください";

// Each control at the size its text asks for, then one character narrower
// and too low: the first shows the whole text, the others cut it.
TEST(WholeTextCheck, FindsEachKindOfControlThatCutsItsText) {
  const QFont font = DesignFont(DesignFace::kGothic, 9.75);
  const int characterWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("Ｓ"));
  for (int kind = 0; kind < 3; ++kind) {
    QWidget window;
    QWidget* control = nullptr;
    if (kind == 0)
      control = new QLabel(QString::fromUtf8(kInstruction), &window);
    else if (kind == 1)
      control = new QPushButton(QString::fromUtf8(kInstruction), &window);
    else
      control = new QCheckBox(QString::fromUtf8(kInstruction), &window);
    control->setObjectName(QStringLiteral("control"));
    control->setFont(font);
    const QSize whole = control->sizeHint();
    struct Case {
      QSize size;
      bool whole;
    };
    for (const Case& c : {Case{whole, true}, Case{whole - QSize(characterWidth, 0), false},
                          Case{QSize(whole.width(), 6), false}}) {
      control->resize(c.size);
      const auto clipped = ClippedTexts(window);
      EXPECT_EQ(clipped.empty(), c.whole) << "kind " << kind << " width " << c.size.width();
      if (!c.whole && !clipped.empty()) {
        EXPECT_NE(clipped.front().find("control"), std::string::npos) << clipped.front();
      }
    }
  }
}

TEST(WholeTextCheckRules, WrappedLabelsMayUseTheirHeightAndHiddenControlsAreSkipped) {
  QWidget window;
  auto* wrapped = new QLabel(QStringLiteral("一行目の長い説明 二行目の長い説明"), &window);
  wrapped->setWordWrap(true);
  wrapped->setFont(DesignFont(DesignFace::kGothic, 9.75));
  wrapped->setGeometry(0, 0, 130, 40);
  EXPECT_TRUE(ClippedTexts(window).empty());
  wrapped->setGeometry(0, 0, 130, 14);
  EXPECT_EQ(ClippedTexts(window).size(), 1u);
  wrapped->hide();
  EXPECT_TRUE(ClippedTexts(window).empty());
}

// What a label or tool tip shows of a name holding a tag: the tag is gone
// where the text is read as markup, and kept where it is plain or escaped.
TEST(ShownText, LosesTheTagsOfTextReadAsMarkup) {
  const QString name = QStringLiteral("「/home/<S>店」");
  QLabel label(name);
  EXPECT_EQ(ShownText(label), QStringLiteral("「/home/店」"));
  label.setTextFormat(Qt::PlainText);
  EXPECT_EQ(ShownText(label), name);
  label.setText(QStringLiteral("店"));
  label.setTextFormat(Qt::RichText);
  EXPECT_EQ(ShownText(label), QStringLiteral("店"));

  QWidget widget;
  widget.setToolTip(name);
  EXPECT_EQ(ShownToolTip(widget), QStringLiteral("「/home/店」"));
  widget.setToolTip(QStringLiteral("<p>%1</p>").arg(name.toHtmlEscaped()));
  EXPECT_EQ(ShownToolTip(widget), name);
}

}  // namespace
}  // namespace tool::testing
