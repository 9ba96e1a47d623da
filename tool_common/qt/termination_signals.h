#pragma once
// The desktop ends a program by a signal (SIGTERM when the session ends,
// SIGHUP when its terminal goes, SIGINT from the keyboard). These make the
// application's event loop quit instead, so that the program takes its end
// road (its work files and decoded INI files deleted) as when its window is
// closed.

namespace tool {

// Call once, after the QApplication exists. A signal ends every running
// event loop, also a message box's shown before the main loop, and marks the
// run as ended by the desktop. When the main thread is too busy to take the
// signal up within 0.8 s, the signal ends the process as it would without a
// handler, so that the desktop's request never waits on the work. So does a
// further signal once the loops have ended: a program stuck on its way out
// ends 0.8 s after the desktop asks again.
void QuitOnTerminationSignals();

// Whether a termination signal has arrived.
bool TerminationRequested();

// The application's main loop, unless a termination signal came before it
// started (it would never end otherwise); the loop's return code, else 0.
int ExecUnlessTerminated();

}  // namespace tool
