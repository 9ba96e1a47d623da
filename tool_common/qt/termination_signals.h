#pragma once
// The desktop ends a program by a signal (SIGTERM when the session ends,
// SIGHUP when its terminal goes, SIGINT from the keyboard). These make the
// application's event loop quit instead, so that the program takes its end
// road (its work files and decoded INI files deleted) as when its window is
// closed.

namespace tool {

// Call once, after the QApplication exists.
void QuitOnTerminationSignals();

}  // namespace tool
