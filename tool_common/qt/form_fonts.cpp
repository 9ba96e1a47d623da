/*
 * Maps the designs' two face names to this desktop's families, and builds a font of a design face
 * sized in whole pixels from its points at 96 dots per inch.
 */
#include "tool_common/qt/form_fonts.h"

#include <cmath>

namespace tool {

QString DesignFamily(DesignFace face) {
  return face == DesignFace::kGothic ? QStringLiteral("IPAGothic") : QStringLiteral("IPAPGothic");
}

std::optional<DesignFace> DesignFaceNamed(const QString& fontName) {
  if (fontName == QStringLiteral("ＭＳ ゴシック"))
    return DesignFace::kGothic;
  if (fontName == QStringLiteral("ＭＳ Ｐゴシック"))
    return DesignFace::kProportionalGothic;
  return std::nullopt;
}

QFont DesignFont(DesignFace face, double points, bool bold) {
  QFont font(DesignFamily(face));
  font.setStyleHint(face == DesignFace::kGothic ? QFont::Monospace : QFont::SansSerif);
  font.setFixedPitch(face == DesignFace::kGothic);
  // Rounded to the nearest pixel: 9 points gives 9 × 96 / 72 = 12 pixels.
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(bold);
  return font;
}

}  // namespace tool
