/*
 * Measures which parts of a window the user can see when its client area scrolls. ShownRoom finds
 * the visible rectangle of the client area: a ClientScroll's viewport, else the whole window.
 * ShownWhole narrows that rectangle by each scroll area between a part and its window, then tests
 * the part's rectangle mapped into window coordinates. TextOf and LabelTexts turn labels into such
 * parts. The scroll-key and Tab checks move the view with typed keys and ask ShownWhole after each
 * step.
 */
#include "tool_common/qt/testing/shown_in_window.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <climits>

#include "tool_common/qt/client_scroll.h"
#include "tool_common/qt/testing/keys.h"

namespace tool::testing {
namespace {

// What of a scroll area's viewport shows, in its window's coordinates.
QRect ViewportRoom(const QAbstractScrollArea& area, const QWidget& window) {
  // This only maps the viewport into the window; clipping by scroll areas further up is applied by
  // ShownWhole.
  return {area.viewport()->mapTo(&window, QPoint(0, 0)), area.viewport()->size()};
}

}  // namespace

QRect ShownRoom(const QWidget& window) {
  // The client area's scroll area stands right in the window: as its
  // central widget or filling it.
  for (const QScrollArea* area : window.findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
    // Only a ClientScroll counts; other direct scroll areas are skipped, and with none the whole
    // window rect is the room.
    if (dynamic_cast<const ClientScroll*>(area))
      return ViewportRoom(*area, window);
  }
  return window.rect();
}

::testing::AssertionResult ShownWholeIn(const QAbstractScrollArea& view, const QRect& inViewport) {
  const QWidget& window = *view.window();
  const QRect place(view.viewport()->mapTo(&window, inViewport.topLeft()), inViewport.size());
  const QRect room = ShownRoom(window);
  // Both must hold: the rect lies inside the viewport itself (not scrolled partly out) and its
  // mapped place lies inside the client area's shown room.
  if (view.viewport()->rect().contains(inViewport) && room.contains(place))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "at y " << place.top() << ".." << place.bottom() << ", x " << place.left() << ".."
         << place.right() << " (y " << inViewport.top() << ".." << inViewport.bottom() << ", x "
         << inViewport.left() << ".." << inViewport.right() << " of the view's "
         << view.viewport()->width() << " x " << view.viewport()->height()
         << "); the client area shows y " << room.top() << ".." << room.bottom() << ", x "
         << room.left() << ".." << room.right();
}

ReadPart TextOf(const QLabel& label) {
  // The margin comes off each side of the contents rect, e.g. a 100x20 rect with margin 2 becomes
  // 96x16 at (2,2).
  const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                                   -label.margin());
  if (!label.pixmap().isNull()) {
    const QSize picture = label.pixmap().deviceIndependentSize().toSize();
    return {QStringLiteral("a picture"), &label,
            QStyle::alignedRect(label.layoutDirection(), label.alignment(), picture, room)};
  }
  // With word wrap the height is that of the text broken to the room's width; otherwise it is one
  // line's size per line break.
  const QSize text = label.wordWrap() ? label.fontMetrics()
                                            .boundingRect(QRect(0, 0, room.width(), INT_MAX),
                                                          Qt::TextWordWrap, label.text())
                                            .size()
                                      : label.fontMetrics().size(0, label.text());
  return {label.text(), &label,
          QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                              text.boundedTo(room.size()), room)};
}

ReadPart Whole(const QWidget& widget, const QString& name) {
  return {name, &widget, widget.rect()};
}

std::vector<ReadPart> LabelTexts(const QWidget& widget, const std::vector<QString>& apart) {
  std::vector<ReadPart> texts;
  for (const QLabel* label : widget.findChildren<QLabel*>()) {
    // Hidden labels, empty ones and those whose whole text equals an entry of apart are skipped.
    if (label->isVisible() && !label->text().isEmpty() &&
        std::find(apart.begin(), apart.end(), label->text()) == apart.end())
      texts.push_back(TextOf(*label));
  }
  return texts;
}

std::vector<ReadPart> LabelTextsAmong(const QWidget& widget, const std::vector<QString>& names) {
  std::vector<ReadPart> texts = LabelTexts(widget);
  // Keeps only parts whose name equals an entry of names, e.g. names {"A"} keeps just the labels
  // reading exactly A.
  std::erase_if(texts, [&names](const ReadPart& text) {
    return std::find(names.begin(), names.end(), text.name) == names.end();
  });
  return texts;
}

bool ShownWhole(const ReadPart& part) {
  // A hidden widget never counts as shown, whatever its rectangle.
  if (!part.widget->isVisible())
    return false;
  const QWidget& window = *part.widget->window();
  const QRect place(part.widget->mapTo(&window, part.place.topLeft()), part.place.size());
  QRect room = ShownRoom(window);
  // Each QScrollArea between the widget and its window cuts the room to its viewport, so a part in
  // a nested scroll area must show in that area too.
  for (const QWidget* above = part.widget->parentWidget(); above && above != &window;
       above = above->parentWidget()) {
    if (const auto* area = qobject_cast<const QScrollArea*>(above))
      room &= ViewportRoom(*area, window);
  }
  return room.contains(place);
}

bool ShownByScrollKeys(const ReadPart& part) {
  // When Home cannot be typed, or the part shows after it, that answer is final.
  if (!TypeKey(Qt::Key_Home) || ShownWhole(part))
    return ShownWhole(part);
  TypeKey(Qt::Key_End);
  // At most 10 PageUp presses back from the end; a part that needs more counts as never shown.
  for (int pages = 0; pages < 10 && !ShownWhole(part); ++pages)
    TypeKey(Qt::Key_PageUp);
  return ShownWhole(part);
}

std::string NeverShownByScrollKeys(const std::vector<ReadPart>& parts) {
  std::string never;
  for (const ReadPart& part : parts) {
    if (!ShownByScrollKeys(part))
      never += " 「" + part.name.toStdString() + "」";
  }
  return never;
}

std::string NeverShownByTab(const std::vector<ReadPart>& parts, int limit) {
  // A part stays seen once it has shown at any stop, even if a later Tab scrolls it away.
  std::vector<bool> seen(parts.size(), false);
  const auto look = [&] {
    for (std::size_t p = 0; p < parts.size(); ++p)
      seen[p] = seen[p] || ShownWhole(parts[p]);
  };
  QWidget* first = QApplication::focusWidget();
  look();
  // With no focused widget no Tab is typed and only the first look counts; otherwise the loop
  // stops at limit, on a key that cannot be typed, or when the focus returns to the first widget.
  for (int tabs = 0; first && tabs < limit && TypeKey(Qt::Key_Tab); ++tabs) {
    look();
    if (QApplication::focusWidget() == first)
      break;
  }
  std::string never;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    if (!seen[p])
      never += " 「" + parts[p].name.toStdString() + "」";
  }
  return never;
}

}  // namespace tool::testing
