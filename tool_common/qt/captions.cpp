#include "tool_common/qt/captions.h"

#include <QAbstractButton>
#include <QWidget>

#include "tool_common/qt/cp932_qstring.h"

namespace tool {

void SetButtonCaption(QAbstractButton& button, const TextCatalogue& catalogue,
                      std::string_view key) {
  if (const auto caption = catalogue.ButtonCaption(key))
    button.setText(FromCp932(*caption));
}

void SetWindowTitle(QWidget& window, const TextCatalogue& catalogue) {
  if (const auto title = catalogue.WindowTitle())
    window.setWindowTitle(FromCp932(*title));
}

}  // namespace tool
