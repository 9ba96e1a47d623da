#pragma once
// Captions from the text catalogue onto Qt controls.

#include <optional>
#include <string>
#include <string_view>

#include "tool_common/text_catalogue.h"

class QAbstractButton;
class QLabel;
class QWidget;

namespace tool {

// SetButtonCaption: the "Command Button" text of key; the design caption stays
// when the catalogue has none.
void SetButtonCaption(QAbstractButton& button, const TextCatalogue& catalogue,
                      std::string_view key);

// SetWindowTitle: the tool's window title from the catalogue, or its fallback,
// or the window's own caption.
void SetWindowTitle(QWidget& window, const TextCatalogue& catalogue);

// A catalogue text (code page 932) onto a control; nullopt keeps the design
// caption. A label is widened to its text when it needs more room.
void ApplyCaption(QLabel& label, const std::optional<std::string>& text);
void ApplyCaption(QAbstractButton& button, const std::optional<std::string>& text);

}  // namespace tool
