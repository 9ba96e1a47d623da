#include "tool_common/launch.h"

#include <gtest/gtest.h>

#include "platform/testing/scoped_env.h"
#include "tool_common/fixed_text.h"
#include "tool_common/launch_token.h"
#include "tool_common/testing/scripted_ui.h"
#include "tool_common/window_geometry.h"

namespace tool {
namespace {

using testing::ScriptedUi;

// The token must stay 13 characters long, made only of A to Z and 0 to 9.
TEST(LaunchToken, IsThirteenUpperCaseLettersAndDigits) {
  ASSERT_EQ(kLaunchToken.size(), 13u);
  for (const char c : kLaunchToken)
    EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
}

TEST(IsLaunchedByMenu, AcceptsTheTokenAloneAndExactly) {
  const std::string token(kLaunchToken);
  std::string lower = token;
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Only a single argument equal to the token is accepted. A lower-case copy, added spaces, any
  // second argument (even an empty one) and a 12-character prefix are all refused.
  EXPECT_TRUE(IsLaunchedByMenu(std::vector<std::string>{token}));
  const std::vector<std::vector<std::string>> refused = {
      {},          {lower},      {token + " "}, {" " + token},
      {token, ""}, {token, "x"}, {"", token},   {token.substr(0, 12)},
  };
  for (const auto& arguments : refused)
    EXPECT_FALSE(IsLaunchedByMenu(arguments));
  // ArgumentsOf drops argv[0], the program's own path, and keeps the rest.
  const char* argv[] = {"/opt/qr/vorlin", kLaunchToken.data()};
  EXPECT_EQ(ArgumentsOf(2, argv), std::vector<std::string>{token});
}

TEST(BeginToolStart, RefusesWithTheToolsTitle) {
  ScriptedUi ui;
  // The refusal uses the profile's own title, with only an OK button and no icon.
  EXPECT_FALSE(BeginToolStart(std::vector<std::string>{"other"}, kRollkeepProfile, ui, "/opt/qr/"));
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0],
            (MessageBox{FixedText("menu.exeから起動してください。"), FixedText("ロールキープ"),
                        MessageButtons::kOk, MessageIcon::kNone}));
}

TEST(BeginToolStart, RefusesAProgramFolderTheCommandLinesCannotCarry) {
  const std::vector<std::string> arguments{std::string(kLaunchToken)};
  // The three folders hold a comma, a non-ASCII letter in UTF-8, and 70 characters in all. Each is
  // refused for both profiles.
  const std::string tooLong = "/opt/" + std::string(65, 'q');
  for (const ToolProfile* profile : {&kVorlinProfile, &kTallyviewProfile})
    for (const std::string folder : {"/opt/qr,1/", "/home/zo\xC3\xAB/qrm910/", tooLong.c_str()}) {
      SCOPED_TRACE(folder);
      ScriptedUi ui;
      EXPECT_FALSE(BeginToolStart(arguments, *profile, ui, folder));
      ASSERT_EQ(ui.messages().size(), 1u);
      EXPECT_EQ(ui.messages()[0].icon, MessageIcon::kError);
      EXPECT_EQ(ui.messages()[0].title, FixedText(profile->fixedTitle));
      // The expected text comes from ProgramFolderProblem on the same InitPaths, so the test
      // follows that function's wording.
      EXPECT_EQ(ui.messages()[0].text, ProgramFolderProblem(InitPaths(*profile, folder), *profile));
    }

  ScriptedUi quiet;
  // A folder that passes yields dataDir as the folder followed by DATA/.
  const auto paths = BeginToolStart(arguments, kVorlinProfile, quiet, "/opt/qr/");
  ASSERT_TRUE(paths);
  EXPECT_EQ(paths->dataDir, "/opt/qr/DATA/");
  EXPECT_TRUE(quiet.calls().empty());
}

// Without a usable key the store cannot be decoded: the tool names the
// setting and the file it is read from, whatever tool it is.
TEST(BeginToolStart, RefusesWithoutTheScramblersKeyAndSaysWhereItIsLookedFor) {
  const std::vector<std::string> arguments{std::string(kLaunchToken)};
  // Both values are refused, and the message names the variable, the section, the key and the
  // settings file.
  for (const char* key : {"", "eight888"}) {
    testing_support::ScopedEnv unusable("QRM910_SCRAMBLE_KEY", key);
    for (const ToolProfile* profile : {&kVorlinProfile, &kCrestpadProfile}) {
      ScriptedUi ui;
      EXPECT_FALSE(BeginToolStart(arguments, *profile, ui, "/opt/qr/"));
      ASSERT_EQ(ui.messages().size(), 1u) << key;
      const MessageBox box = ui.messages()[0];
      EXPECT_EQ(box.icon, MessageIcon::kError);
      EXPECT_EQ(box.title, FixedText(profile->fixedTitle));
      for (const std::string& named :
           {std::string("QRM910_SCRAMBLE_KEY"), std::string("[Scrambler]"), std::string("KeyText"),
            std::string(FIELDKIT_SETTINGS_FILE)}) {
        EXPECT_NE(box.text.find(named), std::string::npos) << named << " in " << box.text;
      }
      // The message must not point at the INI-data folder.
      EXPECT_EQ(box.text.find("INI-data"), std::string::npos);
    }
  }
  testing_support::ScopedEnv usable("QRM910_SCRAMBLE_KEY", "t3stKey");
  ScriptedUi ui;
  EXPECT_TRUE(BeginToolStart(arguments, kVorlinProfile, ui, "/opt/qr/"));
  EXPECT_TRUE(ui.calls().empty());
}

// A main window opens whole and centred on the free area of its screen
// where it fits; a larger one is cut to the area, its title bar on it. Where
// only the frame's side or bottom edge would stand over, nothing is cut.
TEST(OpeningPlace, CentresWhatFitsAndCutsWhatDoesNot) {
  struct Case {
    ScreenRect area;
    int32_t width, height;
    FrameMargins frame;
    ScreenRect expected;
  };
  // The titled frame adds 1 at the sides and bottom and a 20-pixel title bar on top. In the first
  // case the outer frame is 802 by 627. It is centred at (1024-802)/2 = 111 and (768-627)/2 = 70,
  // the half dropped. The client area lands one frame edge in, at 112 and 90.
  const FrameMargins titled{1, 20, 1, 1};
  const Case cases[] = {
      {{0, 0, 1024, 768}, 800, 606, titled, {112, 90, 800, 606}},
      {{0, 24, 1024, 744}, 800, 606, titled, {112, 102, 800, 606}},      // below a panel
      {{1024, 0, 1280, 1024}, 800, 606, titled, {1264, 218, 800, 606}},  // the second screen
      {{0, 0, 683, 512}, 800, 606, titled, {0, 20, 683, 492}},           // 1024 x 768 at 1.5
      {{0, 0, 683, 512}, 600, 400, titled, {41, 65, 600, 400}},
      {{0, 0, 683, 512}, 600, 606, titled, {41, 20, 600, 492}},
      {{0, 0, 800, 800}, 800, 600, {2, 2, 2, 2}, {0, 100, 800, 600}},  // the borders stand over
      {{0, 0, 1024, 768}, 1024, 768, {}, {0, 0, 1024, 768}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpeningPlace(c.area, c.width, c.height, c.frame), c.expected)
        << c.area.width << "x" << c.area.height << " " << c.width << "x" << c.height;
  }
}

TEST(CenteredPosition, CentresInThirtyTwoBitsAndKeepsTallWindowsOnScreen) {
  struct Case {
    int32_t screenW, screenH, windowW, windowH;
    WindowPosition expected;
  };
  // In the fourth case the 600-pixel window is taller than the 533-pixel screen. It is placed 150
  // twips, which is 10 pixels, from the top. In the last case the window is wider than the screen,
  // so x is 0 and only y is centred: (480-400)/2 = 40.
  const Case cases[] = {
      {1024, 768, 800, 600, {112, 84}},
      {3840, 2160, 800, 600, {1520, 780}},  // wider than 2184 pixels
      {5120, 2880, 4000, 2600, {560, 140}},
      {800, 533, 600, 600, {100, 10}},  // taller than the screen: 150 twips from the top
      {640, 480, 800, 400, {0, 40}},    // wider than the screen: its title bar starts on it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CenteredPosition(c.screenW, c.screenH, c.windowW, c.windowH), c.expected)
        << c.screenW << "x" << c.screenH;
  }
  // 15 twips per pixel make the client area 800 by 600 pixels.
  EXPECT_EQ(TwipsPerPixel(), 15);
  EXPECT_EQ(kClientWidthTwips / kTwipsPerPixel, 800);
  EXPECT_EQ(kClientHeightTwips / kTwipsPerPixel, 600);
}

// ShowMessage with only OK answers kOk unscripted. Ask with no queued answer, or with one the
// buttons do not offer, throws. The refused kOk is used up, because the next Ask gets kNo. A
// queued close reads as kCancel where Cancel is offered and as kNo otherwise.
TEST(ScriptedUi, AnswersFromItsScriptAndRefusesToGuess) {
  ScriptedUi ui;
  EXPECT_EQ(ui.ShowMessage({"t", "T", MessageButtons::kOk, MessageIcon::kError}), Answer::kOk);
  EXPECT_THROW(ui.Ask("q", "Q", MessageButtons::kYesNo), std::logic_error);
  ui.QueueAnswer(Answer::kOk);
  EXPECT_THROW(ui.Ask("q", "Q", MessageButtons::kYesNo), std::logic_error);
  ui.QueueAnswer(Answer::kNo);
  ui.QueueClose();
  ui.QueueClose();
  EXPECT_EQ(ui.Ask("q", "Q", MessageButtons::kYesNoCancel), Answer::kNo);
  EXPECT_EQ(ui.Ask("q", "Q", MessageButtons::kYesNoCancel), Answer::kCancel);
  EXPECT_EQ(ui.Ask("q", "Q", MessageButtons::kYesNo), Answer::kNo);
  EXPECT_TRUE(ui.scriptUsedUp());
  EXPECT_EQ(ui.messages().back().icon, MessageIcon::kQuestion);
  {
    // BusyPointer marks the UI busy only while it is in scope.
    BusyPointer hourglass(ui);
    EXPECT_TRUE(ui.busy());
  }
  EXPECT_FALSE(ui.busy());
  ui.Beep();
  EXPECT_EQ(ui.beeps(), 1);
}

}  // namespace
}  // namespace tool
