#include "tool_common/text_catalogue.h"

#include <gtest/gtest.h>

#include "tool_common/fixed_text.h"
#include "tool_common/testing/program_folder.h"

namespace tool {
namespace {

using testing::ProgramFolder;

TextCatalogue CatalogueOf(const ProgramFolder& app, const ToolProfile& profile) {
  return TextCatalogue(IniText(app.path(), profile.iniBufferSize), profile);
}

TEST(TextCatalogue, MarksTextsThatNoFileSuppliesWithNull) {
  ProgramFolder app;
  app.WriteText("Mes_Text.ini",
                "[Warning Message]\nmes2=変更を保存しますか？\nmes5=NULL\n"
                "[Command Button]\nOK=了解\nCancel=NULL\nPrev=\n"
                "[Communication Wait Dialog]\nmes3=通信に失敗しました\n");
  app.WriteText("Mes_Text2.ini", "[Command Button]\nNext=次へ\n");
  const TextCatalogue catalogue = CatalogueOf(app, kVorlinProfile);

  EXPECT_EQ(catalogue.GetMesText("Warning Message", "mes2"), FixedText("変更を保存しますか？"));
  EXPECT_EQ(catalogue.GetMesText("Warning Message", "mes5"), "NULL");
  EXPECT_EQ(catalogue.GetMesText("Nowhere", "key"), "NULL");
  EXPECT_EQ(catalogue.ini().Get("Nowhere", "key", "Mes_Text"), "");

  // GetMessage: the section of the kind, key "mes<n>"; empty where not configured.
  EXPECT_EQ(catalogue.GetMessage(0, 2), FixedText("変更を保存しますか？"));
  EXPECT_EQ(catalogue.GetMessage(90, 3), FixedText("通信に失敗しました"));
  EXPECT_EQ(catalogue.GetMessage(0, 5), "");
  EXPECT_EQ(catalogue.GetMessage(0, 99), "");
  EXPECT_EQ(catalogue.GetMessage(5, 2), "");

  // Captions: a design caption stays (nullopt) where the catalogue has none.
  EXPECT_EQ(catalogue.ButtonCaption("OK"), FixedText("了解"));
  EXPECT_EQ(catalogue.ButtonCaption("Next"), FixedText("次へ"));
  EXPECT_EQ(catalogue.ButtonCaption("Cancel"), std::nullopt);
  EXPECT_EQ(catalogue.ButtonCaption("Prev"), std::nullopt);
  EXPECT_EQ(catalogue.ButtonCaption("ToSD"), std::nullopt);
}

TEST(TextCatalogue, MessageKindsNameTheirSections) {
  const std::pair<int, const char*> kinds[] = {
      {0, "Warning Message"},
      {1, "Warning Title"},
      {10, "About Dialog"},
      {20, "Character Pad"},
      {30, "Message Dialog"},
      {40, "PLU Input Dialog"},
      {50, "Print Dialog"},
      {60, "Image Dialog"},
      {70, "Common Dialog"},
      {80, "Image Confirm Dialog"},
      {90, "Communication Wait Dialog"},
  };
  for (const auto& [kind, section] : kinds)
    EXPECT_EQ(TextCatalogue::MessageSection(kind), section);
  for (const int kind : {-1, 2, 5, 11, 100})
    EXPECT_FALSE(TextCatalogue::MessageSection(kind));
}

TEST(TextCatalogue, EachToolTitlesItsWindowsInItsOwnWay) {
  ProgramFolder app;
  // Every tool reads its own catalogue name; the file system ignores the letter case.
  app.WriteText("mes_text.ini", "[Window Title]\nRollkeepTitle=ロールキープ\n");
  EXPECT_EQ(CatalogueOf(app, kVorlinProfile).WindowTitle(), "Vorlin");
  EXPECT_EQ(CatalogueOf(app, kTallyviewProfile).WindowTitle(), "Vorlin");
  EXPECT_EQ(CatalogueOf(app, kRollkeepProfile).WindowTitle(), FixedText("ロールキープ"));
  EXPECT_EQ(CatalogueOf(app, kCrestpadProfile).WindowTitle(), std::nullopt);
  EXPECT_EQ(CatalogueOf(app, kVorlinProfile).MessageTitle(), "NULL");

  app.WriteText("mes_text.ini",
                "[Window Title]\nTitle=ヴォルリン\nSalesTitle=タリービュー\nRollkeepTitle=NULL\n");
  EXPECT_EQ(CatalogueOf(app, kVorlinProfile).WindowTitle(), FixedText("ヴォルリン"));
  EXPECT_EQ(CatalogueOf(app, kTallyviewProfile).WindowTitle(), FixedText("タリービュー"));
  EXPECT_EQ(CatalogueOf(app, kTallyviewProfile).MessageTitle(), FixedText("ヴォルリン"));
  EXPECT_EQ(CatalogueOf(app, kRollkeepProfile).WindowTitle(), std::nullopt);
  EXPECT_EQ(CatalogueOf(app, kRollkeepProfile).MessageTitle(), "NULL");
  EXPECT_EQ(CatalogueOf(app, kCrestpadProfile).MessageTitle(), FixedText("ヴォルリン"));
}

}  // namespace
}  // namespace tool
