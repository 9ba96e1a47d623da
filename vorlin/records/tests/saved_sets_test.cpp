#include "vorlin/records/saved_sets.h"

#include <gtest/gtest.h>

#include "vorlin/records/tests/transfer_fixture.h"

namespace vorlin {
namespace {

namespace fs = std::filesystem;

class SavedSetsTest : public testing::TransferTest {
 protected:
  SavedSets sets_{session_.paths(), session_.tables, ui_};
};

TEST(PartNumber, NamesTheDataFilesAfterTheFirst) {
  EXPECT_EQ(PartNumber("002"), 2);
  EXPECT_EQ(PartNumber("255"), 255);
  EXPECT_EQ(PartNumber("001"), std::nullopt);
  EXPECT_EQ(PartNumber("256"), std::nullopt);
  EXPECT_EQ(PartNumber("02"), std::nullopt);
  EXPECT_EQ(PartNumber("0x2"), std::nullopt);
  EXPECT_TRUE(IsDataSetFile("PLU.DAT"));
  EXPECT_TRUE(IsDataSetFile("plu.fds"));
  EXPECT_TRUE(IsDataSetFile("PLU.010"));
  EXPECT_FALSE(IsDataSetFile("PLU.opt"));
  EXPECT_FALSE(IsDataSetFile("PLU"));
}

TEST_F(SavedSetsTest, SavingKeepsEveryPartOfEveryDataSet) {
  app_.WriteRaw("DATA/PLU.dat", "0102");
  app_.WriteRaw("DATA/PLU.fds", "01000064");
  app_.WriteRaw("DATA/PLU.002", "0304");
  app_.WriteRaw("DATA/Dept.DAT", "AA");
  app_.WriteRaw("DATA/Dept.opt", "options");
  app_.WriteRaw("DATA/notes.txt", "not data");
  // An earlier save: a longer PLU, and a Tax that is not part of this session.
  app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.dat", "old");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.003", "old part");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/Tax.dat", "tax");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/Tax.002", "tax part");

  EXPECT_TRUE(sets_.SaveCurrentSet());
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_FALSE(ui_.busy());

  EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/PLU.dat"), "0102");
  EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/PLU.fds"), "01000064");
  EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/PLU.002"), "0304");
  EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/Dept.DAT"), "AA");
  EXPECT_FALSE(app_.Exists("DATA/Vorlin/CUR-data/PLU.003"));
  EXPECT_FALSE(app_.Exists("DATA/Vorlin/CUR-data/Dept.opt"));
  EXPECT_FALSE(app_.Exists("DATA/Vorlin/CUR-data/notes.txt"));
  EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/Tax.dat"), "tax");
  EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/Tax.002"), "tax part");
}

TEST_F(SavedSetsTest, SavingWithoutTheSetFolderReportsAFailure) {
  app_.WriteRaw("DATA/PLU.dat", "0102");
  fs::remove_all(app_.path() / "DATA/Vorlin/CUR-data");

  EXPECT_FALSE(sets_.SaveCurrentSet());
  EXPECT_FALSE(app_.Exists("DATA/Vorlin/CUR-data"));
  const auto shown = ui_.messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, tool::FixedText("ヴォルリン"));
  EXPECT_EQ(shown[0].icon, tool::MessageIcon::kError);
  EXPECT_NE(shown[0].text.find((app_.path() / "DATA/Vorlin/CUR-data").string()), std::string::npos);
  EXPECT_FALSE(ui_.busy());
}

TEST_F(SavedSetsTest, AFileThatCannotBeSavedIsReportedAndTheOthersAreSaved) {
  app_.WriteRaw("DATA/Dept.dat", "AA");
  app_.WriteRaw("DATA/PLU.dat", "0102");
  // Something in the way of Dept.dat in the set folder.
  app_.root().MakeFolder("app/DATA/Vorlin/CUR-data/Dept.dat");

  EXPECT_FALSE(sets_.SaveCurrentSet());
  EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/PLU.dat"), "0102");
  const auto shown = ui_.messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].text.find((app_.path() / "DATA/Vorlin/CUR-data/Dept.dat").string()),
            std::string::npos);
  EXPECT_EQ(shown[0].text.find("PLU"), std::string::npos);
}

TEST_F(SavedSetsTest, RestoringDecodesTheSelectedItemsOverDataDir) {
  Select({"Dept", "Msg"});
  app_.WriteScrambled("DATA/Vorlin/CUR-data/Dept.dat", "0D");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/Dept.fds", "0D00");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.dat", "0102");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.fds", "0100");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.002", "0304");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/Tax.dat", "not selected");
  // What DataDir held before: an older, longer PLU and a file the set lacks.
  app_.WriteRaw("DATA/PLU.002", "old");
  app_.WriteRaw("DATA/PLU.003", "old");
  app_.WriteRaw("DATA/Other.dat", "kept");

  EXPECT_TRUE(sets_.RestoreCurrentSet());
  EXPECT_EQ(DataFiles(), (std::vector<std::string>{"Dept.dat", "Dept.fds", "Other.dat", "PLU.002",
                                                   "PLU.dat", "PLU.fds"}));
  EXPECT_EQ(app_.Read("DATA/Dept.dat"), "0D");
  EXPECT_EQ(app_.Read("DATA/PLU.002"), "0304");
  EXPECT_EQ(app_.Read("DATA/Other.dat"), "kept");
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_FALSE(ui_.busy());
}

TEST_F(SavedSetsTest, OptionHeadersComeForEverySelectedFileTheShippedSetHas) {
  Select({"PLU", "Msg"});
  app_.WriteScrambled("DATA/Vorlin/Opt-data/PLU.opt", "0100");
  app_.WriteScrambled("DATA/Vorlin/Opt-data/Msg.opt", "catalogue");
  app_.WriteScrambled("DATA/Vorlin/Opt-data/Tax.opt", "not selected");
  EXPECT_TRUE(sets_.RestoreOptionFiles());
  EXPECT_EQ(DataFiles(), (std::vector<std::string>{"Msg.opt", "PLU.opt"}));
  EXPECT_EQ(app_.Read("DATA/PLU.opt"), "0100");
}

}  // namespace
}  // namespace vorlin
