#include "vorlin/records/field_codec.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "tool_common/fixed_text.h"
#include "vorlin/records/testing/fake_field_control.h"
#include "vorlin/records/tests/record_fixture.h"

namespace vorlin {
namespace {

using testing::FakeFieldControl;
using testing::HeaderHex;
using tool::FixedText;

// Fields under test lie in block 1 at offset 2: byte 18 of a 32-byte record,
// character 36 of its hex text. The rest of the record is "E" so that a write
// beyond the field shows.
constexpr int kBlock = 1;
constexpr int kOffset = 2;
constexpr std::size_t kAt = 36;
const std::string kFill(64, 'E');

std::string RecordWith(std::string_view hex) {
  std::string record = kFill;
  record.replace(kAt, hex.size(), hex);
  return record;
}

class FieldCodecTest : public ::testing::Test, protected testing::RecordFixture {
 protected:
  FieldCodecTest() {
    SetItem({{"Rec", "01"}});
    WriteHeader("Rec", HeaderHex(1, 0, 100, {16, 16}));
    session.store.ReadFileHeaders();
    UseCurrency(100);
  }

  void UseCurrency(int32_t scale) {
    tool::CurrencyStyle yen;
    yen.symbol = FixedText("￥");
    session.currency = tool::CurrencyFormat(yen, scale);
  }

  // A table of one field under test.
  int OnlyField(std::string format, int length, std::string kind = "TB") {
    session.tables.fieldDefs.clear();
    return AddField(std::move(format), 0, kBlock, kOffset, length, std::move(kind));
  }

  FieldCodec& codec() { return session.codec; }
  const std::string yen = FixedText("￥");
};

TEST_F(FieldCodecTest, DecodesEveryFormat) {
  struct Case {
    std::string format;
    int length;
    std::string hex;
    std::string shown;
  };
  const Case cases[] = {
      {"P", 2, "0000", "0"},
      {"P", 2, "0123", "123"},
      {"PS", 2, "012D", "-12"},
      {"PS", 2, "012A", "12"},
      {"PC", 4, "00000250", yen + "2.50"},
      {"PC", 4, "01234567", yen + "12,345.67"},
      {"PSC", 4, "0000250D", "-" + yen + "2.50"},
      {"PD2", 2, "0005", "0.05"},
      {"PD2", 2, "1234", "12.34"},
      {"PD0", 2, "0005", "5"},
      {"PSD1", 2, "025D", "-2.5"},
      {"X", 5, "4142432020", "ABC  "},
      {"X", 4, "889F82A0", FixedText("亜あ")},
      {"Z", 2, "0001", ""},
  };
  for (const Case& c : cases) {
    const int field = OnlyField(c.format, c.length);
    EXPECT_EQ(codec().DecodeField(field, RecordWith(c.hex)), c.shown) << c.format << " " << c.hex;
  }

  UseCurrency(1);
  EXPECT_EQ(codec().DecodeField(OnlyField("PC", 4), RecordWith("00000120")), yen + "120");
  // A record too short for the field shows nothing.
  EXPECT_EQ(codec().DecodeField(OnlyField("P", 2), kFill.substr(0, kAt + 2)), "");
}

TEST_F(FieldCodecTest, EncodesEveryFormatAndNeverWritesBeyondTheField) {
  struct Case {
    std::string format;
    int length;
    std::string text;
    std::string stored;  // empty: refused, the record stays as it was
  };
  const Case cases[] = {
      {"P", 2, "123", "0123"},
      {"P", 2, "", "0000"},
      {"P", 2, "2.5", "0002"},
      {"P", 2, "1,000", "1000"},  // the value it shows, not the 1 before the separator
      {"P", 2, "12abc", "0012"},
      {"P", 2, "-5", ""},     // negative in an unsigned format
      {"P", 2, "10000", ""},  // five digits in a two-byte field
      {"PS", 2, "+7", "0070"},
      {"PS", 2, "-12", "012D"},
      {"PS", 2, "999", "9990"},
      {"PS", 2, "1000", ""},
      {"PC", 4, yen + "2.50", "00000250"},
      {"PC", 4, "2.5", "00000250"},  // the amount it shows, not the digits 25
      {"PC", 4, "12", "00000012"},   // digits without a decimal point are smallest units
      {"PC", 4, yen + "1,234", "00001234"},
      {"PC", 4, "2.505", ""},  // more decimals than the currency has
      {"PC", 4, "-1", ""},
      {"PSC", 4, "-" + yen + "2.50", "0000250D"},
      {"PSC", 4, "(" + yen + "2.50)", "0000250D"},
      {"PSC", 4, "-120", "0000120D"},
      {"PD2", 2, "1.5", "0150"},
      {"PD2", 2, "1.50", "0150"},
      {"PD2", 2, "1", "0100"},
      {"PD2", 2, "0.05", "0005"},
      {"PD2", 2, ".5", "0050"},
      {"PD2", 2, "1.555", ""},
      {"PD2", 2, "100", ""},  // 10000 does not fit four digits
      {"PSD1", 2, "-2.5", "025D"},
      {"X", 5, "ABC", "4142432020"},
      {"X", 5, "", "2020202020"},
      {"X", 5, "ABCDEFG", "4142434445"},
      // Double-byte text is cut at a character boundary.
      {"X", 5, FixedText("亜あい"), "889F82A020"},
      {"X", 3, "~", "022020"},
  };
  for (const Case& c : cases) {
    const int field = OnlyField(c.format, c.length);
    std::string record = kFill;
    const bool written = codec().EncodeField(c.text, field, record);
    EXPECT_EQ(written, !c.stored.empty()) << c.format << " " << c.text;
    EXPECT_EQ(record, c.stored.empty() ? kFill : RecordWith(c.stored)) << c.format << " " << c.text;
  }

  for (const char* format : {"B", "XE", "Z"}) {
    std::string record = kFill;
    EXPECT_TRUE(codec().EncodeField("1", OnlyField(format, 2), record));
    EXPECT_EQ(record, kFill) << format;
  }
}

TEST_F(FieldCodecTest, ATextShownAndSavedAgainStoresTheSameValue) {
  for (const int32_t scale : {1, 100}) {
    UseCurrency(scale);
    const std::pair<std::string, std::string> cases[] = {
        {"PC", "00000250"},   {"PSC", "0000250D"}, {"PC", "99999999"},
        {"PSD3", "0000001D"}, {"PD2", "00000005"}, {"X", "88A0414220202020"},
    };
    for (const auto& [format, hex] : cases) {
      const int field = OnlyField(format, static_cast<int>(hex.size() / 2));
      const std::string record = RecordWith(hex);
      std::string saved = record;
      ASSERT_TRUE(codec().EncodeField(codec().DecodeField(field, record), field, saved));
      EXPECT_EQ(saved, record) << format << " " << hex << " scale " << scale;
    }
  }
}

TEST_F(FieldCodecTest, TheFieldPositionAddsTheWidthsOfTheBlocksBefore) {
  WriteHeader("Rec", HeaderHex(1, 0, 100, {2, 4, 16}));
  session.store.ReadFileHeaders();
  EXPECT_EQ(codec().FieldBytePosition(AddField("P", 0, 2, 3, 1)), 9);
  EXPECT_EQ(codec().FieldBytePosition(AddField("P", 0, 16, 1, 1)), 23);
  const int beyond = AddField("P", 0, 2, 32767, 1);
  EXPECT_EQ(codec().FieldBytePosition(beyond), std::nullopt);
  EXPECT_EQ(codec().DecodeField(beyond, std::string(100, '0')), "");
  EXPECT_EQ(codec().FieldBytePosition(AddField("P", 3, 0, 0, 1)), std::nullopt);  // no slot 3
}

TEST_F(FieldCodecTest, TheCatalogueTextOfTheCurrentRecordStandsForAnXeField) {
  app.WriteText("Mes_Text.ini", "[Rec]\nnum=2\nkey1=現金\nkey2=預り\n");
  const int field = OnlyField("XE", 12);
  session.records.currentRecord = 2;
  EXPECT_EQ(codec().DecodeField(field, kFill), FixedText("預り"));
  EXPECT_EQ(codec().DecodeField(field, ""), FixedText("預り"));
  session.records.currentRecord = 3;
  EXPECT_EQ(codec().DecodeField(field, kFill), "");
}

TEST_F(FieldCodecTest, ADropDownShowsAndSavesByValue) {
  const int field = OnlyField("B", 10, "DL");
  session.tables.fieldDefs[field].choiceValues = {0, 2, 3};
  session.tables.fieldDefs[field].choiceCaptions = {"none", "two", "three"};
  EXPECT_EQ(codec().ChoiceCaption(field, 2), "two");
  EXPECT_EQ(codec().ChoiceCaption(field, 1), "NULL");
  EXPECT_EQ(codec().DecodeField(field, RecordWith("03")), "three");
  EXPECT_EQ(codec().DecodeField(field, RecordWith("01")), "NULL");

  session.records.buffers = {RecordWith("F2")};  // bits 1 and 0 hold 2
  auto list = FakeFieldControl::DropDown(3);
  codec().ShowField(list, field);
  EXPECT_EQ(list.index, 1);
  EXPECT_FALSE(codec().FieldChanged(list, field));
  list.index = 2;
  EXPECT_TRUE(codec().FieldChanged(list, field));
  EXPECT_EQ(session.records.buffers[0], RecordWith("F2"));
  EXPECT_TRUE(codec().CommitField(list, field));
  EXPECT_EQ(session.records.buffers[0], RecordWith("F3"));  // the other bits stay

  // A stored value without an entry shows no choice and is never overwritten.
  session.records.buffers = {RecordWith("F1")};
  codec().ShowField(list, field);
  EXPECT_EQ(list.index, -1);
  EXPECT_FALSE(codec().FieldChanged(list, field));
  EXPECT_TRUE(codec().CommitField(list, field));
  EXPECT_EQ(session.records.buffers[0], RecordWith("F1"));

  // A drop-down of another format lists the records and shows the current one.
  const int records = AddField("P", 0, 0, 0, 2, "DL");
  session.records.currentRecord = 3;
  auto recordList = FakeFieldControl::DropDown(5);
  codec().ShowField(recordList, records);
  EXPECT_EQ(recordList.index, 2);
  session.records.currentRecord = 6;
  codec().ShowField(recordList, records);
  EXPECT_EQ(recordList.index, -1);
}

TEST_F(FieldCodecTest, TextBoxesShowCommitAndReportChangesButNeverWriteTheKey) {
  session.tables.fieldDefs.clear();
  const int key = AddField("P", 0, 0, 0, 2, "TS", 1);
  const int price = AddField("PC", 0, 0, 2, 4, "TN");
  const int name = AddField("X", 0, 0, 6, 4, "TB");
  const int other = AddField("P", 0, 0, 10, 1, "LB");
  std::string record =
      "0012"
      "00000250"
      "41422020"
      "07" +
      std::string(42, '0');
  session.records.buffers = {record};

  auto keyBox = FakeFieldControl::TextBox();
  auto priceBox = FakeFieldControl::TextBox();
  auto nameBox = FakeFieldControl::TextBox();
  auto label = FakeFieldControl::TextBox("untouched");
  codec().ShowField(keyBox, key);
  codec().ShowField(priceBox, price);
  codec().ShowField(nameBox, name);
  codec().ShowField(label, other);
  EXPECT_EQ(keyBox.text, "12");
  EXPECT_EQ(priceBox.text, yen + "2.50");
  EXPECT_EQ(nameBox.text, "AB  ");
  EXPECT_EQ(label.text, "untouched");
  for (const auto& [box, field] :
       {std::pair{&keyBox, key}, {&priceBox, price}, {&nameBox, name}, {&label, other}}) {
    EXPECT_FALSE(codec().FieldChanged(*box, field));
    EXPECT_TRUE(codec().CommitField(*box, field));
  }
  EXPECT_EQ(session.records.buffers[0], record);

  keyBox.text = "99";
  priceBox.text = "3.75";
  EXPECT_FALSE(codec().FieldChanged(keyBox, key));
  EXPECT_TRUE(codec().FieldChanged(priceBox, price));
  EXPECT_EQ(session.records.buffers[0], record);  // asking changes nothing
  codec().CommitField(keyBox, key);
  codec().CommitField(priceBox, price);
  EXPECT_EQ(session.records.buffers[0].substr(0, 12), "001200000375");

  // A slot without a record buffer cannot take a value.
  session.records.buffers.clear();
  EXPECT_FALSE(codec().CommitField(priceBox, price));
  EXPECT_FALSE(codec().FieldChanged(priceBox, price));
}

// A text box that the user did not change leaves its field's bytes as they
// are, even where its text would store other codes: a code that code page 932
// lacks is lost in a box as the windows have it, and some register codes read
// back as others (0x0F and 0x0E as 0x00 and 0x1E).
TEST_F(FieldCodecTest, ATextBoxTheUserDidNotChangeKeepsItsFieldsBytes) {
  // A box that drops the characters code page 932 cannot hold.
  class WindowBox : public FakeFieldControl {
   public:
    void SetText(const std::string& value) override {
      text.clear();
      for (const std::string_view character : platform::Cp932Characters(value)) {
        if (platform::Cp932ToUtf8(character))
          text += character;
      }
    }
  };
  const std::pair<std::string, bool> cases[] = {
      {"82414243", true}, {"41428220", true}, {"0F414220", false}, {"410E2020", false}};
  const int name = OnlyField("X", 4);
  for (const auto& [hex, lossy] : cases) {
    const std::string record = RecordWith(hex);
    session.records.buffers = {record};
    WindowBox window;
    auto plain = FakeFieldControl::TextBox();
    FakeFieldControl& box = lossy ? static_cast<FakeFieldControl&>(window) : plain;
    codec().ShowField(box, name);
    EXPECT_FALSE(codec().FieldChanged(box, name)) << hex;
    EXPECT_TRUE(codec().CommitField(box, name));
    EXPECT_EQ(session.records.buffers[0], record) << hex;

    // What the user types is stored.
    box.text = "XY";
    EXPECT_TRUE(codec().FieldChanged(box, name)) << hex;
    EXPECT_TRUE(codec().CommitField(box, name));
    EXPECT_EQ(session.records.buffers[0], RecordWith("58592020")) << hex;
  }
  // Shown from other bytes, the same text is stored as text.
  session.records.buffers = {RecordWith("0F414220")};
  auto box = FakeFieldControl::TextBox();
  codec().ShowField(box, name);
  session.records.buffers = {RecordWith("0F424220")};
  EXPECT_TRUE(codec().CommitField(box, name));
  EXPECT_EQ(session.records.buffers[0], RecordWith("00414220"));
}

TEST_F(FieldCodecTest, ShowingFieldIsTrueOnlyWhileAControlIsFilled) {
  class Spy : public FakeFieldControl {
   public:
    explicit Spy(const FieldCodec& codec) : codec_(codec) {}
    void SetText(const std::string& value) override {
      showingWhileSet = codec_.showingField();
      FakeFieldControl::SetText(value);
    }
    bool showingWhileSet = false;

   private:
    const FieldCodec& codec_;
  } spy(codec());
  session.records.buffers = {RecordWith("0007")};
  codec().ShowField(spy, OnlyField("P", 2));
  EXPECT_TRUE(spy.showingWhileSet);
  EXPECT_FALSE(codec().showingField());
  EXPECT_EQ(spy.text, "7");
}

TEST_F(FieldCodecTest, TheDisplayWidthHoldsTheLargestValue) {
  const std::pair<std::string, int> cases[] = {
      {"P", 4},   {"PS", 4}, {"PD2", 5}, {"PSD1", 5}, {"PSD0", 4},
      {"PD4", 6}, {"X", 2},  {"XE", 4},  {"B", 0},
  };
  for (const auto& [format, width] : cases) {
    const int field = OnlyField(format, format == "B" ? 0 : 2);
    EXPECT_EQ(codec().FieldDisplayWidth(field), width) << format;
  }
  // "￥999,999.99" of four bytes of nines: the symbol takes two bytes.
  EXPECT_EQ(codec().FieldDisplayWidth(OnlyField("PC", 4)), 12);
  EXPECT_EQ(codec().FieldDisplayWidth(OnlyField("PSC", 4)), 13);  // and a sign
  UseCurrency(1);
  EXPECT_EQ(codec().FieldDisplayWidth(OnlyField("PC", 4)), 12);  // "￥99,999,999"
}

}  // namespace
}  // namespace vorlin
