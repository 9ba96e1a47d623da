/*
 * Builds the reading chooser window, with four captioned lists for year, month, day and time plus
 * View and Back buttons, and hands every list action to ReadingChooserLogic, which owns the
 * entries and the choices. After each action ShowLists copies the logic's lists, chosen rows and
 * View state back into the widgets. While it does so, showing_ stays set, so the currentRowChanged
 * signals those updates raise do not reach the logic again. Focus and key events on the lists
 * reach the logic through eventFilter.
 */
#include "tallyview/screens/reading_chooser.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "tallyview/screens/sales_backdrop.h"
#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/form_labels.h"
#include "tool_common/qt/return_key.h"

namespace tallyview {

namespace {

using tool::ApplyCaption;
using tool::DesignFace;
using tool::DesignFont;
using tool::TransparentLabel;
using tool::TwipsRect;

const char* const kFrameCaptions[kReadingLevels] = {"Year:", "Month:", "Day:", "Time:"};
// Left edges in twips of the four 2400-twip frames, 2640 apart, which leaves a 240-twip gap
// between neighbours.
constexpr int kFrameLefts[kReadingLevels] = {600, 3240, 5880, 8520};

}  // namespace

ReadingChooser::ReadingChooser(QtNavigator& navigator)
    : SalesMainForm(navigator), logic_(navigator) {
  LayBackdrop(*this);
  QWidget* area = client();
  QLabel* heading = TransparentLabel(area, QStringLiteral("abcdefgijklmn"),
                                     DesignFont(DesignFace::kProportionalGothic, 18, true),
                                     kFormTextGrey, TwipsRect(600, 1440, 4575, 495));
  QLabel* hint = TransparentLabel(area, QStringLiteral("abcdefghijklmn"),
                                  DesignFont(DesignFace::kProportionalGothic, 12), kFormTextGrey,
                                  TwipsRect(600, 2160, 9135, 300));
  const QFont listFont = DesignFont(DesignFace::kProportionalGothic, 12);
  for (int level = 0; level < kReadingLevels; ++level) {
    frames_[level] = new QGroupBox(QString::fromLatin1(kFrameCaptions[level]), area);
    frames_[level]->setFont(listFont);
    frames_[level]->setGeometry(TwipsRect(kFrameLefts[level], 2760, 2400, 3960));
    lists_[level] = new QListWidget(frames_[level]);
    lists_[level]->setGeometry(TwipsRect(120, 360, 2160, 3480));
    lists_[level]->installEventFilter(this);
    // Clearing, refilling or setting the current row inside ShowLists also emits this signal;
    // showing_ drops those, and a row of -1 (an emptied list or no current row) is never passed to
    // Choose.
    connect(lists_[level], &QListWidget::currentRowChanged, this, [this, level](int row) {
      if (showing_ || row < 0)
        return;
      logic_.Choose(level, row);
      ShowLists();
    });
  }
  // A click on a row that is already current raises no currentRowChanged, so this path clears the
  // lower levels and lists the next one again; a click on another row reaches Choose through both
  // connections, and the second call gives the same choices.
  for (int level = 0; level < kReadingLevels; ++level) {
    // A click on the chosen entry chooses it afresh.
    connect(lists_[level], &QListWidget::itemClicked, this, [this, level](QListWidgetItem* item) {
      logic_.Choose(level, lists_[level]->row(item));
      ShowLists();
    });
  }
  // Only the time list opens on a double-click, since only a time names a whole reading.
  connect(lists_[kReadingLevels - 1], &QListWidget::itemDoubleClicked, this, [this] { Open(); });
  tool::HelpPictureLabel(area, TwipsRect(10200, 6840, 705, 330), [this] { logic_.Help(); });
  cmdView_ = DesignButton(area, QStringLiteral("View"), TwipsRect(7800, 7680, 1335, 615));
  cmdBack_ = DesignButton(area, QStringLiteral("Back"), TwipsRect(9840, 7680, 1335, 615));

  // The load.
  tool::SetWindowTitle(*this, navigator.catalogue());
  tool::SetButtonCaption(*cmdBack_, navigator.catalogue(), "Prev");
  tool::SetButtonCaption(*cmdView_, navigator.catalogue(), "View");
  const ReadingChooserTexts texts = logic_.Texts();
  ApplyCaption(*heading, texts.heading);
  ApplyCaption(*hint, texts.hint);
  for (int level = 0; level < kReadingLevels; ++level) {
    // A missing catalogue text leaves the frame's English design caption in place.
    if (texts.frames[level])
      frames_[level]->setTitle(tool::FromCp932(*texts.frames[level]));
  }
  // The logic's constructor has already listed the years, so only the year list has entries at
  // this point.
  ShowLists();
  // The window opens with the years alone: the focus starts on Back, not on
  // a list, whose focus would choose its first entry.
  cmdBack_->setFocus();

  connect(cmdView_, &QPushButton::clicked, this, [this] { Open(); });
  connect(cmdBack_, &QPushButton::clicked, this, [this] { logic_.Back(); });
}

void ReadingChooser::ShowLists() {
  showing_ = true;
  for (int level = 0; level < kReadingLevels; ++level) {
    QListWidget* list = lists_[level];
    const std::vector<ReadingEntry>& entries = logic_.entries(level);
    // A list is refilled only when its texts differ from the logic's entries; choosing a month,
    // for example, leaves the year and month lists untouched and rebuilds only the day list.
    bool same = list->count() == static_cast<int>(entries.size());
    for (int i = 0; same && i < list->count(); ++i)
      same = list->item(i)->text() == tool::FromCp932(entries[i].text);
    if (!same) {
      list->clear();
      for (const ReadingEntry& entry : entries)
        list->addItem(tool::FromCp932(entry.text));
    }
    // A chosen value of -1 clears the current row of a list with nothing chosen.
    list->setCurrentRow(logic_.chosen(level));
  }
  // View is enabled only once the logic reports that a time is chosen.
  cmdView_->setEnabled(logic_.canView());
  showing_ = false;
}

void ReadingChooser::Open() {
  logic_.Open();
}

bool ReadingChooser::eventFilter(QObject* watched, QEvent* event) {
  for (int level = 0; level < kReadingLevels; ++level) {
    if (watched != lists_[level])
      continue;
    // Entering a list with nothing chosen lets the logic choose its first entry; tabbing into the
    // year list, for example, chooses the first year and lists its months.
    if (event->type() == QEvent::FocusIn) {
      logic_.Focus(level);
      ShowLists();
    } else if (event->type() == QEvent::KeyPress) {
      // Every key that PressKeyOf classes as anything but kOther is consumed here and never
      // reaches the list; only kPress opens, and Open changes nothing until all four levels are
      // chosen.
      const tool::PressKey press = tool::PressKeyOf(*static_cast<QKeyEvent*>(event));
      if (press != tool::PressKey::kOther) {
        if (press == tool::PressKey::kPress)
          Open();
        return true;
      }
    }
  }
  // Events for any other watched object, and list events not handled above, go to the base form.
  return SalesMainForm::eventFilter(watched, event);
}

}  // namespace tallyview
