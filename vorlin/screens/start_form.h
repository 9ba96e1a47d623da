/*
 * Declares the home card window, which owns its StartFormLogic by value and exposes its widgets
 * through accessors; the widget pointers are set in the constructor and parented to the client
 * area.
 */
#pragma once
// StartForm, the home card. Its logic is StartFormLogic; the window only
// shows it.

#include "vorlin/screens/navigator_qt.h"
#include "vorlin/screens/start_form_logic.h"

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace vorlin {

class StartForm : public MainForm {
 public:
  explicit StartForm(QtNavigator& navigator);

  StartFormLogic& logic() { return logic_; }
  QListWidget* listItem() const { return listItem_; }
  QLabel* title() const { return label1_; }
  QPushButton* nextButton() const { return command4_; }
  QPushButton* toPcButton() const { return cmdPc_; }
  QPushButton* toRegisterButton() const { return cmdEcr_; }
  QPushButton* toCardButton() const { return cmdSdCard_; }
  QPushButton* backButton() const { return cmdBack_; }
  QLabel* helpPicture() const { return image1_; }
  QMenu* helpMenu() const { return menuHelpItem_; }
  QAction* aboutEntry() const { return menuHelpAbout_; }

 protected:
  // Forwards to the logic, whose true lets the close go ahead.
  bool CloseRequested() override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Declared first, so it is constructed before the constructor body creates the widgets that
  // signal into it.
  StartFormLogic logic_;
  QLabel* label1_;
  QFrame* line1_;
  QFrame* panel3d2_;
  QListWidget* listItem_;
  QPushButton* command4_;
  QPushButton* cmdPc_;
  QPushButton* cmdEcr_;
  QPushButton* cmdSdCard_;
  QLabel* image1_;
  QPushButton* cmdBack_;
  QMenu* menuHelpItem_;
  QAction* menuHelpContents_;
  QAction* menuHelpAbout_;
};

}  // namespace vorlin
