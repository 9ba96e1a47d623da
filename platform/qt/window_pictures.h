#pragma once
// Pictures of the suite's own windows for its help page and manual, taken at
// build time on the offscreen platform by programs that open the real
// windows, so that the manual shows each window as it looks in this build.

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Windows that unloaded destroyed and the pending events handled.
void SettleWindows();

// The window, shown and activated, as the kind of window it should be;
// throws std::runtime_error when it is null or of another kind.
void Activate(QWidget& window);
template <typename Window>
Window& ShownAs(QWidget* window, std::string_view what) {
  SettleWindows();
  auto* shown = dynamic_cast<Window*>(window);
  if (!shown)
    throw std::runtime_error(std::string(what) + " did not open");
  Activate(*shown);
  return *shown;
}

// A shown top-level window as a desktop shows it: its client area inside a
// plain frame whose title bar carries the window's caption.
QImage WindowPicture(QWidget& window);

// The pictures of one program, saved as PNG files into a folder. Creating it
// settles the application so that every build draws the same pixels (the
// text caret shown without blinking) and starts a watchdog that ends the
// process with a failure when the pictures take longer than a minute.
class PictureAlbum {
 public:
  explicit PictureAlbum(std::filesystem::path folder);

  // The shown window's picture as folder/name.
  void Take(QWidget& window, std::string_view name);
  // Runs act on the next modal window (a dialog or message box that the
  // caller opens with exec() right after this call) once it is shown; act
  // takes what it needs and closes the window.
  void OnNextModal(std::function<void(QWidget&)> act);
  // The picture of the next modal window (no picture for an empty name),
  // which is then closed as by Escape.
  void TakeNextModal(std::string_view name);

  // The program's exit code: 0 when every picture was written (and every
  // modal window waited for has come).
  int Finish() const;

 private:
  std::filesystem::path folder_;
  int failures_ = 0;
  int pending_ = 0;
};

// The main of a picture step, "<name> <pictures folder>": the application
// (of the step's own kind, so that it speaks as the program does) made with
// the program's name alone, take run on the album, and the exit code (2 for
// a wrong command line, 1 when take failed, else the album's).
template <typename Application>
int RunPictureStep(int argc, char** argv, std::string_view name,
                   const std::function<void(PictureAlbum&)>& take) {
  if (argc != 2) {
    std::cerr << "usage: " << name << " <pictures folder>\n";
    return 2;
  }
  int qtArgc = 1;
  Application application(qtArgc, argv);
  PictureAlbum album(argv[1]);
  try {
    take(album);
  } catch (const std::exception& e) {
    std::cerr << name << ": " << e.what() << "\n";
    return 1;
  }
  return album.Finish();
}

}  // namespace platform
