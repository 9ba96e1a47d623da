#pragma once
// The start-up benchmark's observer inside a program: when the environment
// names a file descriptor in QRM910_FIRST_WINDOW_FD, the program writes one
// line ("shown") to it once its first window has been shown and painted, and
// closes it. Nothing else changes: the program runs on and ends by its own
// roads (the benchmark ends it as the desktop does, with SIGTERM).

namespace tool {

inline constexpr const char* kFirstWindowFdVariable = "QRM910_FIRST_WINDOW_FD";

// Reads and removes the variable (so that programs started from this one do
// not report too) and, when it names an open descriptor, reports into it.
// Needs the QApplication.
void ReportFirstWindowWhenAsked();

// Writes "shown\n" to fd after the first window's expose has been handled,
// then closes fd. Takes fd over at once (close-on-exec).
void ReportFirstWindowTo(int fd);

}  // namespace tool
