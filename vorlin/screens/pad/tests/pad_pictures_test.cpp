/*
 * Checks PadPicture, which turns a special character's picture name into a picture drawn from the
 * compiled :/pad-pictures resources. The first test loads the 20 single-byte and 20 double-byte
 * entries of the installation's Code.ini. For each picture it checks the size, the one-bit depth,
 * the black frame corner and the white inside, and it checks that no two bitmaps are alike. The
 * second test checks that names match without regard to case and are never read as files from the
 * working folder.
 */
#include "vorlin/screens/pad/pad_pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "data/testing/register_data.h"
#include "platform/testing/qt_printers.h"
#include "platform/testing/temp_dir.h"
#include "vorlin/records/code_tables.h"

namespace vorlin {
namespace {

TEST(PadPictures, EveryCodeOfTheInstallationHasAOneBitPictureInTheProgram) {
  const CodeTables tables =
      LoadCodeTables(tool::IniText(register_data::DataSourceDir() / "ini/Vorlin", 1100));
  ASSERT_EQ(tables.single.size(), 20u);
  ASSERT_EQ(tables.wide.size(), 20u);
  std::set<QByteArray> drawn;
  for (const auto* table : {&tables.single, &tables.wide}) {
    for (const CodeEntry& entry : *table) {
      const QImage picture = PadPicture(entry.picture).toImage();
      ASSERT_FALSE(picture.isNull()) << entry.picture;
      // The expected size is 16 x 16 for a single-byte code and 24 x 24 for a double-byte one.
      const int size = IsDoubleByteCode(entry.code) ? 24 : 16;
      EXPECT_EQ(picture.size(), QSize(size, size)) << entry.picture;
      // Drawn as a one-bit bitmap: two colours, black ink on white.
      const QImage mono = QImage(":/pad-pictures/" + QString::fromStdString(entry.picture));
      EXPECT_EQ(mono.depth(), 1) << entry.picture;
      EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::black)) << entry.picture;  // the frame
      EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::white)) << entry.picture;
      // Bitmaps are compared by their raw bits, so two codes drawn alike would fall into one set
      // entry and fail the count of 40.
      drawn.insert(QByteArray(reinterpret_cast<const char*>(mono.constBits()), mono.sizeInBytes()));
    }
  }
  EXPECT_EQ(drawn.size(), 40u);  // each code looks different
}

TEST(PadPictures, NamesAreResourceNamesWithoutRegardToCaseAndNeverFiles) {
  EXPECT_FALSE(PadPicture("sj00b.bmp").isNull());
  // An unknown name gives a null picture, and so does an empty one.
  EXPECT_TRUE(PadPicture("SP999.BMP").isNull());
  EXPECT_TRUE(PadPicture("").isNull());

  // A bitmap file of that name in the working folder is not what the pad shows.
  testing_support::TempDir folder;
  QImage other(5, 5, QImage::Format_Mono);
  other.fill(0);
  ASSERT_TRUE(other.save(QString::fromStdString((folder.path() / "SP999.BMP").string()), "BMP"));
  // The working folder is process-wide, so it is set back to the earlier one once the checks are
  // done.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  EXPECT_TRUE(PadPicture("SP999.BMP").isNull());
  EXPECT_EQ(PadPicture("SJ00B.BMP").size(), QSize(16, 16));
  std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace vorlin
