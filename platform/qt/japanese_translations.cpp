#include "platform/qt/japanese_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace platform {

namespace {

// Texts of Qt's that its Japanese catalogue leaves in English: the kinds of
// entry in the type column of the file and folder dialogs. Asked before
// Qt's catalogue; every other text falls through to it.
class MissingQtTexts : public QTranslator {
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
  QCoreApplication::installTranslator(new MissingQtTexts(QCoreApplication::instance()));
  return found;
}

}  // namespace platform
