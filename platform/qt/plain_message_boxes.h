#pragma once
// Qt's own message boxes (the file and folder dialogs' "file not found" and
// "folder not found", their question before a delete) take their texts in
// Qt's automatic format, which reads a text that looks like markup as
// markup: a typed or listed name such as "<S>abc.bmp" showed struck through,
// its tag gone. The suite's boxes show every text as it is.

namespace platform {

// From now on every message box the application shows gives its texts in
// Qt's automatic format (the text and the informative text) as plain text,
// whole and with their line breaks; a text set to rich text on purpose is
// left as it is. A QApplication must exist; a second call changes nothing.
void ShowMessageBoxTextsPlain();

}  // namespace platform
