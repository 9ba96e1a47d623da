#include "vorlin/screens/pad/pad_pictures.h"

#include <QString>

// The resources live in a static library: they are registered on first use.
static void RegisterPadPictures() {
  Q_INIT_RESOURCE(pad_pictures);
}

namespace vorlin {

QPixmap PadPicture(std::string_view name) {
  static const bool registered = (RegisterPadPictures(), true);
  (void)registered;
  const QString resource = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  if (resource.isEmpty() || resource.contains(QLatin1Char('/')))
    return {};
  return QPixmap(QStringLiteral(":/pad-pictures/") + resource.toUpper());
}

}  // namespace vorlin
