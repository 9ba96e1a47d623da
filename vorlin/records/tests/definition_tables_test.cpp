/*
 * Tests DefinitionTables against ini files written into a scratch ProgramFolder: DispPgm.ini for
 * programs and screen fields, Mes_Text.ini and PGM_Text.ini for captions and labels, and
 * Pvntsys.ini for items and files. It also covers the CSV and name-check helpers. The rule checked
 * throughout is that an entry the loader cannot use either keeps its position as an empty entry or
 * is left out of a screen's fields. Either way it is reported in problems(), with its file,
 * section and key and its raw value.
 */
#include "vorlin/records/definition_tables.h"

#include <gtest/gtest.h>

#include "tool_common/fixed_text.h"
#include "tool_common/testing/program_folder.h"
#include "vorlin/records/csv_field.h"
#include "vorlin/records/name_checks.h"

namespace vorlin {
namespace {

using tool::FixedText;
using tool::testing::ProgramFolder;

class DefinitionTablesTest : public ::testing::Test {
 protected:
  DefinitionTables& Load() {
    tables_.LoadProgramTable();
    tables_.LoadProgramCaptions();
    tables_.LoadItemFileTables();
    return tables_;
  }

  ProgramFolder app_;
  // Members are initialised in declaration order: app_ exists before catalogue_ reads its path,
  // and catalogue_ exists before tables_ is built on it.
  tool::TextCatalogue catalogue_{tool::IniText(app_.path(), 1100), tool::kVorlinProfile};
  DefinitionTables tables_{catalogue_};
};

TEST(GetCsvField, TakesTrimmedFieldsByNumber) {
  // Fields are numbered from 1 and trimmed. Number 0, a number past the last field and an empty
  // field between commas all give an empty string.
  EXPECT_EQ(GetCsvField(2, "a,b"), "b");
  EXPECT_EQ(GetCsvField(3, "a,b"), "");
  EXPECT_EQ(GetCsvField(1, "  x  "), "x");
  EXPECT_EQ(GetCsvField(2, "a,,c"), "");
  EXPECT_EQ(GetCsvField(3, "a,,c"), "c");
  EXPECT_EQ(GetCsvField(1, ""), "");
  EXPECT_EQ(GetCsvField(0, "a"), "");
}

TEST(NameChecks, RefuseWhatWouldChangeAPathOrACommandLine) {
  for (const char* good : {"Dept", "PLU_1", "a.b", "", "x y", "\x95\x5C"}) {  // 表 ends in 0x5C
    EXPECT_EQ(FileNameProblem(good), std::nullopt) << good;
  }
  // The rejected names hold path separators or parent references, ';' or ',', wildcards, or a tab.
  for (const char* bad : {"../x", "..", "a/b", "a\\b", "a;b", "a,b", "*", "a?", "a\tb", "\x81"}) {
    EXPECT_TRUE(FileNameProblem(bad)) << bad;
  }
  // File codes are letters and digits only, with INIFILE accepted in any case; a space or '-' is
  // refused.
  for (const char* good : {"12", "A0", "INIFILE", "inifile", ""})
    EXPECT_FALSE(FileCodeProblem(good));
  for (const char* bad : {"1/", "12;x", "1 2", "A-0"})
    EXPECT_TRUE(FileCodeProblem(bad)) << bad;
  // "]" is refused in screen names because ScreenStack joins screens with "]", so PopScreenStack
  // would split such a name in two.
  EXPECT_TRUE(ScreenStringProblem("PLU]x"));
  EXPECT_FALSE(ScreenStringProblem("PLU List"));
}

TEST_F(DefinitionTablesTest, LoadsProgramsItemsAndFilesWithGapsLeftEmpty) {
  app_.WriteText("DispPgm.ini", "[PGM]\nnum=4\nsec1=PLU\nsec2=PLU List\nsec4=MesText Receipt\n");
  app_.WriteText("Mes_Text.ini",
                 "[PGM]\nsec1=PLU設定\nsec2=NULL\n"
                 "[Select File Dialog]\nitem1=PLU\n");
  // item1 reads as name PLU, allItemFlag 1, file count 2 and file numbers 3 and 5, which become
  // indexes 2 and 4. item3's blanks are trimmed. item2 and file2 are absent and stay as empty
  // entries.
  app_.WriteText(
      "Pvntsys.ini",
      "[ITEM]\nitemnum=3\nitem1=PLU,1,2,3,5\nitem3=MesText, 0 ,1, 1\n"
      "[FILE]\nfilenum=5\nfile1=Msg,INIFILE\nfile3=PLU,12\nfile4=x,13\nfile5=PLUSTK,34\n");
  const DefinitionTables& tables = Load();
  EXPECT_TRUE(tables.problems().empty());

  ASSERT_EQ(tables.programs.size(), 4u);
  EXPECT_EQ(tables.programs[0].key, "sec1");
  EXPECT_EQ(tables.programs[0].screen, "PLU");
  EXPECT_EQ(tables.programs[0].caption, FixedText("PLU設定"));
  EXPECT_EQ(tables.programs[1].caption, "");  // not configured: no caption
  EXPECT_EQ(tables.programs[2].key, "");      // no sec3: an empty entry
  EXPECT_EQ(tables.programs[2].screen, "");
  EXPECT_EQ(tables.programs[3].screen, "MesText Receipt");
  for (const ProgramEntry& entry : tables.programs)
    EXPECT_EQ(entry.itemIndex, -1);

  ASSERT_EQ(tables.items.size(), 3u);
  EXPECT_EQ(tables.items[0].name, "PLU");
  EXPECT_EQ(tables.items[0].allItemFlag, 1);
  EXPECT_EQ(tables.items[0].fileIndex, (std::vector<int>{2, 4}));
  EXPECT_EQ(tables.items[0].caption, "PLU");
  EXPECT_EQ(tables.items[1].name, "");
  EXPECT_EQ(tables.items[1].caption, "NULL");  // the list shows the word
  EXPECT_EQ(tables.items[2].name, "MesText");
  EXPECT_EQ(tables.items[2].fileIndex, std::vector<int>{0});
  for (const ItemEntry& item : tables.items)
    EXPECT_EQ(item.selected, 0);

  ASSERT_EQ(tables.files.size(), 5u);
  EXPECT_EQ(tables.files[0].fileCode, kCatalogueFileCode);
  EXPECT_EQ(tables.files[1].name, "");
  EXPECT_EQ(tables.files[2].name, "PLU");
  EXPECT_EQ(tables.files[2].fileCode, "12");
  EXPECT_EQ(tables.files[2].recordSize, 0);
}

TEST_F(DefinitionTablesTest, LinksScreensToTheLastSelectedItemOfTheirFirstWord) {
  app_.WriteText("DispPgm.ini", "[PGM]\nnum=3\nsec1=PLU\nsec2=PLU List\nsec3=Dept\n");
  app_.WriteText("Pvntsys.ini",
                 "[ITEM]\nitemnum=3\nitem1=PLU,1,1,1\nitem2=Dept,1,1,1\nitem3=PLU,0,1,1\n"
                 "[FILE]\nfilenum=1\nfile1=PLU,12\n");
  DefinitionTables& tables = Load();
  tables.items[0].selected = 1;
  tables.items[2].selected = 1;
  // Screens link by their first word. "PLU" and "PLU List" both go to index 2, the later of the
  // two selected PLU items, and deselecting item 2 moves the link to item 0.
  tables.LinkProgramsToItems();
  EXPECT_EQ(tables.programs[0].itemIndex, 2);
  EXPECT_EQ(tables.programs[1].itemIndex, 2);
  EXPECT_EQ(tables.programs[2].itemIndex, -1);  // Dept is not selected
  tables.items[2].selected = 0;
  tables.LinkProgramsToItems();
  EXPECT_EQ(tables.programs[0].itemIndex, 0);
}

TEST_F(DefinitionTablesTest, ReportsAndLeavesOutEntriesThatCannotBeUsed) {
  app_.WriteText("DispPgm.ini", "[PGM]\nnum=2\nsec1=PLU]Dept\nsec2=PLU\n");
  app_.WriteText("Pvntsys.ini",
                 "[ITEM]\nitemnum=7\n"
                 "item1=PLU,1,1,1\n"
                 "item2=../../etc,1,1,1\n"  // a name that leaves DATA/
                 "item3=Dept,1,2,1,9\n"     // file 9 is not in the table
                 "item4=Tax,1,1,2\n"        // file 2 was left out
                 "item5=Func,1,1,0\n"       // file 0
                 "item6=Big,1,40000,1\n"    // count beyond 16 bits
                 "item7=Few,1,2,1\n"        // fewer file numbers than its count
                 "[FILE]\nfilenum=3\nfile1=PLU,12\nfile2=a/b,13\nfile3=Tax,1/;x\n");
  const DefinitionTables& tables = Load();
  EXPECT_EQ(tables.programs[0].screen, "");
  EXPECT_EQ(tables.programs[1].screen, "PLU");
  EXPECT_EQ(tables.files[0].name, "PLU");
  EXPECT_EQ(tables.files[1].name, "");
  EXPECT_EQ(tables.files[2].name, "");
  EXPECT_EQ(tables.files[2].fileCode, "");
  EXPECT_EQ(tables.items[0].fileIndex, std::vector<int>{0});
  // Each refused item keeps its slot, with an empty name and no files, so the later item indexes
  // do not shift.
  for (int i = 1; i < 7; ++i) {
    EXPECT_EQ(tables.items[i].name, "") << i;
    EXPECT_EQ(tables.items[i].fileCount(), 0) << i;
  }
  // The nine problems are sec1, file2, file3 and items 2 to 7. Files are reported before items,
  // and items are judged against the files left after the file checks. That is why item4's file 2
  // counts as missing.
  ASSERT_EQ(tables.problems().size(), 9u);
  EXPECT_EQ(tables.problems()[0].where, "DispPgm [PGM] sec1");
  EXPECT_EQ(tables.problems()[0].value, "PLU]Dept");
  EXPECT_EQ(tables.problems()[1].where, "Pvntsys [FILE] file2");
  EXPECT_EQ(tables.problems()[3].where, "Pvntsys [ITEM] item2");
}

TEST_F(DefinitionTablesTest, CountsBeyondSixteenBitsAreReportedAndLoadNothing) {
  // num=99999 is past 16 bits and itemnum=-1 is negative. Both are reported and give empty tables,
  // while the file table still loads.
  app_.WriteText("DispPgm.ini", "[PGM]\nnum=99999\nsec1=PLU\n");
  app_.WriteText("Pvntsys.ini", "[ITEM]\nitemnum=-1\n[FILE]\nfilenum=1\nfile1=PLU,12\n");
  const DefinitionTables& tables = Load();
  EXPECT_TRUE(tables.programs.empty());
  EXPECT_TRUE(tables.items.empty());
  EXPECT_EQ(tables.files.size(), 1u);
  EXPECT_EQ(tables.problems().size(), 2u);
}

TEST_F(DefinitionTablesTest, LoadsFieldDefinitionsWithoutTheGapsInTheirKeys) {
  app_.WriteText("DispPgm.ini",
                 "[PLU]\nsize=400,300\nnum=5\n"
                 "key1=1,TB,100,0,2,3,4,PD2,0,999999\n"
                 "key3=0,DL,80,1,0,0,76,B,0,1,2\n"
                 "key4= 0 , TN , 60 , 1 , 15 , 0 , 3 , PSD3 , -99.5 , 99.5 \n"
                 "key5=0,TS,60,0,1,0,2,psd3,,\n"
                 "Create/Delete=on\nListSearch=yes\n");
  app_.WriteText("PGM_Text.ini",
                 "[PLU]\ntitle=PLU設定\nkey1=コード\nkey2=部門\n*key2_1=なし\n*key2_3=両方\n");
  // The second argument is the number of file slots. key3's slot 1 fits within 2 slots; slot 2 is
  // refused in a later test.
  ASSERT_TRUE(tables_.LoadFieldDefs("PLU", 2));
  tables_.LoadFieldTexts("PLU");
  // Sizes are in pixels and are multiplied by 15, so 400 by 300 gives 6000 by 4500.
  EXPECT_EQ(tables_.screenFormWidth, 6000);
  EXPECT_EQ(tables_.screenFormHeight, 4500);
  EXPECT_EQ(tables_.screenTitle, FixedText("PLU設定"));
  // key2 is absent from DispPgm, so four definitions load out of num=5, with no empty entry for
  // the gap.
  ASSERT_EQ(tables_.fieldDefs.size(), 4u);

  // key1's values are, in order: key flag, control kind, width, file slot, field number, byte
  // offset, byte length, format, minimum and maximum. "PD2" splits into format PD and 2 decimals,
  // and controlIndex starts at -1.
  const FieldDef& code = tables_.fieldDefs[0];
  EXPECT_EQ(code.keyFlag, 1);
  EXPECT_EQ(code.controlKind, "TB");
  EXPECT_EQ(code.width, 100);
  EXPECT_EQ(code.controlIndex, -1);
  EXPECT_EQ(code.fileSlot, 0);
  EXPECT_EQ(code.fieldNo, 2);
  EXPECT_EQ(code.byteOffset, 3);
  EXPECT_EQ(code.byteLength, 4);
  EXPECT_EQ(code.format, "PD");
  EXPECT_EQ(code.decimals, 2);
  EXPECT_EQ(code.minValue, 0);
  EXPECT_EQ(code.maxValue, 999999);
  EXPECT_EQ(code.label, FixedText("コード"));

  const FieldDef& choice = tables_.fieldDefs[1];  // key3, labelled by PGM_Text key2
  // For format B, the seventh value is the bit list "76" and byte length is 0. The values after
  // the format, 0, 1 and 2, become the choice values.
  EXPECT_EQ(choice.format, "B");
  EXPECT_EQ(choice.bitList, "76");
  EXPECT_EQ(choice.byteLength, 0);
  EXPECT_EQ(choice.choiceValues, (std::vector<int>{0, 1, 2}));
  // Labels count the keys present, not the DispPgm key numbers. key3 is the second key present, so
  // it takes PGM_Text key2. Its captions come from *key2_1 and *key2_3, and the missing *key2_2
  // leaves an empty caption.
  EXPECT_EQ(choice.label, FixedText("部門"));
  EXPECT_EQ(choice.choiceCaptions,
            (std::vector<std::string>{FixedText("なし"), "", FixedText("両方")}));

  const FieldDef& signedDecimals = tables_.fieldDefs[2];
  EXPECT_EQ(signedDecimals.controlKind, "TN");
  EXPECT_EQ(signedDecimals.fieldNo, 15);
  EXPECT_EQ(signedDecimals.format, "PSD");
  EXPECT_EQ(signedDecimals.decimals, 3);
  EXPECT_EQ(signedDecimals.minValue, -99.5);
  EXPECT_EQ(signedDecimals.maxValue, 99.5);
  // key4 is the third key present and would take PGM_Text key3, which is absent, so its label is
  // empty.
  EXPECT_EQ(signedDecimals.label, "");

  const FieldDef& lowerCase = tables_.fieldDefs[3];
  EXPECT_EQ(lowerCase.format, "psd3");  // the test is on upper-case letters
  EXPECT_EQ(lowerCase.decimals, 0);
  // Empty minimum and maximum values read as 0.
  EXPECT_EQ(lowerCase.maxValue, 0);

  EXPECT_EQ(tables_.FindKeyField(), 0);
  EXPECT_EQ(tables_.FindFieldByLabel(FixedText("部門")), 1);
  EXPECT_EQ(tables_.FindFieldByLabel("none"), -1);
  // Create/Delete=on enables creating and deleting. ListSearch=yes does not enable list search,
  // and a section without these keys enables neither.
  EXPECT_TRUE(tables_.CreateDeleteEnabled("PLU"));
  EXPECT_FALSE(tables_.ListSearchEnabled("PLU"));
  EXPECT_FALSE(tables_.CreateDeleteEnabled("Dept"));
}

// A field definition the tool cannot use is left out alone and reported; the
// fields after it keep their own labels.
TEST_F(DefinitionTablesTest, AFieldDefinitionThatCannotBeUsedIsLeftOutAlone) {
  // Each case replaces key2; key3 is absent and key4 loads. A refused definition still counts for
  // labels, so key4 is the third key present and takes PGM_Text key3, and its choice value 1 takes
  // *key3_2.
  const std::pair<const char*, const char*> bad[] = {
      {"0,TB,40000,0,0,0,1,P", "beyond 16 bits"},
      {"0,TB,10,2,0,0,1,P", "file slot 2 of 2 slots"},
      {"0,TB,10,-1,0,0,1,P", "negative file slot"},
      {"0,TB,10,0,16,0,1,P", "field number 16"},
      {"0,TB,120,0,4,-1,16,X", "negative byte offset"},
      {"0,TB,10,0,0,0,-1,P", "negative byte length"},
      {"0,DL,10,0,0,0,7,B,1,70000", "a choice beyond 16 bits"},
      {"0,TB,10,0,0,0,1,PD99999", "decimals beyond 16 bits"},
  };
  app_.WriteText("PGM_Text.ini", "[Dept]\nkey1=コード\nkey2=名称\nkey3=グループ\n*key3_2=二\n");
  for (const auto& [definition, why] : bad) {
    app_.WriteText("DispPgm.ini", std::string("[Dept]\nsize=800,520\nnum=4\n"
                                              "key1=1,TN,45,0,0,0,1,P,1,99\n"
                                              "key2=") +
                                      definition +
                                      "\n"
                                      "key4=0,DL,60,1,1,4,1,B,0,1\n");
    tables_.ClearProblems();
    EXPECT_TRUE(tables_.LoadFieldDefs("Dept", 2)) << why;
    tables_.LoadFieldTexts("Dept");
    // key1 and key4 survive, and the refused key2 gives exactly one problem carrying its raw
    // value.
    ASSERT_EQ(tables_.fieldDefs.size(), 2u) << why;
    EXPECT_EQ(tables_.fieldDefs[0].label, FixedText("コード")) << why;
    EXPECT_EQ(tables_.fieldDefs[1].label, FixedText("グループ")) << why;
    EXPECT_EQ(tables_.fieldDefs[1].choiceCaptions, (std::vector<std::string>{"", FixedText("二")}));
    ASSERT_EQ(tables_.problems().size(), 1u) << why;
    EXPECT_EQ(tables_.problems()[0].where, "DispPgm [Dept] key2") << why;
    EXPECT_EQ(tables_.problems()[0].value, definition) << why;
  }
}

// A screen that no window can show: no field, no section, or a size a window
// cannot take (sizes beyond 2184 pixels still fit 16 bits of twips' worth).
TEST_F(DefinitionTablesTest, AScreenWithoutAFieldOrASizeIsDamaged) {
  app_.WriteText(
      "DispPgm.ini",
      "[Big]\nsize=3000,2000\nnum=1\nkey1=0,TB,10,0,0,0,1,P,0,9\n"
      "[Huge]\nsize=99999,-5\nnum=1\nkey1=0,TB,10,0,0,0,1,P,0,9\n"
      "[Negative]\nsize=400,-5\nnum=1\nkey1=0,TB,10,0,0,0,1,P,0,9\n"
      "[Zero]\nsize=0,300\nnum=1\nkey1=0,TB,10,0,0,0,1,P,0,9\n"
      "[Sizeless]\nnum=1\nkey1=0,TB,10,0,0,0,1,P,0,9\n"
      "[Empty]\nsize=400,300\nnum=0\n"
      "[Count]\nsize=400,300\nnum=40000\n"
      "[AllBad]\nsize=400,300\nnum=2\nkey1=0,TB,10,5,0,0,1,P\nkey2=0,TB,10,0,0,-4,1,P\n");
  // 3000 by 2000 pixels times 15 gives 45000 by 30000, and Big loads with no problem.
  ASSERT_TRUE(tables_.LoadFieldDefs("Big", 1));
  EXPECT_EQ(tables_.screenFormWidth, 45000);
  EXPECT_EQ(tables_.screenFormHeight, 30000);
  EXPECT_TRUE(tables_.problems().empty());

  struct Case {
    const char* screen;
    const char* where;
    const char* value;
    std::size_t leftOut;
  };
  // AllBad has a size and a count, but both of its definitions are refused (slot 5 of 1 slot,
  // offset -4). The screen is therefore damaged at its num, with both definitions left out. A
  // missing section is damaged with an empty value.
  const Case cases[] = {
      {"Huge", "DispPgm [Huge] size", "99999,-5", 0},
      {"Negative", "DispPgm [Negative] size", "400,-5", 0},
      {"Zero", "DispPgm [Zero] size", "0,300", 0},
      {"Sizeless", "DispPgm [Sizeless] size", "", 0},
      {"Missing", "DispPgm [Missing]", "", 0},
      {"Empty", "DispPgm [Empty] num", "0", 0},
      {"Count", "DispPgm [Count] num", "40000", 0},
      {"AllBad", "DispPgm [AllBad] num", "2", 2},
  };
  for (const Case& c : cases) {
    const ScreenDefinition read = tables_.ReadFieldDefs(c.screen, 1);
    ASSERT_TRUE(read.damage) << c.screen;
    EXPECT_EQ(read.damage->where, c.where);
    EXPECT_EQ(read.damage->value, c.value) << c.screen;
    EXPECT_FALSE(read.damage->reason.empty()) << c.screen;
    EXPECT_EQ(read.leftOut.size(), c.leftOut) << c.screen;
    EXPECT_TRUE(read.fields.empty()) << c.screen;

    tables_.ClearProblems();
    // On a damaged screen, LoadFieldDefs returns false and empties fieldDefs, including the Big
    // fields loaded before the first case. It adds the damage as the last problem.
    EXPECT_FALSE(tables_.LoadFieldDefs(c.screen, 1)) << c.screen;
    EXPECT_TRUE(tables_.fieldDefs.empty()) << c.screen;
    ASSERT_FALSE(tables_.problems().empty()) << c.screen;
    EXPECT_EQ(tables_.problems().back().where, c.where);
  }
  // Reading alone leaves the tables as they were.
  ASSERT_TRUE(tables_.LoadFieldDefs("Big", 1));
  tables_.ClearProblems();
  EXPECT_TRUE(tables_.ReadFieldDefs("Huge", 1).damage);
  EXPECT_EQ(tables_.fieldDefs.size(), 1u);
  EXPECT_EQ(tables_.screenFormWidth, 45000);
  EXPECT_TRUE(tables_.problems().empty());
}

}  // namespace
}  // namespace vorlin
