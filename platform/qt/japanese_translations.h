#pragma once
// The suite's windows are Japanese whatever the desktop's language: Qt's own
// texts (message-box buttons, the standard dialogs) come from Qt's Japanese
// translations, as a Japanese Windows showed them.

namespace platform {

// Installs Qt's Japanese translations into the running application (a
// QCoreApplication must exist). False when the translation files were not
// found; the windows then show Qt's English texts.
bool InstallJapaneseTranslations();

}  // namespace platform
