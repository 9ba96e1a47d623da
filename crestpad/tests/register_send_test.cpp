// Sending a logo through the real communicator and the communication library
// to a fake register on the USB node: the register checks the logo's header
// and raster as it receives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "crestpad/core/saved_logos.h"
#include "crestpad/core/testing/staged_crestpad.h"
#include "data/model/layout_headers.h"
#include "data/model/logo_files.h"
#include "data/testing/register_data.h"
#include "data/testing/register_on_usb.h"
#include "platform/testing/scoped_env.h"
#include "tool_common/fixed_text.h"

namespace {

namespace fs = std::filesystem;
using crestpad::LogoType;
using testing_support::ScopedEnv;

class RegisterSend : public ::testing::Test {
 protected:
  // The register takes one data set, which must be the logo of the type.
  void ServeLogo(LogoType type, const rasterly_test::DotPicture& picture) {
    const std::string header =
        register_model::RegisterHeaderHex(*register_model::LogoFile(static_cast<int>(type)));
    register_.Serve("open\nexpect 00 '/10-00/'\nanswer 01\nexpect-set " + header + " " +
                    crestpad::testing::RasterText(picture) + "\nexpect 81\n");
  }

  ScopedEnv platform_{"QT_QPA_PLATFORM", "offscreen"};
  crestpad::testing::StagedCrestpad staged_;
  register_data::RegisterOnUsb register_{staged_.path()};
};

TEST_F(RegisterSend, TheRegisterReceivesTheSavedLogosHeaderAndRaster) {
  for (const LogoType type : {LogoType::kStoreName, LogoType::kReceipt}) {
    SCOPED_TRACE(static_cast<int>(type));
    staged_.session->SetLogoType(type);
    rasterly_test::DotPicture picture(288, crestpad::ValuesOf(type).canvasHeight);
    for (int y = 0; y < picture.height(); ++y)
      picture.Set((y * 7) % 288, y);  // a dot in every row, wandering across
    const fs::path layout = staged_.SaveLogo(type, "logo0002", rasterly_test::MonoBmp(picture));
    ServeLogo(type, picture);
    staged_.ui.ClearCalls();

    EXPECT_TRUE(staged_.sender->SendToRegister(crestpad::PictureOf(layout)));
    EXPECT_EQ(register_->Finish(), "");
    ASSERT_EQ(register_->files().size(), 1u);
    ASSERT_EQ(staged_.ui.messages().size(), 1u);
    EXPECT_EQ(staged_.ui.messages()[0].text, tool::FixedText("正しく送信できました。"));
    EXPECT_FALSE(staged_.InTemp(std::string(crestpad::ValuesOf(type).logoFileBase) + ".dat"));
    EXPECT_FALSE(staged_.InTemp(std::string(crestpad::ValuesOf(type).logoFileBase) + ".FDS"));
  }
}

}  // namespace
