/*
 * Checks how TextCatalogue turns catalogue files written into a scratch program folder into texts.
 * GetMesText gives "NULL" for anything no file supplies. GetMessage maps a kind to its section
 * through MessageSection and turns "NULL" into empty. Captions and window titles become nullopt so
 * a control keeps its own text, and each tool profile picks its own title keys. Every test writes
 * the files first and builds the catalogue afterwards through CatalogueOf.
 */
#include "tool_common/text_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tool_common/fixed_text.h"
#include "tool_common/testing/program_folder.h"

namespace tool {
namespace {

using testing::ProgramFolder;

// Builds a catalogue over the program folder with the profile's own INI buffer size, so each test
// reads what the folder holds at the moment of the call.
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
  // A key set to the word NULL reads the same as one that is absent, so callers cannot tell the
  // two apart.
  EXPECT_EQ(catalogue.GetMesText("Warning Message", "mes5"), "NULL");
  EXPECT_EQ(catalogue.GetMesText("Nowhere", "key"), "NULL");
  // The raw IniText lookup returns empty for an absent key; only GetMesText substitutes "NULL".
  EXPECT_EQ(catalogue.ini().Get("Nowhere", "key", "Mes_Text"), "");

  // GetMessage: the section of the kind, key "mes<n>"; empty where not configured.
  EXPECT_EQ(catalogue.GetMessage(0, 2), FixedText("変更を保存しますか？"));
  EXPECT_EQ(catalogue.GetMessage(90, 3), FixedText("通信に失敗しました"));
  // mes5 holds NULL, so GetMessage gives empty, just as it does for mes99, which no file has.
  EXPECT_EQ(catalogue.GetMessage(0, 5), "");
  EXPECT_EQ(catalogue.GetMessage(0, 99), "");
  // Kind 5 has no section in the table, so nothing is read even though Warning Message has a mes2.
  EXPECT_EQ(catalogue.GetMessage(5, 2), "");

  // Captions: a design caption stays (nullopt) where the catalogue has none.
  EXPECT_EQ(catalogue.ButtonCaption("OK"), FixedText("了解"));
  // Next is found in Mes_Text2.ini, so a button caption is looked up across both catalogue files.
  EXPECT_EQ(catalogue.ButtonCaption("Next"), FixedText("次へ"));
  EXPECT_EQ(catalogue.ButtonCaption("Cancel"), std::nullopt);
  // Prev is present but empty, which GetMesText reports as "NULL", so this control also keeps its
  // design caption.
  EXPECT_EQ(catalogue.ButtonCaption("Prev"), std::nullopt);
  EXPECT_EQ(catalogue.ButtonCaption("ToSD"), std::nullopt);
}

// The kinds that the tools use read the sections in which the shipped
// catalogues hold their messages.
TEST(TextCatalogue, TheToolsMessageKindsReadTheirDialogsSections) {
  ProgramFolder app;
  app.WriteText("Mes_Text.ini",
                "[Warning Message]\nmes1=警告\n[Warning Title]\nmes1=警告の題\n"
                "[About Dialog]\nmes1=版\n[Character Pad]\nmes1=文字\n"
                "[PLU Input Dialog]\nmes1=PLU\n[Communication Wait Dialog]\nmes1=通信中\n");
  const TextCatalogue catalogue = CatalogueOf(app, kVorlinProfile);
  const std::pair<int, const char*> kinds[] = {{0, "警告"},  {1, "警告の題"}, {10, "版"},
                                               {20, "文字"}, {40, "PLU"},     {90, "通信中"}};
  for (const auto& [kind, text] : kinds)
    EXPECT_EQ(catalogue.GetMessage(kind, 1), FixedText(text)) << kind;
}

// The kinds are 0 (the warnings' texts), 1 (their titles) and one a dialog in
// tens up to 90, each with a section of its own; any other kind reads nothing.
TEST(TextCatalogue, EachMessageKindHasASectionOfItsOwn) {
  std::vector<int> kinds;
  std::set<std::string_view> sections;
  std::string catalogueText;
  // Probes every kind from -10 to 110 and writes a distinct mes7 into each section found, so the
  // second loop can tell from the text which section a kind read.
  for (int kind = -10; kind <= 110; ++kind) {
    const auto section = TextCatalogue::MessageSection(kind);
    if (!section)
      continue;
    kinds.push_back(kind);
    // set::insert reports false for a section already seen, which would mean two kinds share one
    // section.
    EXPECT_TRUE(sections.insert(*section).second) << *section << " named twice";
    catalogueText += "[" + std::string(*section) + "]\nmes7=kind " + std::to_string(kind) + "\n";
  }
  // There are exactly eleven kinds: 0, 1 and the tens from 10 to 90, with nothing negative and
  // nothing above 90.
  EXPECT_EQ(kinds, (std::vector{0, 1, 10, 20, 30, 40, 50, 60, 70, 80, 90}));

  ProgramFolder app;
  app.WriteText("Mes_Text.ini", catalogueText);
  const TextCatalogue catalogue = CatalogueOf(app, kVorlinProfile);
  for (int kind = -10; kind <= 110; ++kind) {
    const bool known = std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    EXPECT_EQ(catalogue.GetMessage(kind, 7), known ? "kind " + std::to_string(kind) : "") << kind;
  }
}

TEST(TextCatalogue, EachToolTitlesItsWindowsInItsOwnWay) {
  ProgramFolder app;
  // Every tool reads its own catalogue name; the file system ignores the letter case.
  app.WriteText("mes_text.ini", "[Window Title]\nRollkeepTitle=ロールキープ\n");
  // Neither Title nor SalesTitle is in the file here, so Vorlin and Tallyview both fall back to
  // the text "Vorlin", while Rollkeep finds its own key.
  EXPECT_EQ(CatalogueOf(app, kVorlinProfile).WindowTitle(), "Vorlin");
  EXPECT_EQ(CatalogueOf(app, kTallyviewProfile).WindowTitle(), "Vorlin");
  EXPECT_EQ(CatalogueOf(app, kRollkeepProfile).WindowTitle(), FixedText("ロールキープ"));
  // Crestpad gets no window title at all, so its window keeps the caption it was designed with.
  EXPECT_EQ(CatalogueOf(app, kCrestpadProfile).WindowTitle(), std::nullopt);
  // MessageTitle has no fallback and passes "NULL" through unchanged.
  EXPECT_EQ(CatalogueOf(app, kVorlinProfile).MessageTitle(), "NULL");

  // Rewrites the file; each CatalogueOf call below builds a fresh catalogue over the new text.
  app.WriteText("mes_text.ini",
                "[Window Title]\nTitle=ヴォルリン\nSalesTitle=タリービュー\nRollkeepTitle=NULL\n");
  EXPECT_EQ(CatalogueOf(app, kVorlinProfile).WindowTitle(), FixedText("ヴォルリン"));
  EXPECT_EQ(CatalogueOf(app, kTallyviewProfile).WindowTitle(), FixedText("タリービュー"));
  // Tallyview titles its window from SalesTitle but its messages from Title.
  EXPECT_EQ(CatalogueOf(app, kTallyviewProfile).MessageTitle(), FixedText("ヴォルリン"));
  // RollkeepTitle=NULL gives nullopt rather than a fallback title, so Rollkeep's profile has no
  // fallback to use.
  EXPECT_EQ(CatalogueOf(app, kRollkeepProfile).WindowTitle(), std::nullopt);
  EXPECT_EQ(CatalogueOf(app, kRollkeepProfile).MessageTitle(), "NULL");
  EXPECT_EQ(CatalogueOf(app, kCrestpadProfile).MessageTitle(), FixedText("ヴォルリン"));
}

}  // namespace
}  // namespace tool
