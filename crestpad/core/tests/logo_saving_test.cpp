// Saving a logo: the one-bit picture of the render, the density loop with
// its preview and each answer, the three files of the saved logo, the number
// it takes, and the failures that leave no logo behind.
#include "crestpad/core/logo_saving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "crestpad/core/layout_file.h"
#include "crestpad/core/saved_logos.h"
#include "crestpad/core/testing/staged_crestpad.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/testing/entries_in_the_way.h"
#include "platform/testing/killed_at_step.h"
#include "platform/testing/scoped_deadline.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/small_file_system.h"
#include "platform/testing/temp_dir.h"
#include "rasterly/rasterly.h"
#include "rasterly/tests/test_pictures.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/message_lines.h"

namespace crestpad {
namespace {

namespace fs = std::filesystem;
using rasterly_test::DotPicture;
using tool::FixedText;

// A renderer whose canvas always comes out as the given bitmap.
class FixedCanvas : public LogoRenderer {
 public:
  std::string canvas;
  bool fails = false;
  mutable std::vector<LogoDrawing> drawn;

  SharedPicture ReadPicture(std::string) const override { return nullptr; }
  bool SaveCanvasPicture(const LogoDrawing& drawing, const fs::path& bitmap,
                         platform::FileFailure& failure) const override {
    drawn.push_back(drawing);
    if (fails) {
      failure = {bitmap, std::make_error_code(std::errc::io_error)};
      return false;
    }
    return platform::WriteWholeFile(bitmap, canvas, failure);
  }
};

// Stored row s of a picture (rows are stored bottom row first) is row
// height - 1 - s from the top.
void FillStored(DotPicture& picture, int fromStored, int toStored, int columns) {
  for (int s = fromStored; s < toStored; ++s) {
    for (int x = 0; x < columns; ++x)
      picture.Set(x, picture.height() - 1 - s);
  }
}

// A store-name logo of 6856 dots (31.02 percent, no row above 170 dots, so
// no peak): 26 whole 16 x 16 tiles, which each mask pattern thins by its
// count, and 200 dots in stored rows 0 and 64, which masks 0 to 5 keep.
// Masks 0 to 2 leave 6752, 6700 and 6648 dots, over the limit of 6630; mask 3
// leaves 6596.
DotPicture NeedsMaskThree() {
  DotPicture picture(288, 130);
  FillStored(picture, 16, 48, 160);
  FillStored(picture, 48, 64, 96);
  FillStored(picture, 0, 1, 100);
  FillStored(picture, 64, 65, 100);
  return picture;
}

class LogoSavingTest : public ::testing::Test {
 public:
  LogoSavingTest() { canvas.canvas = rasterly_test::MonoBmp(DotPicture(288, 130)); }

  LogoToSave Logo() const {
    LogoToSave logo;
    logo.drawing.canvasWidth = staged.session->logo().canvasWidth;
    logo.drawing.canvasHeight = staged.session->logo().canvasHeight;
    logo.drawing.layout.graphicTop = 3;
    logo.drawing.layout.texts.resize(staged.session->logo().lastTextItem + 1);
    logo.drawing.layout.texts[0].text = FixedText("みるとな");
    return logo;
  }
  // Saves, answering a preview with accept and keeping the picture shown.
  SaveResult Save(const LogoToSave& logo, bool accept = true) {
    return saving.Save(logo, [&](const fs::path& picture) {
      previews.push_back(platform::ReadWholeFile(picture).value_or("<missing>"));
      return accept;
    });
  }
  fs::path Folder() const { return staged.session->SavedLogoFolder(); }
  std::string Saved(const std::string& name) const {
    return platform::ReadWholeFile(Folder() / name).value_or("<missing>");
  }
  std::vector<std::string> FilesInFolder() const { return staged.SavedLogoFiles(); }
  // The library's one-bit copy of a picture, and that copy thinned by mask.
  std::string MonoCopy(const std::string& bitmap, int mask = -1) const {
    platform::WriteWholeFile(scratch / "in.bmp", bitmap);
    const std::string in = (scratch / "in.bmp").string();
    const std::string mono = (scratch / "mono.bmp").string();
    const std::string thinned = (scratch / "thinned.bmp").string();
    EXPECT_EQ(CopyMonoBitmap(in.c_str(), mono.c_str()), 0);
    if (mask < 0)
      return scratch.Read("mono.bmp");
    EXPECT_EQ(CopyMaskedBitmap(mono.c_str(), thinned.c_str(), mask), 0);
    return scratch.Read("thinned.bmp");
  }
  void ExpectNoWorkFiles() const {
    for (const fs::path& file :
         {saving.WorkPicture(), saving.ThinnedPicture(), saving.CanvasPicture()})
      EXPECT_FALSE(platform::IsFile(file)) << file;
  }
  void ExpectOneMessage(const std::string& utf8) {
    ASSERT_EQ(staged.ui.messages().size(), 1u);
    EXPECT_EQ(staged.ui.messages()[0],
              (tool::MessageBox{FixedText(utf8), FixedText("エラー"), tool::MessageButtons::kOk,
                                tool::MessageIcon::kWarning}));
  }

  testing::StagedCrestpad staged;
  FixedCanvas canvas;
  LogoSaving saving{*staged.session, staged.sender->checks(), canvas};
  std::vector<std::string> previews;
  testing_support::TempDir scratch;
};

TEST_F(LogoSavingTest, ALogoWithinTheLimitsIsSavedWithoutAWord) {
  LogoToSave logo = Logo();
  logo.graphicSource = std::make_shared<Picture>(Picture{"the graphic's bytes", 16, 16});
  EXPECT_EQ(Save(logo), SaveResult::kSaved);

  EXPECT_TRUE(previews.empty());
  EXPECT_TRUE(staged.ui.messages().empty());
  ASSERT_EQ(canvas.drawn.size(), 1u);
  EXPECT_EQ(canvas.drawn[0].layout, logo.drawing.layout);
  EXPECT_EQ(FilesInFolder(),
            (std::vector<std::string>{"logo0002.bmp", "logo0002.bsv", "logo0002.sav"}));
  EXPECT_EQ(Saved("logo0002.bmp"), MonoCopy(canvas.canvas));
  EXPECT_EQ(Saved("logo0002.sav"), FormatLayoutFile(logo.drawing.layout));
  EXPECT_EQ(Saved("logo0002.bsv"), "the graphic's bytes");
  EXPECT_EQ(staged.app.Read("DATA/crestpad/num.dat"), "0002\r\n");
  ExpectNoWorkFiles();

  // The next save takes the next number.
  EXPECT_EQ(Save(Logo()), SaveResult::kSaved);
  EXPECT_TRUE(platform::IsFile(Folder() / "logo0003.sav"));
  EXPECT_FALSE(platform::IsFile(Folder() / "logo0003.bsv"));
}

// The program stopped at any step of a save (a kill, or a power cut once
// what was flushed is all that counts): the logo of that number is not
// there, or it is there whole; never a layout without its picture or graphic
// copy, nor a counter that is neither the old one nor the new.
TEST_F(LogoSavingTest, StoppedAtAnyStepOfASaveTheLogoIsMissingOrWhole) {
  LogoToSave logo = Logo();
  logo.graphicSource = std::make_shared<Picture>(Picture{"the graphic's bytes", 16, 16});
  const std::string picture = MonoCopy(canvas.canvas);
  const fs::path counter = staged.session->logoStoreDir() / "num.dat";
  bool sawMissing = false;
  bool sawWhole = false;
  for (int step = 1; step < 50; ++step) {
    SCOPED_TRACE(step);
    for (const char* name : {"logo0002.bmp", "logo0002.bsv", "logo0002.sav"})
      platform::DeleteFileQuietly(Folder() / name);
    platform::WriteWholeFile(counter, "0001\r\n");
    const auto run =
        testing_support::RunKilledAtStep(step, [&] { return Save(logo) == SaveResult::kSaved; });
    ASSERT_NE(run, testing_support::StepRun::kFailed);
    if (platform::IsFile(Folder() / "logo0002.sav")) {
      EXPECT_EQ(Saved("logo0002.sav"), FormatLayoutFile(logo.drawing.layout));
      EXPECT_EQ(Saved("logo0002.bmp"), picture);
      EXPECT_EQ(Saved("logo0002.bsv"), "the graphic's bytes");
      sawWhole = true;
    } else {
      EXPECT_EQ(ListSavedLayouts(Folder()), std::vector<std::string>{});
      sawMissing = true;
    }
    const std::string number = platform::ReadWholeFile(counter).value_or("<missing>");
    EXPECT_TRUE(number == "0001\r\n" || number == "0002\r\n") << number;
    if (run == testing_support::StepRun::kFinished)
      break;
  }
  EXPECT_TRUE(sawMissing && sawWhole);
}

// A save stopped between a logo's picture and its layout leaves the picture
// (and graphic copy) without a layout, which no list shows nor deletes. The
// next save removes every such file of the suite's naming, and nothing else,
// and takes the next number as ever.
TEST_F(LogoSavingTest, TheNextSaveRemovesPicturesLeftWithoutTheirLayout) {
  staged.SaveLogo(LogoType::kStoreName, "logo0001", "a saved logo");
  staged.app.WriteRaw("DATA/crestpad/logo/logo0001.bsv", "its graphic");
  staged.app.WriteRaw("DATA/crestpad/num.dat", "0002\r\n");
  for (const char* left : {"logo0002.bmp", "logo0002.bsv", "LOGO0004.BMP", "logo1000.bsv"})
    staged.app.WriteRaw(std::string("DATA/crestpad/logo/") + left, "left by a stopped save");
  const std::vector<std::string> notOurs = {
      "logo0000.bmp", "logo1001.bmp",  "logo002.bmp",  "logo00002.bmp", "logo0005.bmp.txt",
      "bill0006.bmp", "xlogo0007.bmp", "logo0008.png", "logo000a.bmp",  "logo0009.sav.bmp"};
  for (const std::string& name : notOurs)
    staged.app.WriteRaw("DATA/crestpad/logo/" + name, "the user's");
  staged.app.WriteRaw("DATA/crestpad/logo/logo0011.bmp/inside", "the user's");
  const fs::path elsewhere = scratch.Write("elsewhere.bmp", "the user's");
  fs::create_symlink(elsewhere, platform::ResolveCase(Folder()) / "logo0012.bmp");

  EXPECT_EQ(Save(Logo()), SaveResult::kSaved);
  std::vector<std::string> expected = notOurs;
  for (const char* name : {"logo0001.bmp", "logo0001.bsv", "logo0001.sav", "logo0003.bmp",
                           "logo0003.sav", "logo0011.bmp", "logo0012.bmp"})
    expected.push_back(name);
  std::sort(expected.begin(), expected.end(),
            [](const std::string& a, const std::string& b) { return platform::NameLess(a, b); });
  EXPECT_EQ(FilesInFolder(), expected);
  for (const std::string& name : notOurs)
    EXPECT_EQ(Saved(name), "the user's") << name;
  EXPECT_EQ(Saved("logo0001.bmp"), "a saved logo");
  EXPECT_EQ(Saved("logo0001.bsv"), "its graphic");
  EXPECT_EQ(Saved("logo0012.bmp"), "the user's");
  EXPECT_EQ(staged.app.Read("DATA/crestpad/num.dat"), "0003\r\n");
}

// Whatever step a save was stopped at, the next save leaves no picture or
// graphic copy without its layout.
TEST_F(LogoSavingTest, AfterASaveStoppedAtAnyStepTheNextLeavesNoPictureWithoutItsLayout) {
  LogoToSave logo = Logo();
  logo.graphicSource = std::make_shared<Picture>(Picture{"the graphic's bytes", 16, 16});
  bool sawLeft = false;
  for (int step = 1; step < 50; ++step) {
    SCOPED_TRACE(step);
    for (const std::string& name : FilesInFolder())
      platform::DeleteFileQuietly(Folder() / name);
    platform::WriteWholeFile(saving.Counter(), "0001\r\n");
    const auto run =
        testing_support::RunKilledAtStep(step, [&] { return Save(logo) == SaveResult::kSaved; });
    ASSERT_NE(run, testing_support::StepRun::kFailed);
    sawLeft = sawLeft || (platform::IsFile(Folder() / "logo0002.bmp") &&
                          !platform::IsFile(Folder() / "logo0002.sav"));
    ASSERT_EQ(Save(logo), SaveResult::kSaved);
    for (const std::string& name : FilesInFolder()) {
      const fs::path layout = fs::path(Folder() / name).replace_extension("sav");
      EXPECT_TRUE(platform::IsFile(layout)) << name;
    }
    if (run == testing_support::StepRun::kFinished)
      break;
  }
  EXPECT_TRUE(sawLeft);
}

TEST_F(LogoSavingTest, OverTheLimitsTheFirstMaskThatPassesIsOfferedAndTheAnswerDecides) {
  canvas.canvas = rasterly_test::MonoBmp(NeedsMaskThree());
  const std::string maskThree = MonoCopy(canvas.canvas, 3);
  ASSERT_NE(maskThree, MonoCopy(canvas.canvas, 2));

  // Declined: nothing is saved and the counter stays as it was.
  staged.app.WriteRaw("DATA/crestpad/num.dat", "0006\r\n");
  EXPECT_EQ(Save(Logo(), false), SaveResult::kDeclined);
  EXPECT_EQ(previews, std::vector<std::string>{maskThree});
  EXPECT_TRUE(FilesInFolder().empty());
  EXPECT_EQ(staged.app.Read("DATA/crestpad/num.dat"), "0006\r\n");
  ExpectNoWorkFiles();

  // Accepted: the thinned picture is saved.
  previews.clear();
  EXPECT_EQ(Save(Logo(), true), SaveResult::kSaved);
  EXPECT_EQ(previews, std::vector<std::string>{maskThree});
  EXPECT_EQ(Saved("logo0007.bmp"), maskThree);
  EXPECT_EQ(Saved("logo0007.sav"), FormatLayoutFile(Logo().drawing.layout));
  EXPECT_TRUE(staged.ui.messages().empty());
  ExpectNoWorkFiles();
}

TEST_F(LogoSavingTest, WhenNoMaskPassesTheStrongestIsOfferedAndSaved) {
  // A limit of 0 percent: every dot is too many.
  platform::WriteWholeFile(staged.session->SettingsFile(), "[PerLimit1]\r\nlimit=0\r\n");
  DotPicture black(288, 130);
  black.FillAll();
  canvas.canvas = rasterly_test::MonoBmp(black);
  EXPECT_EQ(Save(Logo()), SaveResult::kSaved);
  const std::string strongest = MonoCopy(canvas.canvas, kStrongestMask);
  EXPECT_EQ(previews, std::vector<std::string>{strongest});
  EXPECT_EQ(Saved("logo0002.bmp"), strongest);
}

TEST_F(LogoSavingTest, ALogoWithoutAGraphicRemovesAGraphicCopyLeftUnderItsNumber) {
  // The picture and graphic copy of a logo whose layout was deleted.
  staged.app.WriteRaw("DATA/crestpad/logo/logo0002.bmp", "old picture");
  staged.app.WriteRaw("DATA/crestpad/logo/logo0002.bsv", "old graphic");
  EXPECT_EQ(Save(Logo()), SaveResult::kSaved);
  EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"logo0002.bmp", "logo0002.sav"}));
  EXPECT_EQ(Saved("logo0002.bmp"), MonoCopy(canvas.canvas));
}

TEST_F(LogoSavingTest, ANewSaveNeverOverwritesASavedLogo) {
  staged.session->SetLogoType(LogoType::kReceipt);
  canvas.canvas = rasterly_test::MonoBmp(DotPicture(288, 180));
  staged.app.WriteRaw("DATA/crestpad/num.dat", "1000\r\n");
  staged.SaveLogo(LogoType::kReceipt, "bill0001", "kept picture");
  staged.SaveLogo(LogoType::kReceipt, "bill0002", "kept too");
  EXPECT_EQ(Save(Logo()), SaveResult::kSaved);
  EXPECT_EQ(Saved("bill0001.bmp"), "kept picture");
  EXPECT_EQ(Saved("bill0002.bmp"), "kept too");
  EXPECT_EQ(Saved("bill0003.sav"), FormatLayoutFile(Logo().drawing.layout));
  EXPECT_EQ(Logo().drawing.layout.texts.size(), 6u);
  EXPECT_EQ(staged.app.Read("DATA/crestpad/num.dat"), "0003\r\n");
}

// The message names the file the save failed on and why.
TEST_F(LogoSavingTest, AFailedSaveSaysSoAndLeavesNoLogoBehind) {
  struct Case {
    const char* what;
    std::function<void(LogoSavingTest&, LogoToSave&)> arrange;
    std::string message;
  };
  const std::string failed = "ロゴの作成に失敗しました。\n";
  const std::string canvasFile = saving.CanvasPicture().string();
  // As the file lies on disk ("DATA/" for the logo maker's "Data/").
  const std::string graphicCopy = platform::ResolveCase(Folder()).string() + "/logo0002.bsv";
  const std::string folderInPlace =
      "\n" + tool::FailureReason(std::make_error_code(std::errc::is_a_directory));
  const Case cases[] = {
      {"the render cannot be written",
       [](LogoSavingTest& t, LogoToSave&) { t.canvas.fails = true; },
       failed + canvasFile + "\n入出力エラーが発生しました"},
      {"the render is no picture",
       [](LogoSavingTest& t, LogoToSave&) { t.canvas.canvas = "not a bitmap"; },
       failed + canvasFile + "\n" + tool::FailureReason(platform::EntryError::kBadContent)},
      {"the graphic copy cannot be written",
       [](LogoSavingTest& t, LogoToSave& logo) {
         t.staged.app.WriteRaw("DATA/crestpad/logo/logo0002.bsv/blocking", "x");
         logo.graphicSource = std::make_shared<Picture>(Picture{"graphic", 8, 8});
       },
       failed + graphicCopy + folderInPlace},
      {"an old graphic copy cannot be removed",
       [](LogoSavingTest& t, LogoToSave&) {
         t.staged.app.WriteRaw("DATA/crestpad/logo/logo0002.bsv/blocking", "x");
       },
       failed + graphicCopy + folderInPlace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogoSavingTest& self = *this;
    LogoToSave logo = Logo();
    c.arrange(self, logo);
    EXPECT_EQ(Save(logo), SaveResult::kFailed);
    ExpectOneMessage(c.message);
    EXPECT_FALSE(platform::IsFile(Folder() / "logo0002.sav"));
    EXPECT_FALSE(platform::IsFile(Folder() / "logo0002.bmp"));
    ExpectNoWorkFiles();
    // Clean up for the next case.
    canvas = FixedCanvas();
    canvas.canvas = rasterly_test::MonoBmp(DotPicture(288, 130));
    fs::remove_all(Folder() / "logo0002.bsv");
    platform::DeleteFileQuietly(staged.session->logoStoreDir() / "num.dat");
    staged.ui.ClearCalls();
  }
}

// Whatever stands under the name of the picture or the graphic copy, or of
// a work picture of the save (the render, its one-bit copy, the thinned
// copy, each written whole), and is no file, a named pipe without a reader
// among them, fails the save at once, which names it, says what it is and
// leaves it as it was.
TEST_F(LogoSavingTest, AnEntryThatIsNoFileUnderALogoOrWorkPictureNameIsToldAndLeft) {
  const fs::path folder = platform::ResolveCase(Folder());
  const struct {
    const char* what;
    fs::path at;
  } names[] = {
      {"logo0002.bmp", folder / "logo0002.bmp"},
      {"logo0002.bsv", folder / "logo0002.bsv"},
      {"the render", platform::ResolveCase(saving.CanvasPicture())},
      {"its one-bit copy", platform::ResolveCase(saving.WorkPicture())},
      {"the thinned copy", platform::ResolveCase(saving.ThinnedPicture())},
  };
  for (const testing_support::EntryInTheWay& kind : testing_support::EntriesInTheWay()) {
    for (const auto& name : names) {
      const std::string what = std::string(kind.name) + " at " + name.what;
      SCOPED_TRACE(what);
      // Over the limits, so that a thinned copy is made too.
      canvas.canvas = rasterly_test::MonoBmp(NeedsMaskThree());
      if (!kind.make(name.at))
        continue;  // a device file, where only root makes one
      {
        const testing_support::ScopedDeadline deadline(what);
        EXPECT_EQ(Save(Logo()), SaveResult::kFailed);
      }
      ExpectOneMessage("ロゴの作成に失敗しました。\n" + name.at.string() + "\n" +
                       tool::FailureReason(kind.error));
      EXPECT_TRUE(testing_support::IsStillInTheWay(name.at, kind));
      EXPECT_FALSE(platform::IsFile(Folder() / "logo0002.sav"));
      fs::remove_all(name.at);
      platform::DeleteFileQuietly(staged.session->logoStoreDir() / "num.dat");
      staged.ui.ClearCalls();
    }
  }
}

// Each store of the logo maker on a full disk (a small file system of its
// own, filled): its own message first, then the file it failed on and that
// the disk is full.
TEST_F(LogoSavingTest, EveryStoreOnAFullDiskNamesTheFileAndSaysTheDiskIsFull) {
  // A saved logo of the session's type with a black band at the top.
  const LogoType type = staged.session->logoType();
  DotPicture band(288, ValuesOf(type).canvasHeight);
  band.FillRows(0, 6);
  const fs::path picture =
      PictureOf(staged.SaveLogo(type, "logo0009", rasterly_test::MonoBmp(band)));
  const fs::path data = platform::ResolveCase(staged.app.path() / "DATA");
  const fs::path card = staged.app.root().MakeFolder("card");
  const testing_support::ScopedEnv drives("QRM910_DRIVES", card.string());
  const tool::testing::StoreOnAFullDisk rows[] = {
      {"the card write of a logo",
       card,
       [&] { staged.sender->SaveToCard(picture); },
       {"ＳＤカードへの書き込みに失敗しました。ＳＤカードを確認してください。",
        "ＳＤカードのデータは元のままです。"},
       card / "TALVO/QRM910/TENMEI"},
      {"the save of a logo", data, [&] { Save(Logo()); }, {"ロゴの作成に失敗しました。"}, data},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    std::string whyNot;
    const auto disk =
        testing_support::SmallFileSystem::MountHolding(row.disk, 16 * 1024 * 1024, whyNot);
    if (!disk)
      GTEST_SKIP() << whyNot;
    fs::create_directories(card / "TALVO/QRM910/TENMEI");
    const std::vector<std::string> saved = FilesInFolder();
    ASSERT_TRUE(disk->FillLeaving(0));
    EXPECT_EQ(tool::testing::FullDiskMismatch(staged.ui, row), "");
    EXPECT_EQ(FilesInFolder(), saved);
  }
}

TEST_F(LogoSavingTest, WhenEveryNumberIsInUseTheSaveIsRefused) {
  for (int n = 1; n <= 1000; ++n)
    platform::WriteWholeFile(SavedLayoutPath(Folder(), "logo", n), "0\r\n0\r\n");
  staged.app.WriteRaw("DATA/crestpad/num.dat", "0010\r\n");
  EXPECT_EQ(Save(Logo()), SaveResult::kFailed);
  ExpectOneMessage(
      "保存できるロゴは1000個までです。\r\n"
      "[編集/削除]で不要なロゴを削除してから保存してください。");
  EXPECT_EQ(FilesInFolder().size(), 1000u);
  EXPECT_EQ(staged.app.Read("DATA/crestpad/num.dat"), "0010\r\n");
  ExpectNoWorkFiles();
}

TEST_F(LogoSavingTest, TheDensityIsMeasuredOnTheRender) {
  EXPECT_EQ(saving.MeasureDensity(Logo().drawing), "0.00%");
  canvas.canvas = rasterly_test::MonoBmp(NeedsMaskThree());
  EXPECT_EQ(saving.MeasureDensity(Logo().drawing), "31.02%");
  canvas.fails = true;
  EXPECT_EQ(saving.MeasureDensity(Logo().drawing), "");
  ExpectNoWorkFiles();
  EXPECT_TRUE(staged.ui.messages().empty());
}

}  // namespace
}  // namespace crestpad
