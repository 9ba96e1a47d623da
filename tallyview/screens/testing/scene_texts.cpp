/*
 * Collects the visible text items of a graphics scene, in the order scene.items() returns them,
 * each with its text and its rectangle in scene coordinates.
 */
#include "tallyview/screens/testing/scene_texts.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QTextDocument>

namespace tallyview::testing {

std::vector<SceneText> SceneTexts(const QGraphicsScene& scene) {
  std::vector<SceneText> texts;
  for (const QGraphicsItem* item : scene.items()) {
    if (!item->isVisible())
      continue;
    if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item)) {
      // A rich item's bounding rect includes its document margin on every side, so trimming the
      // margin leaves the rectangle of the text itself.
      const qreal margin = rich->document()->documentMargin();
      texts.push_back({item, rich->toPlainText(),
                       rich->sceneBoundingRect().adjusted(margin, margin, -margin, -margin)});
    } else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) {
      texts.push_back({item, simple->text(), simple->sceneBoundingRect()});
    }
  }
  return texts;
}

}  // namespace tallyview::testing
