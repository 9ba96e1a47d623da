/*
 * Tests the services the tool programs share for their Qt windows: message boxes built from the
 * tools' requests, the file and folder dialogs' texts, the busy pointer, code page 932 conversion,
 * captions from a text catalogue, and form size and placement. Most tests build widgets in this
 * process and read them back. The dialog tests under foreign locales, and the tests of the
 * dialogs' own boxes, start helper programs instead and read what they wrote into a temporary
 * folder. Those helpers get the folder to show and the place to write through their arguments.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <chrono>
#include <ctime>
#include <map>
#include <set>
#include <sstream>

#include "platform/process.h"
#include "platform/qt/plain_message_boxes.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "platform/testing/wait_for_exit.h"
#include "tool_common/fixed_text.h"
#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/testing/whole_text_check.h"
#include "tool_common/testing/program_folder.h"

namespace tool {
namespace {

// The window tests' main installs the translations as every program does.
TEST(QtUiServices, StandardButtonsSpeakJapanese) {
  QMessageBox dialog;
  PrepareMessageBox(dialog, {"t", "", MessageButtons::kYesNoCancel, MessageIcon::kNone});
  EXPECT_TRUE(dialog.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("はい")));
  EXPECT_TRUE(dialog.button(QMessageBox::No)->text().startsWith(QStringLiteral("いいえ")));
  EXPECT_TRUE(dialog.button(QMessageBox::Cancel)->text().startsWith(QStringLiteral("キャンセル")));
  // The same dialog is prepared a second time, so each call must set its own buttons rather than
  // add to those of the call before.
  PrepareMessageBox(dialog, {"t", "", MessageButtons::kOk, MessageIcon::kNone});
  EXPECT_TRUE(dialog.button(QMessageBox::Ok)->text().startsWith(QStringLiteral("OK")));
}

// Qt's own catalogue lacks the kinds of entry the file and folder dialogs
// show in their type column; the suite supplies them beside it.
TEST(QtUiServices, TheFileDialogsNameTheKindsOfEntryInJapanese) {
  const testing_support::TempDir folder;
  folder.MakeFolder("sub");
  // A symbolic link to a folder is listed beside the real one; both must be named as folders.
  std::filesystem::create_directory_symlink(folder / "sub", folder / "link");
  QFileDialog dialog(nullptr, QString(), QString::fromStdString(folder.path().string()));
  // Only the non-native dialog builds a QFileSystemModel child that findChild can reach; without
  // this option the assertion below may find none.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* model = dialog.findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  struct Case {
    std::string path;
    const char* type;
  };
  const Case cases[] = {
      {(folder / "sub").string(), "フォルダ"},
      {(folder / "link").string(), "フォルダ"},
      {"/", "ドライブ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const QModelIndex entry = model->index(QString::fromStdString(c.path));
    ASSERT_TRUE(entry.isValid());
    // The model learns an entry's kind on its own thread.
    const QString expected = QString::fromUtf8(c.type);
    // The check below tells a kind that never came.
    static_cast<void>(QTest::qWaitFor([&] { return model->type(entry) == expected; }, 2000));
    EXPECT_EQ(model->type(entry).toStdString(), c.type);
  }
}

// The texts the folder picker and the save-as dialog of a tool program
// show, by dialog ("folder", "save"), on a desktop of that locale.
std::map<std::string, std::set<std::string>> FileDialogTexts(const std::string& locale,
                                                             const std::filesystem::path& folder) {
  const testing_support::TempDir out;
  const testing_support::ScopedEnv lang("LANG", locale);
  // With LC_ALL, LC_TIME, LC_MESSAGES and LANGUAGE unset, LANG alone decides the locale the helper
  // program sees.
  const testing_support::ScopedEnv all("LC_ALL", std::nullopt);
  const testing_support::ScopedEnv time("LC_TIME", std::nullopt);
  const testing_support::ScopedEnv messages("LC_MESSAGES", std::nullopt);
  const testing_support::ScopedEnv language("LANGUAGE", std::nullopt);
  // The ScopedEnv objects live until the function returns, so all of these settings are in place
  // when the child starts.
  const testing_support::ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
  // The helper takes the folder to show and the file to write, one line per text in the form
  // "dialog<TAB>text".
  auto program = platform::ChildProcess::Start(QRM910_FILE_DIALOG_TEXTS,
                                               {folder.string(), (out / "texts").string()});
  EXPECT_TRUE(program);
  // On a failed start the map comes back empty, so the caller's search for each dialog fails
  // instead of reading nothing.
  if (!program)
    return {};
  EXPECT_EQ(testing_support::WaitForExit(*program), 0);
  std::map<std::string, std::set<std::string>> texts;
  std::istringstream lines(out.Read("texts"));
  // Each line is split at its first tab: "save<TAB>sub" adds "sub" to texts["save"]. Lines without
  // a tab are dropped, and a text repeated in one dialog is kept once by the set.
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos)
      texts[line.substr(0, tab)].insert(line.substr(tab + 1));
  }
  return texts;
}

// A desktop in another language and locale changes nothing: the kinds of
// entry, the sizes and the dates read as on a Japanese desktop, and a folder
// is a "フォルダ" throughout.
TEST(QtUiServices, TheFileDialogsReadJapaneseOnAnyDesktop) {
  const testing_support::TempDir dir;
  const std::filesystem::path folder = dir.MakeFolder("pictures");
  dir.MakeFolder("pictures/sub");
  // Two header bytes plus 498 zero bytes make a 500-byte file, the size the save dialog is
  // expected to show as "500 バイト".
  dir.Write("pictures/logo.bmp", "BM" + std::string(498, '\0'));
  std::tm local{};
  local.tm_year = 2026 - 1900;
  // tm_mon counts from zero, so the month in the expected texts is one more than this field.
  local.tm_mon = 11;
  local.tm_mday = 14;
  local.tm_hour = 20;
  // -1 lets mktime work out daylight saving for the local zone, so the hour set here is the hour
  // the dialogs show.
  local.tm_isdst = -1;
  // mktime gives a time_t. It goes through system_clock into file_clock, the clock last_write_time
  // takes.
  const auto modified = std::chrono::file_clock::from_sys(
      std::chrono::system_clock::from_time_t(std::mktime(&local)));
  for (const char* entry : {"sub", "logo.bmp"})
    std::filesystem::last_write_time(folder / entry, modified);

  struct Shown {
    const char* dialog;
    std::vector<std::string> texts;
  };
  const Shown expected[] = {
      {"folder", {"フォルダ:", "フォルダ", "sub", "2026/12/14 20:00"}},
      {"save", {"sub", "logo.bmp", "Windows BMP 画像", "500 バイト", "2026/12/14 20:00"}},
  };
  // What a desktop's own locale would have put there.
  const char* const kForeign[] = {"ディレクトリ", "Directory", "Folder", "image", "bytes",
                                  "Bytes",        " PM",       "14.12.", "12/14/"};
  // Both locales are foreign, and each must give the same Japanese texts.
  for (const char* locale : {"en_US.UTF-8", "de_DE.UTF-8"}) {
    SCOPED_TRACE(locale);
    const auto texts = FileDialogTexts(locale, folder);
    for (const Shown& shown : expected) {
      SCOPED_TRACE(shown.dialog);
      const auto found = texts.find(shown.dialog);
      ASSERT_NE(found, texts.end());
      for (const std::string& text : shown.texts)
        EXPECT_TRUE(found->second.contains(text)) << text;
      // Every text of the dialog is searched for every foreign fragment, so one such word anywhere
      // fails the test.
      for (const std::string& text : found->second) {
        for (const char* foreign : kForeign)
          EXPECT_EQ(text.find(foreign), std::string::npos) << text;
      }
    }
  }
}

// Qt's own boxes in the file and folder dialogs show a typed or listed name
// whole, its tag kept and nothing struck through or bold, in a tool program.
TEST(QtUiServices, TheFileDialogsOwnBoxesShowNamesAsTheyAre) {
  const testing_support::TempDir dir;
  const std::filesystem::path folder = dir.MakeFolder("pictures");
  // A file whose name holds a tag. The delete question must show this name whole.
  dir.Write("pictures/<B>logo.bmp", "BM");
  const std::filesystem::path results = dir.MakeFolder("boxes");
  const testing_support::ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
  auto program =
      platform::ChildProcess::Start(QRM910_FILE_DIALOG_BOXES, {folder.string(), results.string()});
  ASSERT_TRUE(program);
  EXPECT_EQ(testing_support::WaitForExit(*program), 0);

  struct Box {
    const char* name;
    const char* shown;
  };
  const Box boxes[] = {
      {"file_not_found",
       "<S>abc.bmp\n"
       "ファイルが見つかりません。\n"
       "正しいファイル名が入力されているかを確認してください。"},
      {"folder_not_found",
       "<S>missing\n"
       "フォルダが見つかりません。\n"
       "正しいフォルダ名が入力されているかを確認してください。"},
      {"delete", "'<B>logo.bmp' を本当に削除しますか?"},
  };
  for (const Box& box : boxes) {
    SCOPED_TRACE(box.name);
    // The helper writes each box's shown text to a file named after the box. A missing file means
    // that box never appeared.
    ASSERT_TRUE(std::filesystem::exists(results / box.name)) << "the box never came";
    EXPECT_EQ(dir.Read(std::string("boxes/") + box.name), box.shown);
  }
  // The question was answered no.
  EXPECT_TRUE(std::filesystem::exists(folder / "<B>logo.bmp"));
}

// A box in Qt's automatic format shows its texts as plain text, laid out as
// a box given plain text from the start; an informative text given after a
// box's plain setting shows plain too; one set to rich text keeps it.
TEST(QtUiServices, BoxesInQtsAutomaticFormatShowTheirTextsPlain) {
  // Set before any box is built, so that both the automatic and the plain boxes below are shown
  // under it.
  platform::ShowMessageBoxTextsPlain();
  const auto label = [](const QMessageBox& box, const char* name) {
    return testing::ShownText(*box.findChild<QLabel*>(QString::fromLatin1(name)));
  };
  // The long name repeats one character 60 times, so the size comparison below also covers a long
  // line.
  const QString longName = QStringLiteral("/home/shop/<S>") + QString(60, QChar(0x58F2)) + ".bmp";
  const QString informative = QStringLiteral("<U>%1\n次の行").arg(longName);
  const QString texts[] = {
      QStringLiteral("<S>abc.bmp\n"
                     "ファイルが見つかりません。\n"
                     "正しいファイル名が入力されているかを確認してください。"),
      QStringLiteral("'%1' を本当に削除しますか?").arg(longName),
  };
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    QMessageBox automatic(QMessageBox::Warning, QStringLiteral("t"), text, QMessageBox::Ok);
    automatic.setInformativeText(informative);
    QMessageBox plain(QMessageBox::Warning, QStringLiteral("t"), QString(), QMessageBox::Ok);
    plain.setTextFormat(Qt::PlainText);
    plain.setText(text);
    plain.setInformativeText(informative);
    automatic.show();
    plain.show();
    for (const QMessageBox* box : {&automatic, &plain}) {
      EXPECT_EQ(label(*box, "qt_msgbox_label"), text);
      EXPECT_EQ(label(*box, "qt_msgbox_informativelabel"), informative);
    }
    // Equal sizes show that the automatic box is laid out exactly as one given plain text from the
    // start.
    EXPECT_EQ(automatic.size(), plain.size());
    EXPECT_EQ(automatic.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->wordWrap(),
              plain.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->wordWrap());
  }
  // A box set to rich text on purpose keeps that format. Its label shows the text without its
  // tags.
  QMessageBox rich(QMessageBox::Information, QStringLiteral("t"), QString(), QMessageBox::Ok);
  rich.setTextFormat(Qt::RichText);
  rich.setText(QStringLiteral("<b>太字</b>"));
  rich.show();
  EXPECT_EQ(rich.textFormat(), Qt::RichText);
  EXPECT_EQ(label(rich, "qt_msgbox_label"), QStringLiteral("太字"));
}

TEST(QtUiServices, BuildsTheBoxTheToolsAskFor) {
  QMessageBox dialog;
  PrepareMessageBox(dialog, {FixedText("保存しますか？\r\n次の行"), FixedText("確認"),
                             MessageButtons::kYesNo, MessageIcon::kQuestion});
  // The CR LF of the tool's text becomes a single line feed in the box.
  EXPECT_EQ(dialog.text(), QStringLiteral("保存しますか？\n次の行"));
  // A CR alone ends a line too, as the logo maker's density message has it.
  PrepareMessageBox(dialog, {"a\rb\r\nc", "", MessageButtons::kOk, MessageIcon::kNone});
  EXPECT_EQ(dialog.text(), QStringLiteral("a\nb\nc"));
  PrepareMessageBox(dialog, {FixedText("保存しますか？\r\n次の行"), FixedText("確認"),
                             MessageButtons::kYesNo, MessageIcon::kQuestion});
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("確認"));
  EXPECT_EQ(dialog.icon(), QMessageBox::Question);
  EXPECT_EQ(dialog.standardButtons(), QMessageBox::Yes | QMessageBox::No);
  // For yes/no the escape key answers No. For yes/no/cancel it answers Cancel, as checked below.
  EXPECT_EQ(dialog.escapeButton(), dialog.button(QMessageBox::No));

  PrepareMessageBox(dialog, {"t", "", MessageButtons::kYesNoCancel, MessageIcon::kNone});
  EXPECT_EQ(dialog.icon(), QMessageBox::NoIcon);
  EXPECT_EQ(dialog.escapeButton(), dialog.button(QMessageBox::Cancel));

  EXPECT_EQ(QtIcon(MessageIcon::kError), QMessageBox::Critical);
  EXPECT_EQ(QtIcon(MessageIcon::kWarning), QMessageBox::Warning);
  EXPECT_EQ(QtButtons(MessageButtons::kOkCancel), QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(AnswerOf(QMessageBox::Yes, MessageButtons::kYesNoCancel), Answer::kYes);
  EXPECT_EQ(AnswerOf(QMessageBox::No, MessageButtons::kYesNo), Answer::kNo);
  EXPECT_EQ(AnswerOf(QMessageBox::Ok, MessageButtons::kOk), Answer::kOk);
  EXPECT_EQ(AnswerOf(QMessageBox::Cancel, MessageButtons::kOkCancel), Answer::kCancel);
  // A box closed without a button gives 0. That reads as Cancel where the box has one, and as No
  // for yes/no.
  EXPECT_EQ(AnswerOf(0, MessageButtons::kYesNoCancel), Answer::kCancel);  // closed
  EXPECT_EQ(AnswerOf(0, MessageButtons::kYesNo), Answer::kNo);
}

// A file or folder named with a tag shows whole in a box, the tag kept and
// nothing struck through, bold or underlined: in the tools' boxes (code page
// 932) as in those with Unicode texts (the installer's, the save dialog's).
TEST(QtUiServices, BoxesShowNamesAsTheyAre) {
  // Each tag from the shared list is put into the middle of a path, and the text must show
  // unchanged.
  for (const char* tag : testing::kMarkupTags) {
    SCOPED_TRACE(tag);
    const QString text =
        QStringLiteral("「/home/shop/%1売上」を開けません。\n次の行").arg(QLatin1String(tag));
    QMessageBox tools;
    // value() needs a text that converts to code page 932. The tools' boxes are given these bytes,
    // not a QString.
    PrepareMessageBox(tools,
                      {ToCp932(text).value(), "t", MessageButtons::kOk, MessageIcon::kError});
    QMessageBox unicode;
    // This overload takes Unicode text and a default answer. The default No is checked after the
    // loop.
    PrepareMessageBox(unicode, text, QStringLiteral("t"), MessageButtons::kYesNo,
                      MessageIcon::kWarning, Answer::kNo);
    for (const QMessageBox* box : {&tools, &unicode}) {
      const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
      EXPECT_EQ(testing::ShownText(*label), text);
    }
    EXPECT_EQ(unicode.defaultButton(), unicode.button(QMessageBox::No));
  }
}

TEST(QtUiServices, ShowsTheHourglassWhileBusy) {
  QtUiServices ui;
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  {
    // The override cursor lasts only as long as the BusyPointer; the check after the block shows
    // its destructor removes it.
    BusyPointer busy(ui);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Cp932QString, ConvertsBothWaysAndMarksBadBytes) {
  EXPECT_EQ(FromCp932(FixedText("ｷｬﾝｾﾙ表")), QStringLiteral("ｷｬﾝｾﾙ表"));
  // A byte that cannot start a valid character, here one followed by a space or ending the string,
  // becomes U+FFFD, and decoding goes on after it.
  EXPECT_EQ(FromCp932("a\x81 b"), QStringLiteral("a\uFFFD b"));
  EXPECT_EQ(FromCp932("a\x81"), QStringLiteral("a\uFFFD"));
  EXPECT_EQ(ToCp932(QStringLiteral("表")), FixedText("表"));
  // A character with no code page 932 form makes the whole conversion fail with nullopt instead of
  // a partial result.
  EXPECT_EQ(ToCp932(QStringLiteral("\U0001F600")), std::nullopt);
  EXPECT_EQ(ToCp932(QStringLiteral("a\u0105")), std::nullopt);
}

TEST(Cp932QString, CarriesTheUnassignedSingleBytesAsWindowsDoes) {
  // 0xA0 is a register special character: a line holding it survives a box.
  const std::string line = "x\xA0\x80\xFD\xFE\xFF\x82\xA0";
  const QString shown = FromCp932(line);
  EXPECT_EQ(shown, QStringLiteral("x\uF8F0\u0080\uF8F1\uF8F2\uF8F3あ"));
  // Converting back gives the original bytes, so a line read into a box and written out again
  // loses nothing.
  EXPECT_EQ(ToCp932(shown), line);
}

TEST(Captions, KeepTheDesignCaptionWhereTheCatalogueHasNone) {
  testing::ProgramFolder app;
  // OK has a catalogue text. Cancel is listed as NULL, which keeps the caption the button was
  // designed with.
  app.WriteText("Mes_Text.ini", "[Command Button]\nOK=決定\nCancel=NULL\n");
  const TextCatalogue catalogue(IniText(app.path(), 1100), kVorlinProfile);
  QPushButton ok(QStringLiteral("OK")), cancel(QStringLiteral("..Cancel.."));
  SetButtonCaption(ok, catalogue, "OK");
  SetButtonCaption(cancel, catalogue, "Cancel");
  EXPECT_EQ(ok.text(), QStringLiteral("決定"));
  EXPECT_EQ(cancel.text(), QStringLiteral("..Cancel.."));

  QWidget window;
  window.setWindowTitle(QStringLiteral("design"));
  SetWindowTitle(window, catalogue);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Vorlin"));
  const TextCatalogue journal(IniText(app.path(), 1024), kRollkeepProfile);
  // A second catalogue under another profile leaves the title set by the first one unchanged.
  SetWindowTitle(window, journal);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Vorlin"));  // rollkeep keeps the caption
}

TEST(FitFormClientArea, GivesTheClientAreaTwelveThousandByNineThousandTwips) {
  QWidget plain;
  // At 15 twips per pixel, 12000 by 9000 twips is 800 by 600 pixels; a plain widget is all client
  // area.
  FitFormClientArea(plain);
  EXPECT_EQ(plain.size(), QSize(800, 600));

  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("Help"));
  window.setStatusBar(new QStatusBar);
  window.setCentralWidget(new QWidget);
  FitFormClientArea(window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.centralWidget()->size(), QSize(800, 600));
  // The menu bar and status bar lie outside the central widget, so the window as a whole is taller
  // than 600.
  EXPECT_GT(window.height(), 600);
}

TEST(CenterForm, CentresOnTheScreenAndKeepsLargerWindowsTitleBarsOnIt) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QWidget small;
  small.resize(screen.width() / 2, screen.height() / 2);
  CenterForm(small);
  // The frame, not the client area, is centred: a frame 200 pixels narrower than the screen starts
  // 100 pixels from its left edge.
  EXPECT_EQ(small.frameGeometry().topLeft(),
            screen.topLeft() + QPoint((screen.width() - small.frameGeometry().width()) / 2,
                                      (screen.height() - small.frameGeometry().height()) / 2));

  QWidget tall;
  tall.resize(screen.width() + 100, screen.height() + 100);
  CenterForm(tall);
  // A window larger than the screen is pinned 10 pixels below its top and at its left edge, so its
  // title bar stays reachable.
  EXPECT_EQ(tall.frameGeometry().top(), screen.top() + 10);
  EXPECT_EQ(tall.frameGeometry().left(), screen.left());
}

}  // namespace
}  // namespace tool
