#pragma once
// The hand-over between the logo maker's main windows. One shows at a time:
// the start screen (OpenForm), the logo editor (CrestpadMainForm) or the send
// window (SendForm). A window hands
// over by asking the navigator for the next one: the navigator shows it and
// closes the caller, and the program goes on; every showing makes the window
// afresh. Only the start screen ends the program (its back button or close
// box), after the decoded settings files have been deleted.
//
// Every window's logic works through a Navigator: the session (paths, logo
// type, services), the sender, the hand-over and the modal windows. The
// program uses the Qt navigator (navigator_qt.h); tests a scripted one.

#include <filesystem>
#include <optional>

#include "crestpad/core/crestpad_session.h"
#include "crestpad/core/logo_sender.h"

namespace crestpad {

enum class MainWindow {
  kStart,   // OpenForm, the start screen
  kEditor,  // CrestpadMainForm, the logo editor
  kSend,    // SendForm, the send window
};

class Navigator {
 public:
  // The session and the sender outlive the navigator.
  Navigator(CrestpadSession& session, LogoSender& sender) : session_(session), sender_(sender) {}
  virtual ~Navigator() = default;
  Navigator(const Navigator&) = delete;
  Navigator& operator=(const Navigator&) = delete;

  CrestpadSession& session() const { return session_; }
  LogoSender& sender() const { return sender_; }
  tool::UiServices& ui() const { return session_.ui(); }

  // The next main window shows and the calling one closes; the program goes
  // on.
  virtual void HandOver(MainWindow next) = 0;
  // The start screen closes by its back button or its close box: the decoded
  // settings files are deleted and the program ends.
  virtual void EndProgram() = 0;

  // The modal windows over the active window.
  // The saved-logo list "ロゴデータの編集・削除" (LoadSelect) of the session's
  // logo type: the layout (".sav") chosen for editing, SelectedLayoutPath;
  // empty when the user went back. The editor opens it.
  virtual std::filesystem::path ChooseSavedLogo() = 0;
  // The picture-open dialog ("*.bmp", bitmaps first, then all files) starting
  // in startFolder (empty: where the desktop chooses): the file chosen,
  // nullopt when it was cancelled.
  virtual std::optional<std::filesystem::path> ChoosePictureFile(
      const std::filesystem::path& startFolder) = 0;
  // GetPicturesFolder: the user's picture folder from the desktop's standard
  // locations; empty when there is none.
  virtual std::filesystem::path PicturesFolder() const = 0;
  // Preview "クレストパッド": the thinned picture of a logo over the print-rate
  // limits, with OK and キャンセル; true when the user accepts it.
  virtual bool ConfirmThinnedLogo(const std::filesystem::path& picture) = 0;

  // ShowHelpFile: the manual, the viewer starting in the program folder.
  void ShowHelpFile() const { session_.ShowHelpFile(); }

 private:
  CrestpadSession& session_;
  LogoSender& sender_;
};

}  // namespace crestpad
