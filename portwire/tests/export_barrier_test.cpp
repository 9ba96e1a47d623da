// No exception crosses libportwire.so: every export, its inner layer made to
// throw, returns its failure code (the library's test build).

#include <gtest/gtest.h>

#include "platform/testing/export_barrier.h"
#include "portwire/portwire.h"

namespace {

using testing_support::ExportCall;

TEST(PortwireExports, NoExceptionCrossesTheBoundary) {
  PwOpenRsParams rs{"000001", 1, 9, 1};  // baud index 9: refused without a port
  PwOpenNwkParams nwk{"127.0.0.1", "127.0.0.1", 0};
  PwOpenUsbParams usb{"no-such-device"};
  PwTransferControl control{};
  PwSendFileParams file{"/nonexistent", 0};
  PwDataFileParams data{};
  char version[16] = "";
  char* versionText = version;
  // Each entry names an export, calls it, and gives the code it must return when its inner layer
  // throws. Pw_End returns nothing, so its entry has no code.
  const std::vector<ExportCall> calls = {
      {"Pw_Initialize", [] { return Pw_Initialize(); }, 0},
      {"Pw_Open_RS", [&] { return Pw_Open_RS(&rs); }, PW_ERR_NO_LINK},
      {"Pw_Open_NWK", [&] { return Pw_Open_NWK(&nwk); }, PW_ERR_NO_LINK},
      {"Pw_Open_USB", [&] { return Pw_Open_USB(&usb); }, PW_ERR_USB_OPEN},
      {"Pw_WriteRead", [&] { return Pw_WriteRead(&control, nullptr, nullptr); }, PW_ERR_STATE},
      {"Pw_Write", [&] { return Pw_Write(&file); }, PW_ERR_STATE},
      {"Pw_Read", [&] { return Pw_Read(&data); }, PW_ERR_STATE},
      {"Pw_EchoBack", [&] { return Pw_EchoBack(&control, &file, &data); }, PW_ERR_STATE},
      {"Pw_SignalWrite", [] { return Pw_SignalWrite(3); }, PW_ERR_STATE},
      {"Pw_Close", [] { return Pw_Close(); }, PW_OK},
      {"Pw_End",
       [] {
         Pw_End();
         return 0;
       },
       std::nullopt},
      {"Pw_Cancel", [] { return Pw_Cancel(0); }, PW_ERR_STATE},
      {"Pw_Version",
       [&] {
         // On the throw, the version text must stay empty as well as the result being the state
         // error.
         const int32_t result = Pw_Version(&versionText);
         EXPECT_STREQ(version, "");
         return result;
       },
       PW_ERR_STATE},
  };
  // Pw_Initialize returns non-zero on success; 0 is the code the table expects when it throws.
  ASSERT_NE(Pw_Initialize(), 0);
  testing_support::ExpectEveryExportCatches(calls, QRM910_VERSION_SCRIPT);
  // A normal call after the barrier run still succeeds, so the thrown exceptions left the library
  // usable.
  EXPECT_EQ(Pw_Cancel(0), PW_OK);  // the library still works
  Pw_End();
}

}  // namespace
