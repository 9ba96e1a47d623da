/*
 * Exercises the test helpers that build register data. MakeRecord fills named fields of a layout
 * and throws std::invalid_argument for values or names that do not fit. MakeDataSet and
 * MakeMultipartSet join record hex into parts under a header. WriteHex, WriteCard and ReadHexSet
 * carry those sets through a folder and back. InitialSet and InstallDecodedIniFiles expose the
 * staged programming data. Each test compares a built value with its written or reread form.
 */
#include "data/testing/register_data.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/testing/temp_dir.h"

namespace register_data {
namespace {

TEST(RegisterData, MakeRecordSetsNamedFieldsAndRefusesWhatDoesNotFit) {
  const RecordText plu = MakeRecord("Plu", {{"code", 1234},
                                            {"name", std::string("メロンパン")},
                                            {"department", 1},
                                            {"unit_price", 160},
                                            {"x1_quantity", -2000}});
  EXPECT_EQ(plu.Number("code"), 1234);
  EXPECT_EQ(plu.Number("unit_price"), 160);
  EXPECT_EQ(plu.Number("x1_quantity"), -2000);
  // The first two bytes hold code 1234 as packed digits, two digits per byte.
  EXPECT_EQ(plu.hex().substr(0, 10), "1234010000");
  // 10000 needs five digits, one more than the two packed bytes of the code can hold.
  EXPECT_THROW(MakeRecord("Plu", {{"code", 10000}}), std::invalid_argument);
  // The twelve characters take 24 bytes in code page 932, more than the 16 bytes of the PLU name.
  EXPECT_THROW(MakeRecord("Plu", {{"name", std::string("とても長い商品の名前です")}}),
               std::invalid_argument);
  EXPECT_THROW(MakeRecord("Nothing", {}), std::invalid_argument);
}

TEST(RegisterData, DataSetsTravelInTheFormsOfThePcAndTheCard) {
  const std::vector<RecordText> clerks = {
      MakeRecord("Clerk", {{"code", 1}, {"name", std::string("店長")}}),
      MakeRecord("Clerk", {{"code", 2}, {"name", std::string("ABC")}, {"training", 1}})};
  const DataSet set = MakeDataSet("Clerk", clerks);
  EXPECT_EQ(set.header.substr(0, 18), "510000140000000101");
  ASSERT_EQ(set.parts.size(), 1u);
  // A single-part set holds the records' hex concatenated in order.
  EXPECT_EQ(set.parts[0], clerks[0].hex() + clerks[1].hex());

  const testing_support::TempDir folder;
  set.WriteHex(folder.path());
  set.WriteCard(folder.MakeFolder("card"), "CLERK");
  EXPECT_EQ(folder.Read("Clerk.dat"), set.parts[0]);
  EXPECT_EQ(folder.Read("card/CLERK.fds"), set.header);
  const std::string binary = folder.Read("card/CLERK.dat");
  // The card form is binary: 2 records of 14 bytes (2 bytes before a 12-byte name) make 28. Byte
  // 14 starts the second record and byte 16 starts its name.
  ASSERT_EQ(binary.size(), 28u);
  EXPECT_EQ(static_cast<unsigned char>(binary[14]), 0x02);  // second record's code
  EXPECT_EQ(static_cast<unsigned char>(binary[16]), 'A');

  const std::optional<DataSet> back = ReadHexSet(Layout("Clerk"), folder.path());
  ASSERT_TRUE(back.has_value());
  const std::vector<RecordText> records = back->Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].Number("training"), 1);
  // No Dept.dat was written, so reading the Dept set from this folder gives nullopt.
  EXPECT_FALSE(ReadHexSet(Layout("Dept"), folder.path()).has_value());
}

TEST(RegisterData, MultipartSetsNameTheirFurtherParts) {
  const RecordText sales = MakeRecord("CsrSal", {{"kind", 2}, {"amount", 15800}});
  // Three parts, the last one empty. The first is written as CsrSal.dat and the others as
  // CsrSal.002 and CsrSal.003.
  const DataSet set = MakeMultipartSet("CsrSal", {{sales}, {sales, sales}, {}});
  EXPECT_EQ(set.header.substr(14, 4), "0103");  // part 1 of 3
  const testing_support::TempDir folder;
  set.WriteHex(folder.path());
  EXPECT_TRUE(folder.Exists("CsrSal.dat"));
  EXPECT_EQ(folder.Read("CsrSal.002"), sales.hex() + sales.hex());
  // An empty part still gets its own file, with nothing in it.
  EXPECT_EQ(folder.Read("CsrSal.003"), "");
  const std::optional<DataSet> back = ReadHexSet(Layout("CsrSal"), folder.path());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->parts.size(), 3u);
  // The part index of Records is zero-based: index 1 is the part with two records.
  EXPECT_EQ(back->Records(1).size(), 2u);
}

TEST(RegisterData, InitialValuesAreConsistent) {
  const std::vector<RecordText> departments = InitialSet("Dept").Records();
  const std::vector<RecordText> plus = InitialSet("Plu").Records();
  ASSERT_FALSE(departments.empty());
  ASSERT_FALSE(plus.empty());
  // Every PLU must name a department that exists among the initial departments.
  for (const RecordText& plu : plus) {
    const int64_t department = plu.Number("department");
    const bool found =
        std::any_of(departments.begin(), departments.end(),
                    [&](const RecordText& d) { return d.Number("code") == department; });
    EXPECT_TRUE(found) << "PLU " << plu.Number("code") << " names department " << department;
  }
  for (const RecordText& tax : InitialSet("Tax").Records())
    EXPECT_EQ(tax.Number("in_use"), tax.Number("rate") != 0 ? 1 : 0);
  for (const RecordText& department : departments) {
    EXPECT_LE(department.Number("tax_status"), 4);
    EXPECT_EQ(department.Number("x1_amount"), 0);
  }
  EXPECT_EQ(InitialSet("Message").Records().size(), 1u);
}

TEST(RegisterData, InstallsTheDecodedIniFiles) {
  const testing_support::TempDir folder;
  InstallDecodedIniFiles(folder.path());
  for (const char* name : {"Mes_Text.INI", "DispPgm.INI", "PGM_Text.INI", "Pvntsys.INI", "Code.INI",
                           "INI-data/preset.ini"})
    EXPECT_TRUE(folder.Exists(name)) << name;
  // The installed INI files keep CRLF line ends.
  EXPECT_NE(folder.Read("Pvntsys.INI").find("itemnum=6\r\n"), std::string::npos);
}

}  // namespace
}  // namespace register_data
