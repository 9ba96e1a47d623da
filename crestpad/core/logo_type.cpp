/*
 * Holds the fixed values of the two logo types, such as canvas size, text and graphic item
 * indexes, file names and titles, and returns one set for a given type.
 */
#include "crestpad/core/logo_type.h"

namespace crestpad {
namespace {

constexpr LogoTypeValues kStoreNameLogo = {
    .type = LogoType::kStoreName,
    .lastTextItem = 3,
    .graphicItem = 4,
    .canvasWidth = 288,
    .canvasHeight = 130,
    .savedLogoPrefix = "logo",
    .samplePicture = "LogoSample.bmp",
    .logoFileBase = "mlgitbl",
    .cardFolder = "TENMEI",
    .sendTitle = "ロゴデータ送信　店名",
    .editorTitle = "ロゴデータ作成　店名",
};

constexpr LogoTypeValues kReceiptLogo = {
    .type = LogoType::kReceipt,
    .lastTextItem = 5,
    .graphicItem = 6,
    .canvasWidth = 288,
    .canvasHeight = 180,
    .savedLogoPrefix = "bill",
    .samplePicture = "BillSample.bmp",
    .logoFileBase = "billtbl",
    .cardFolder = "RYOUSYU",
    .sendTitle = "ロゴデータ送信　領収証",
    .editorTitle = "ロゴデータ作成　領収証",
};

}  // namespace

const LogoTypeValues& ValuesOf(LogoType type) {
  // Only kReceipt selects the receipt values; every other value, including one outside the enum,
  // gets the store-name values.
  return type == LogoType::kReceipt ? kReceiptLogo : kStoreNameLogo;
}

}  // namespace crestpad
