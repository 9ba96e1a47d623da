/*
 * Routes the ui's document opening through the desktop services while a recording opener is in
 * place. It then sends F1 and a help-picture click, waits up to 10 s for two URLs and unhooks the
 * ui again.
 */
#include "tool_common/qt/testing/help_urls.h"

#include <QTest>
#include <QWidget>

#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/testing/stand_in_opener.h"

namespace tool::testing {

std::vector<std::string> HelpUrls(QWidget& window, QWidget& helpPicture, ScriptedUi& ui) {
  const StandInOpener opener;
  QtUiServices desktop;
  ui.OpenDocumentsThrough(&desktop);
  window.activateWindow();
  if (QTest::qWaitForWindowActive(&window)) {
    QTest::keyClick(&window, Qt::Key_F1);
    QTest::mouseClick(&helpPicture, Qt::LeftButton);
    static_cast<void>(QTest::qWaitFor([&opener] { return opener.urls().size() >= 2; }, 10000));
  }
  ui.OpenDocumentsThrough(nullptr);
  return opener.urls();
}

}  // namespace tool::testing
