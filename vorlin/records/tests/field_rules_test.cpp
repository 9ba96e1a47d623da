// The two screens with business rules of their own, on the installation's
// definitions and register data.

#include <gtest/gtest.h>

#include <vector>

#include "data/testing/register_data.h"
#include "vorlin/records/current_item.h"
#include "vorlin/records/testing/fake_field_control.h"
#include "vorlin/records/tests/record_fixture.h"

namespace vorlin {
namespace {

using testing::FakeFieldControl;

// Runs a real screen on installed definitions and data. Each control's index equals the index of
// the field it shows.
class FieldRulesTest : public ::testing::Test, protected testing::RecordFixture {
 protected:
  // Opens screen on the item of the home card's listScreen, with the records
  // of a data set in the work folder, and shows record 1 in fake controls.
  void Open(std::string_view listScreen, std::string_view screen,
            const register_data::DataSet& set) {
    register_data::InstallDecodedIniFiles(app.path());
    DefinitionTables& tables = session.tables;
    tables.LoadProgramTable();
    tables.LoadItemFileTables();
    // The item is the first word of the list screen's name. If the name has no space, the whole
    // name is used.
    const std::string_view item = listScreen.substr(0, listScreen.find(' '));
    for (ItemEntry& entry : tables.items)
      entry.selected = entry.name == item ? 1 : 0;
    tables.LinkProgramsToItems();
    // Every program is scanned, so when several share the screen, the last match becomes current.
    for (int p = 0; p < static_cast<int>(tables.programs.size()); ++p) {
      if (tables.programs[p].screen == listScreen)
        session.records.currentProgram = p;
    }
    set.WriteHex(app.paths().dataDir);
    session.store.ReadFileHeaders();
    session.screens.currentScreen = std::string(screen);
    // ASSERT here only returns from Open, so the calling test continues with whatever was loaded.
    ASSERT_TRUE(tables.LoadFieldDefs(screen, SlotCount(tables, session.records.currentProgram)));
    tables.LoadFieldTexts(screen);
    // The record count is taken from the file slot of the first key field. Record 1 is then shown.
    session.store.CountRecords(tables.fieldDefs[FirstKeyField(tables)].fileSlot);
    ShowRecord(1);
  }

  void ShowRecord(int32_t record) {
    session.records.currentRecord = record;
    session.store.LoadItemFiles();
    controls.clear();
    for (const FieldDef& def : session.tables.fieldDefs) {
      // List kinds get a drop-down with one entry per choice value, and all other kinds get a text
      // box.
      controls.push_back(IsListKind(def.controlKind)
                             ? FakeFieldControl::DropDown(static_cast<int>(def.choiceValues.size()))
                             : FakeFieldControl::TextBox());
    }
    for (int i = 0; i < static_cast<int>(controls.size()); ++i)
      session.codec.ShowField(controls[i], i);
  }

  bool AnyFieldChanged() {
    // Returns at the first changed field, so fields after it are not asked.
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
      if (session.codec.FieldChanged(controls[i], i))
        return true;
    }
    return false;
  }

  void SaveShownRecord() {
    // Each field is committed into the record buffers before the item files are written.
    for (int i = 0; i < static_cast<int>(controls.size()); ++i)
      ASSERT_TRUE(session.codec.CommitField(controls[i], i)) << i;
    ASSERT_TRUE(session.store.SaveItemFiles());
  }

  std::vector<FakeFieldControl> controls;
};

// Both indices come from the definition table of the "Department Item" screen.
constexpr int kPrice = kDepartmentPriceField;
constexpr int kPriceKind = kDepartmentPriceKindField;

register_data::DataSet Departments() {
  const register_model::RecordText records[] = {
      register_data::MakeRecord("Dept", {{"code", 1}, {"unit_price", 100}, {"price_type", 0}}),
      register_data::MakeRecord("Dept", {{"code", 2}, {"unit_price", 200}, {"price_type", 1}}),
  };
  return register_data::MakeDataSet("Dept", records);
}

TEST_F(FieldRulesTest, AChangedDepartmentPriceMarksThePriceKind) {
  Open("Department List", "Department Item", Departments());
  EXPECT_EQ(controls[kPrice].text, "100");
  EXPECT_EQ(controls[kPriceKind].index, 0);
  EXPECT_FALSE(AnyFieldChanged());

  // An unchanged price leaves the price kind alone.
  SaveShownRecord();
  EXPECT_FALSE(session.codec.deptPriceChanged());
  EXPECT_EQ(session.store.GetRecordFieldText(1, kPriceKind),
            session.tables.fieldDefs[kPriceKind].choiceCaptions[0]);

  controls[kPrice].text = "150";
  EXPECT_TRUE(AnyFieldChanged());
  // Asking FieldChanged is enough to raise the mark. The save then applies it to the price kind
  // and clears it.
  EXPECT_TRUE(session.codec.deptPriceChanged());  // asking marks it already
  SaveShownRecord();
  EXPECT_FALSE(session.codec.deptPriceChanged());
  EXPECT_EQ(session.store.GetRecordFieldText(1, kPrice), "150");
  // Preset (0) becomes preset with the changed price (2).
  EXPECT_EQ(session.store.GetRecordFieldText(1, kPriceKind),
            session.tables.fieldDefs[kPriceKind].choiceCaptions[2]);
}

TEST_F(FieldRulesTest, APriceChangeThatWasNotSavedNeverMarksAnotherRecord) {
  Open("Department List", "Department Item", Departments());
  controls[kPrice].text = "150";
  // The change is asked about but never committed, just as when a save is declined.
  ASSERT_TRUE(AnyFieldChanged());  // the save question; the user answers No

  // Showing another record drops the pending mark, so record 2 keeps price kind 1 and record 1
  // keeps price 100.
  ShowRecord(2);
  EXPECT_FALSE(session.codec.deptPriceChanged());
  EXPECT_EQ(controls[kPriceKind].index, 1);
  SaveShownRecord();
  EXPECT_EQ(session.store.GetRecordFieldText(2, kPriceKind),
            session.tables.fieldDefs[kPriceKind].choiceCaptions[1]);
  EXPECT_EQ(session.store.GetRecordFieldText(1, kPrice), "100");
}

TEST_F(FieldRulesTest, ATaxRateSetsTheInUseBitOnlyWhileItIsNotZero) {
  const register_model::RecordText records[] = {register_data::MakeRecord(
      "Tax", {{"number", 1}, {"rate", 1000}, {"included", 1}, {"rounding", 2}})};
  Open("RAMTAX List", "RAMTAX Rate", register_data::MakeDataSet("Tax", records));
  ASSERT_EQ(controls[kTaxRateField].text, "10.00");
  // Before any save the first byte is 0x22.
  EXPECT_EQ(ReadData("Tax").substr(0, 2), "22");  // bits 5 and 1: half up, included

  SaveShownRecord();
  // Saving with a rate of 10.00 adds bit 0 (0x22 to 0x23), which is the in-use bit.
  EXPECT_EQ(ReadData("Tax").substr(0, 2), "23");
  controls[kTaxRateField].text = "0.00";
  SaveShownRecord();
  // At 0.00 bit 0 is cleared again, and the rate bytes hold zero.
  EXPECT_EQ(ReadData("Tax").substr(0, 2), "22");
  EXPECT_EQ(ReadData("Tax").substr(4, 4), "0000");
}

}  // namespace
}  // namespace vorlin
