/*
 * Puts catalogue captions, decoded from code page 932, onto Qt buttons, labels and window titles;
 * where the catalogue gives nothing, the control keeps its design text.
 */
#include "tool_common/qt/captions.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_labels.h"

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

void ApplyCaption(QLabel& label, const std::optional<std::string>& text) {
  if (text)
    label.setText(FromCp932(*text));
  // Runs even when text is nullopt, so a label that keeps its design caption is fitted too.
  FitLabelToText(label);
}

void ApplyCaption(QAbstractButton& button, const std::optional<std::string>& text) {
  if (text)
    button.setText(FromCp932(*text));
}

}  // namespace tool
