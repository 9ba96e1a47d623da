// The manual that the build typesets beside the menu.
#include <gtest/gtest.h>

#include <numeric>

#include "tool_common/testing/pdf_text.h"

namespace {

TEST(Manual, IsAJapanesePdfOnEachToolAndOnConnectingTheRegister) {
  const auto pages = tool::testing::PdfPages(QRM910_MANUAL);
  ASSERT_TRUE(pages) << "no readable PDF at " << QRM910_MANUAL;
  EXPECT_GT(pages->size(), 1u);
  const std::string text = std::accumulate(pages->begin(), pages->end(), std::string());
  for (const char* expected : {"操作説明書", "設定ツール", "売上集計", "電子ジャーナル", "ロゴ作成",
                               "70-qrm910.rules", "dialout"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

}  // namespace
