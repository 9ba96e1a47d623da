#include "vorlin/screens/navigator_qt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_geometry.h"

#include "vorlin/screens/about_form.h"
#include "vorlin/screens/input_form.h"

namespace vorlin {

void SetMenuCaption(QAction& action, const tool::TextCatalogue& catalogue, std::string_view key) {
  if (const auto text = CatalogueCaption(catalogue, "MENU", key))
    action.setText(tool::FromCp932(*text));
}

MainForm::MainForm(QtNavigator& navigator)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      navigator_(navigator) {
  setCentralWidget(new QWidget(this));
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  QObject::connect(help, &QShortcut::activated, this, [this] { navigator_.ShowHelpFile(); });
}

void MainForm::FitClient(QSize pixels) {
  tool::FitClientArea(*this, pixels);
}

HelpMenu MainForm::AddHelpMenu(bool separated) {
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  HelpMenu help;
  help.menu = menuBar()->addMenu(QStringLiteral("&Help"));
  help.contents = help.menu->addAction(QStringLiteral("&Contents"));
  if (separated)
    help.menu->addSeparator();
  help.about = help.menu->addAction(QStringLiteral("&About ECR/Vorlin"));
  SetMenuCaption(*help.menu->menuAction(), catalogue, "HelpItem");
  SetMenuCaption(*help.contents, catalogue, "HelpContents");
  SetMenuCaption(*help.about, catalogue, "HelpAbout");
  return help;
}

void MainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  tool::CenterForm(*this);
}

void MainForm::closeEvent(QCloseEvent* event) {
  // The close box's event comes from the window system; the program's own
  // closes do not.
  if (HandleClose(event->spontaneous()))
    event->accept();
  else
    event->ignore();
}

bool MainForm::HandleClose(bool byUser) {
  if (byUser && !CloseRequested())
    return false;
  navigator_.Closed(*this);
  return true;
}

QtNavigator::QtNavigator(VorlinSession& session, TransferFlows& flows)
    : Navigator(session, flows) {}

QtNavigator::~QtNavigator() = default;

void QtNavigator::Register(MainWindow kind, MainFormFactory factory) {
  factories_[kind] = std::move(factory);
}

void QtNavigator::Start() {
  current_ = Create(MainWindow::kSelectFile);
  if (current_)
    current_->show();
  else
    End();
}

std::unique_ptr<MainForm> QtNavigator::Create(MainWindow kind) {
  if (!factories_.contains(kind))
    kind = MainWindow::kRecordEditor;
  const auto factory = factories_.find(kind);
  return factory == factories_.end() ? nullptr : factory->second(*this);
}

void QtNavigator::HandOver(MainWindow next) {
  session().BeginFormSwitch();
  std::unique_ptr<MainForm> window = Create(next);
  if (current_)
    current_->hide();
  if (window)
    window->show();
  UnloadCurrent();
  current_ = std::move(window);
  if (!current_)
    End();
}

void QtNavigator::UnloadCurrent() {
  if (current_) {
    current_->hide();
    current_.release()->deleteLater();
  }
  if (session().CleanUpOnUnload())
    End();
}

void QtNavigator::Unload() {
  UnloadCurrent();
}

void QtNavigator::Closed(MainForm& window) {
  if (&window == current_.get())
    UnloadCurrent();
}

void QtNavigator::End() {
  if (ended_)
    return;
  ended_ = true;
  if (current_) {
    current_->hide();
    current_.release()->deleteLater();
  }
  if (onEnd_)
    onEnd_();
}

std::optional<double> QtNavigator::EnterNewCode(const std::string& title) {
  InputForm form(*this, title, QApplication::activeWindow());
  form.exec();
  return form.enteredCode();
}

void QtNavigator::ShowAboutBox() {
  AboutForm form(catalogue(), QApplication::activeWindow());
  form.exec();
}

std::optional<std::string> QtNavigator::ShowCharacterPad(const std::string& padCodeText,
                                                         int maxLength) {
  if (!pad_) {
    ui().Beep();
    return std::nullopt;
  }
  return pad_(*this, padCodeText, maxLength);
}

}  // namespace vorlin
