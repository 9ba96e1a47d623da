#pragma once
// Captions from the text catalogue onto Qt controls.

#include <string_view>

#include "tool_common/text_catalogue.h"

class QAbstractButton;
class QWidget;

namespace tool {

// SetButtonCaption: the "Command Button" text of key; the design caption stays
// when the catalogue has none.
void SetButtonCaption(QAbstractButton& button, const TextCatalogue& catalogue,
                      std::string_view key);

// SetWindowTitle: the tool's window title from the catalogue, or its fallback,
// or the window's own caption.
void SetWindowTitle(QWidget& window, const TextCatalogue& catalogue);

}  // namespace tool
