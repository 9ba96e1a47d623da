/*
 * Checks the command file written to TEMP/COMMAND1.CMD before a receive or a send. The file holds
 * a connection line naming the log path, then one line per data set of the selected items, each
 * with a job code and the data path. The fixture's run_ and failure_ are passed to each write, and
 * failure_ receives the path and error when the write fails.
 */
#include "vorlin/records/job_command_files.h"

#include <gtest/gtest.h>

#include "vorlin/records/tests/transfer_fixture.h"

namespace vorlin {
namespace {

class JobCommandFilesTest : public testing::TransferTest {
 protected:
  JobCommandFilesTest() : run_(session_.paths(), session_.catalogue(), ui_, waiter_) {}

  std::string Path(std::string_view relative) const { return (app_.path() / relative).string(); }
  // Reads the file back after each write. Receive and send use the same name, so each write
  // replaces the file from the write before.
  std::string CommandFile() const { return app_.Read("TEMP/COMMAND1.CMD"); }

  tool::CommunicatorRun run_;
  platform::FileFailure failure_;
};

TEST_F(JobCommandFilesTest, ListsEveryDataSetOfTheSelectedItemsInOrder) {
  // Tax comes after Msg in the table; Dept shares PLU, which is listed again.
  Select({"Tax", "Dept", "Msg", "PLU"});
  const std::string connection = "USB,N920J001," + Path("TEMP/PORVENT.LOG") + "\r\n";

  // The lines follow the table's order, not the order given to Select. Only the final line takes
  // the 20 or 10 form; the earlier ones take 21 or 11.
  ASSERT_TRUE(WriteReceiveCommandFile(session_.tables, session_.paths(), run_, failure_));
  EXPECT_EQ(CommandFile(), connection +                                      //
                               "/21-00/12/;" + Path("DATA/PLU") + "\r\n" +   //
                               "/21-00/13/;" + Path("DATA/Dept") + "\r\n" +  //
                               "/21-00/12/;" + Path("DATA/PLU") + "\r\n" +   //
                               "/20-00/34/;" + Path("DATA/Tax") + "\r\n");

  ASSERT_TRUE(WriteSendCommandFile(session_.tables, session_.paths(), run_, failure_));
  EXPECT_EQ(CommandFile(), connection +                                   //
                               "/11-00/;" + Path("DATA/PLU") + "\r\n" +   //
                               "/11-00/;" + Path("DATA/Dept") + "\r\n" +  //
                               "/11-00/;" + Path("DATA/PLU") + "\r\n" +   //
                               "/10-00/;" + Path("DATA/Tax") + "\r\n");
}

TEST_F(JobCommandFilesTest, OneFileIsTheLastJobAndCatalogueFilesHaveNone) {
  const std::string connection = "USB,N920J001," + Path("TEMP/PORVENT.LOG") + "\r\n";
  Select({"PLU"});
  ASSERT_TRUE(WriteReceiveCommandFile(session_.tables, session_.paths(), run_, failure_));
  // With one data set its line is also the last, so it gets the last-job form straight away.
  EXPECT_EQ(CommandFile(), connection + "/20-00/12/;" + Path("DATA/PLU") + "\r\n");
  ASSERT_TRUE(WriteSendCommandFile(session_.tables, session_.paths(), run_, failure_));
  EXPECT_EQ(CommandFile(), connection + "/10-00/;" + Path("DATA/PLU") + "\r\n");

  Select({"Msg"});
  ASSERT_TRUE(WriteReceiveCommandFile(session_.tables, session_.paths(), run_, failure_));
  // Msg alone is a catalogue file and gets no job line, so only the connection line is left.
  EXPECT_EQ(CommandFile(), connection);
}

TEST_F(JobCommandFilesTest, AFileThatCannotBeWrittenGivesFalseAndWhyWithoutAMessage) {
  Select({"PLU"});
  // Without the TEMP folder the file cannot be created. The write reports the path and the error
  // through failure_ and shows nothing itself.
  std::filesystem::remove_all(app_.path() / "TEMP");
  EXPECT_FALSE(WriteSendCommandFile(session_.tables, session_.paths(), run_, failure_));
  EXPECT_EQ(failure_.path, app_.path() / "TEMP/COMMAND1.CMD");
  EXPECT_EQ(failure_.error, std::errc::no_such_file_or_directory);
  EXPECT_TRUE(ui_.calls().empty());
}

}  // namespace
}  // namespace vorlin
