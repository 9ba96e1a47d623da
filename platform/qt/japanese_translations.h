#pragma once
// The suite's windows are Japanese whatever the desktop's language and
// locale: Qt's own texts (message-box buttons, the standard dialogs) come
// from Qt's Japanese translations, so that they speak the language of the
// windows around them, and the few texts Qt's catalogue lacks or words
// otherwise from the suite's own translator beside it; Japanese is Qt's default locale, and the
// file dialogs write their sizes and dates in it too.

namespace platform {

// Installs Qt's Japanese translations and the suite's into the running
// application (a QApplication must exist), makes Japanese Qt's default
// locale and has the file dialogs write their sizes and dates in it. False
// when Qt's translation files were not found; the windows then show most of
// Qt's texts in English.
bool InstallJapaneseTranslations();

}  // namespace platform
