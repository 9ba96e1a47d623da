#include "data/model/logo_files.h"

namespace register_model {
namespace {

// A record is one raster row; its dots are no field the suite reads.
constexpr FileLayout kLogoFiles[] = {
    {"mlgitbl",
     0xC1,
     FileKind::kRecords,
     FileUse::kLogo,
     130,
     {kLogoRowBytes},
     {},
     {},
     "store-name logo: 130 rows of 288 dots"},
    {"billtbl",
     0xC2,
     FileKind::kRecords,
     FileUse::kLogo,
     180,
     {kLogoRowBytes},
     {},
     {},
     "receipt logo: 180 rows of 288 dots"},
};

}  // namespace

std::span<const FileLayout> LogoFiles() {
  return kLogoFiles;
}

const FileLayout* LogoFile(int logoType) {
  if (logoType < 1 || logoType > static_cast<int>(std::size(kLogoFiles)))
    return nullptr;
  return &kLogoFiles[logoType - 1];
}

}  // namespace register_model
