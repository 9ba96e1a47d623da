#pragma once
// Qt's own file and folder dialogs write the sizes and the dates of their
// detail view in the desktop's locale, whatever Qt's default locale is; the
// suite has them written as the Japanese locale writes them, in columns wide
// enough for them.

namespace platform {

// From now on, every file dialog the application shows writes its size and
// date columns in Japanese ("2026/12/14 20:00", "500 バイト") and widens its
// size, type and date columns where their texts would be cut. A QApplication
// must exist; a second call changes nothing.
void WriteFileDialogColumnsInJapanese();

}  // namespace platform
