#pragma once
// The texts a chart's scene draws, as the tests read them: Qt Charts keeps
// its axes' numbers and names, its legend's entries and its title as text
// items of the scene and names them nowhere.

#include <QRectF>
#include <QString>
#include <vector>

class QGraphicsItem;
class QGraphicsScene;

namespace tallyview::testing {

// A text a scene draws: its item, what it reads and where it stands in the
// scene (a rich text without the blank margin round it).
struct SceneText {
  const QGraphicsItem* item;
  QString text;
  QRectF scenePlace;
};

// The texts of the scene's visible text items, rich or simple, empty ones
// too.
std::vector<SceneText> SceneTexts(const QGraphicsScene& scene);

}  // namespace tallyview::testing
