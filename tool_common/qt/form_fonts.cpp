#include "tool_common/qt/form_fonts.h"

#include <cmath>

namespace tool {

QFont DesignFont(DesignFace face, double points, bool bold) {
  QFont font(face == DesignFace::kGothic ? QStringLiteral("IPAGothic")
                                         : QStringLiteral("IPAPGothic"));
  font.setStyleHint(face == DesignFace::kGothic ? QFont::Monospace : QFont::SansSerif);
  font.setFixedPitch(face == DesignFace::kGothic);
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(bold);
  return font;
}

}  // namespace tool
