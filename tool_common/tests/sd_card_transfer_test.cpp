#include "tool_common/sd_card_transfer.h"

#include <gtest/gtest.h>

#include "tool_common/fixed_text.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_drive_chooser.h"
#include "tool_common/testing/scripted_ui.h"

namespace tool {
namespace {

using testing::ProgramFolder;
using testing::ScriptedDriveChooser;
using testing::ScriptedUi;

TEST(SdCardTransfer, AllowsTheDriveChoiceOnlyForTheNumberOne) {
  struct Case {
    const char* preset;   // preset.ini, nullptr for none
    const char* preset1;  // preset1.ini, nullptr for none
    bool enabled;
  };
  const Case cases[] = {
      {"SelectDrive=1", nullptr, true},
      {"SelectDrive= 1 ; by hand", nullptr, true},
      {"SelectDrive=01", nullptr, true},
      {"SelectDrive=2", nullptr, false},
      {"SelectDrive=0", nullptr, false},
      {"SelectDrive=1.5", nullptr, false},
      {"SelectDrive=yes", nullptr, false},
      {"SelectDrive=", nullptr, false},
      {nullptr, nullptr, false},
      {"Other=1", "SelectDrive=1", true},
      {"SelectDrive=NULL", "SelectDrive=1", true},
      {"SelectDrive=2", "SelectDrive=1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.preset ? c.preset : "-") + " / " + (c.preset1 ? c.preset1 : "-"));
    ProgramFolder app;
    if (c.preset)
      app.WriteText("INI-data/preset.ini", "[SD Card Control Config]\n" + std::string(c.preset));
    if (c.preset1)
      app.WriteText("INI-data/preset1.ini", "[SD Card Control Config]\n" + std::string(c.preset1));
    const TextCatalogue catalogue(IniText(app.path(), 1100), kVorlinProfile);
    ScriptedUi ui;
    ScriptedDriveChooser chooser;
    SdCardTransfer card(catalogue, ui, chooser);
    card.ReadSelectDriveOption();
    EXPECT_EQ(card.selectDriveEnabled(), c.enabled);
  }
}

TEST(SdCardTransfer, ShowsTheCardMessagesUnderTheCardTitle) {
  ProgramFolder app;
  app.WriteText("Mes_Text.ini",
                "[SD Card Message]\nmes1=カードがありません\nmes3=書き込みました\n"
                "mes4=読み込みました\ntitle=ＳＤカード\n");
  const TextCatalogue catalogue(IniText(app.path(), 1100), kVorlinProfile);
  ScriptedUi ui;
  ScriptedDriveChooser chooser;
  SdCardTransfer card(catalogue, ui, chooser);
  card.ShowSdCardError(0);
  card.ShowSdCardError(2);
  card.ShowSdCardError(1);  // "mes2" is missing from the catalogue
  card.ShowSdCardError(3);
  card.ShowAllWritten();
  card.ShowAllRead();
  const std::string title = FixedText("ＳＤカード");
  const std::vector<MessageBox> expected = {
      {FixedText("カードがありません"), title, MessageButtons::kOk, MessageIcon::kError},
      {"NULL", title, MessageButtons::kOk, MessageIcon::kError},
      {"NULL", title, MessageButtons::kOk, MessageIcon::kError},
      {FixedText("書き込みました"), title, MessageButtons::kOk, MessageIcon::kNone},
      {FixedText("読み込みました"), title, MessageButtons::kOk, MessageIcon::kNone},
  };
  EXPECT_EQ(ui.messages(), expected);
}

}  // namespace
}  // namespace tool
