// The exports' state rules: initialisation, layers, the open link, the cancel
// request, and the library's own test hook for its fixed times.

#include <gtest/gtest.h>

#include "portwire/api/timing.h"
#include "portwire/tests/link_test_support.h"

namespace portwire_testing {
namespace {

TEST(ApiState, UninitialisedCallsFailButCloseAndEndAreHarmless) {
  // Starts from an uninitialised library whatever earlier tests left, and the second Pw_End below
  // shows a repeat does no harm.
  Pw_End();
  EXPECT_EQ(Pw_Cancel(1), PW_ERR_STATE);
  const PwOpenNwkParams nwk{"127.0.0.1", "192.168.0.10", 1};
  EXPECT_EQ(Pw_Open_NWK(&nwk), PW_ERR_STATE);
  const PwOpenUsbParams usb{"x"};
  EXPECT_EQ(Pw_Open_USB(&usb), PW_ERR_STATE);
  PwTransferControl control{};
  // A transfer reports no link rather than a state error.
  EXPECT_EQ(Pw_WriteRead(&control, nullptr, nullptr), PW_ERR_NO_LINK);
  EXPECT_EQ(Pw_SignalWrite(3), PW_ERR_STATE);
  EXPECT_EQ(Pw_Close(), PW_OK);
  Pw_End();
}

TEST(ApiState, CancelAcceptsOnlyItsFourRequests) {
  LinkSession session(Transport::kTcp);
  for (const int32_t request : {0, 1, 2, 3})
    EXPECT_EQ(Pw_Cancel(request), PW_OK) << request;
  for (const int32_t request : {7, -1, 4096})
    EXPECT_EQ(Pw_Cancel(request), PW_ERR_STATE) << request;
}

TEST(ApiState, TransfersNeedAnOpenLink) {
  LinkSession session(Transport::kUsb);
  PwTransferControl control{};
  // Before any open, each transfer export reports no link, and closing with nothing open succeeds.
  EXPECT_EQ(Pw_WriteRead(&control, nullptr, nullptr), PW_ERR_NO_LINK);
  const PwSendFileParams file{"x", 0};
  EXPECT_EQ(Pw_Write(&file), PW_ERR_NO_LINK);
  EXPECT_EQ(Pw_EchoBack(&control, &file, nullptr), PW_ERR_NO_LINK);
  EXPECT_EQ(Pw_Close(), PW_OK);

  session.Serve("");
  ASSERT_EQ(session.Open(), PW_OK);
  // While a link is open, a second open of the same transport reports already-open, and the other
  // transports' opens are state errors.
  EXPECT_EQ(session.Open(), PW_ERR_ALREADY_OPEN);
  EXPECT_EQ(Pw_EchoBack(&control, &file, nullptr), PW_OK) << "no echo on a USB link";
  const PwOpenNwkParams nwk{"127.0.0.1", "192.168.0.10", 1};
  EXPECT_EQ(Pw_Open_NWK(&nwk), PW_ERR_STATE);
  const PwOpenRsParams rs{"000001", 1, 4, 1};
  EXPECT_EQ(Pw_Open_RS(&rs), PW_ERR_STATE);
  EXPECT_EQ(session.Finish(), "");
  EXPECT_EQ(Pw_WriteRead(&control, nullptr, nullptr), PW_ERR_NO_LINK) << "after the close";
  EXPECT_EQ(Pw_Open_NWK(&nwk), PW_ERR_NO_LINK) << "the close ended the USB layer";
}

TEST(ApiState, AFailedUsbOpenLeavesItsLayerStartedUntilTheNextInitialize) {
  LinkSession session(Transport::kUsb);
  const PwOpenUsbParams missing{"no-such-device"};
  // The failed open still bars the other transports, as the state errors below show, until Pw_End
  // and Pw_Initialize start again.
  EXPECT_EQ(Pw_Open_USB(&missing), PW_ERR_USB_OPEN);
  const PwOpenRsParams rs{"000001", 1, 4, 1};
  EXPECT_EQ(Pw_Open_RS(&rs), PW_ERR_STATE);
  const PwOpenNwkParams nwk{"127.0.0.1", "192.168.0.10", 1};
  EXPECT_EQ(Pw_Open_NWK(&nwk), PW_ERR_STATE);
  Pw_End();
  Pw_Initialize();
  EXPECT_EQ(Pw_Open_NWK(&nwk), PW_ERR_NO_LINK) << "a fresh start may try another link";
}

TEST(ApiState, InitializingAgainEndsTheOpenLink) {
  LinkSession session(Transport::kUsb);
  session.Serve("");
  ASSERT_EQ(session.Open(), PW_OK);
  // Initialising again with a link open closes it, so transfers then find no link.
  Pw_Initialize();
  PwTransferControl control{};
  EXPECT_EQ(Pw_WriteRead(&control, nullptr, nullptr), PW_ERR_NO_LINK);
  EXPECT_EQ(session.fake().Finish(), "") << "the device was closed";
}

TEST(ApiState, VersionTextIsCopiedIntoTheCallersBuffer) {
  char buffer[32] = "unchanged";
  char* text = buffer;
  // Returns 0 and copies the text into the buffer the argument points to; a null buffer or a null
  // argument also return 0.
  EXPECT_EQ(Pw_Version(&text), 0);
  EXPECT_STREQ(buffer, "Ver 1.1");
  char* none = nullptr;
  EXPECT_EQ(Pw_Version(&none), 0);
  EXPECT_EQ(Pw_Version(nullptr), 0);
}

TEST(ApiState, TheTimeScaleShortensOnlyTheLibrarysOwnTimes) {
  struct Case {
    const char* setting;
    int fixedMs;
    long long expectedMs;
  };
  // A factor of 0.01 turns 45000 ms into 450 and 10 ms into 1, so a product under a millisecond
  // still gives 1. A factor of 2 lengthens 200 ms to 400. An empty, non-numeric, negative or zero
  // setting leaves the time as it is.
  const Case cases[] = {{"0.01", 45000, 450}, {"0.01", 10, 1},  {"2", 200, 400}, {"", 45000, 45000},
                        {"abc", 100, 100},    {"-1", 100, 100}, {"0", 100, 100}};
  for (const auto& c : cases) {
    testing_support::ScopedEnv scale("QRM910_PW_TIMEOUT_SCALE", c.setting);
    EXPECT_EQ(portwire::Timing::FromEnvironment().Fixed(c.fixedMs).count(), c.expectedMs)
        << c.setting;
  }
}

}  // namespace
}  // namespace portwire_testing
