// The sample pictures the installation ships: the logo's size, only white and
// the pink guide colour, and never taken for a logo to send.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "crestpad/core/testing/staged_crestpad.h"
#include "platform/files.h"
#include "tool_common/fixed_text.h"

namespace crestpad {
namespace {

uint32_t Read32(const std::string& bytes, std::size_t at) {
  uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
  return value;
}

TEST(SamplePictures, AreTheLogosSizeInWhiteAndThePinkGuideColour) {
  testing::StagedCrestpad staged;
  for (const LogoType type : {LogoType::kStoreName, LogoType::kReceipt}) {
    staged.session->SetLogoType(type);
    SCOPED_TRACE(std::string(staged.session->logo().samplePicture));
    const auto bytes = platform::ReadWholeFile(staged.session->SamplePicture());
    ASSERT_TRUE(bytes);
    ASSERT_GT(bytes->size(), 62u);
    EXPECT_EQ(bytes->substr(0, 2), "BM");
    EXPECT_EQ(Read32(*bytes, 18), 288u);
    EXPECT_EQ(Read32(*bytes, 22), static_cast<uint32_t>(staged.session->logo().canvasHeight));
    EXPECT_EQ(static_cast<uint8_t>((*bytes)[28]), 8) << "bits per pixel";
    EXPECT_EQ(Read32(*bytes, 46), 2u) << "colours used";
    // Blue, green, red, 0: white, then the pink the logo's render takes for white.
    EXPECT_EQ(bytes->substr(54, 8), std::string("\xFF\xFF\xFF\x00\xC6\xC6\xFF\x00", 8));
    const uint32_t pixels = Read32(*bytes, 10);
    ASSERT_EQ(bytes->size(), pixels + 288u * staged.session->logo().canvasHeight);
    const std::set<char> used(bytes->begin() + pixels, bytes->end());
    EXPECT_EQ(used, (std::set<char>{0, 1}));

    // Picked by mistake for sending, it is refused.
    EXPECT_FALSE(staged.sender->SendToRegister(staged.session->SamplePicture()));
    ASSERT_EQ(staged.ui.messages().size(), 1u);
    EXPECT_EQ(staged.ui.messages()[0].text,
              tool::FixedText("画像データがモノクロではありません。"));
    staged.ui.ClearCalls();
  }
}

}  // namespace
}  // namespace crestpad
