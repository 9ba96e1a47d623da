#include "platform/qt/japanese_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

#include "platform/qt/file_dialog_columns.h"

namespace platform {

namespace {

// Texts of Qt's that its Japanese catalogue leaves in English (the kinds of
// entry in the type column of the file and folder dialogs), or writes
// "ディレクトリ" where the type column and the rest of the suite say
// "フォルダ". Asked before Qt's catalogue; every other text falls through to it.
class SuiteQtTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;

  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    struct Text {
      const char* context;
      const char* source;
      const char* japanese;
    };
    static constexpr Text kTexts[] = {
        {"QAbstractFileIconProvider", "Drive", "ドライブ"},
        {"QAbstractFileIconProvider", "Folder", "フォルダ"},
        {"QFileDialog", "Directory:", "フォルダ:"},
        {"QFileDialog", "Directories", "フォルダ"},
        {"QFileDialog", "Parent Directory", "親フォルダ"},
        {"QFileDialog", "Go to the parent directory", "親フォルダへ移動"},
        {"QFileDialog", "Find Directory", "フォルダの検索"},
        {"QFileDialog", "Could not delete directory.", "フォルダを削除できませんでした。"},
        {"QFileDialog",
         "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
         "%1\nフォルダが見つかりません。\n正しいフォルダ名が入力されているかを確認してください。"},
        {"QPrintDialog", "%1 is a directory.\nPlease choose a different file name.",
         "%1 はフォルダです。\n別のファイル名を指定してください。"},
    };
    if (!context || !sourceText)
      return {};
    for (const Text& text : kTexts) {
      if (std::strcmp(context, text.context) == 0 && std::strcmp(sourceText, text.source) == 0)
        return QString::fromUtf8(text.japanese);
    }
    return {};
  }
};

}  // namespace

bool InstallJapaneseTranslations() {
  // Qt's default locale: the mime types' names in the file dialogs' type
  // column, the calendar's names, numbers in Qt's widgets.
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  WriteFileDialogColumnsInJapanese();
  // Owned by the application, so that they live as long as the texts they serve.
  auto* translator = new QTranslator(QCoreApplication::instance());
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const bool found =
      translator->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_", folder);
  if (found)
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
  // Installed last, so asked first.
  QCoreApplication::installTranslator(new SuiteQtTexts(QCoreApplication::instance()));
  return found;
}

}  // namespace platform
