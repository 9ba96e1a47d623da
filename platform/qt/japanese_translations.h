#pragma once
// The suite's windows are Japanese whatever the desktop's language: Qt's own
// texts (message-box buttons, the standard dialogs) come from Qt's Japanese
// translations, as a Japanese Windows showed them, and the few texts Qt's
// catalogue lacks from the suite's own translator beside it.

namespace platform {

// Installs Qt's Japanese translations and the suite's into the running
// application (a QCoreApplication must exist). False when Qt's translation
// files were not found; the windows then show most of Qt's texts in English.
bool InstallJapaneseTranslations();

}  // namespace platform
