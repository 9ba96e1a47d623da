/*
 * Installs at most one application-wide event filter per name. The filter becomes a named direct
 * child of the application, and a later call that finds that child installs nothing.
 */
#include "platform/qt/application_filter.h"

#include <QCoreApplication>

namespace platform {

void InstallApplicationFilterOnce(const char* name,
                                  const std::function<std::unique_ptr<QObject>()>& make) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application ||
      application->findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly)) {
    return;
  }
  std::unique_ptr<QObject> filter = make();
  filter->setObjectName(QLatin1String(name));
  filter->setParent(application);
  application->installEventFilter(filter.release());
}

}  // namespace platform
