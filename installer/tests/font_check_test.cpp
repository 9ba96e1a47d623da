// The installer's look-up of the suite's Japanese fonts.

#include "installer/font_check.h"

#include <gtest/gtest.h>

#include "platform/files.h"

namespace installer {
namespace {

// Relies on the build machine's installed fonts. Both of a family's names must resolve, an unknown
// family must not, and nothing may be reported missing.
TEST(FontCheck, FontconfigKnowsTheInstalledIpaFontsByEitherName) {
  // The build machine has fonts-ipafont-gothic (scripts/setup.sh installs it).
  EXPECT_TRUE(FontconfigHasFamily("IPAGothic"));
  EXPECT_TRUE(FontconfigHasFamily("IPAゴシック"));
  EXPECT_FALSE(FontconfigHasFamily("No Such Family QRM910"));
  EXPECT_EQ(MissingFonts(), std::vector<std::string>{});
}

TEST(FontCheck, MissingFontsAreNamedWithThePackageToInstall) {
  EXPECT_EQ(MissingFontNotes({}), "");
  // With a look-up that knows one family, only the other is listed; an empty list gives empty
  // notes.
  const auto missing =
      MissingFonts([](const std::string& family) { return family == "IPAGothic"; });
  EXPECT_EQ(missing, std::vector<std::string>{"IPAPGothic"});
  const std::string notes =
      MissingFontNotes(MissingFonts([](const std::string&) { return false; }));
  // When every family is missing, the notes name them all and give the install command on its own
  // indented line.
  EXPECT_NE(notes.find("IPAGothic、IPAPGothic"), std::string::npos) << notes;
  EXPECT_NE(notes.find("  sudo apt install fonts-ipafont-gothic\n"), std::string::npos) << notes;
}

TEST(FontCheck, TheReadMePageTellsHowToCheckAndInstallTheFonts) {
  // The read-me page named by QRM910_INSTALL_PAGE must contain each font check and the install
  // command.
  const auto page = platform::ReadWholeFile(QRM910_INSTALL_PAGE);
  ASSERT_TRUE(page);
  for (const std::string& command :
       std::vector<std::string>{"fc-list IPAGothic", "fc-list IPAPGothic",
                                "sudo apt install " + std::string(kFontPackage)})
    EXPECT_NE(page->find(command), std::string::npos) << command;
}

}  // namespace
}  // namespace installer
