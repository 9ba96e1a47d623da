#pragma once
// Real message boxes in window tests: the box that opens next is answered on
// the screen, and its buttons' captions are kept for the test to read.

#include <QMessageBox>
#include <QString>
#include <map>
#include <memory>

namespace vorlin::testing {

// The captions of the box's standard buttons, as shown.
using BoxCaptions = std::map<QMessageBox::StandardButton, QString>;

// Presses the button of the message box that opens next, from the event loop
// of its exec (other modal windows may open before it); the box's captions
// land in the result once it has opened.
std::shared_ptr<BoxCaptions> PressOnNextMessageBox(QMessageBox::StandardButton press);

}  // namespace vorlin::testing
