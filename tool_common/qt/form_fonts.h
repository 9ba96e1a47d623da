#pragma once
// The fonts the tools' windows were designed with, on this desktop: "ＭＳ
// ゴシック" is IPAGothic, "ＭＳ Ｐゴシック" IPAPGothic. Sizes are points at the
// designs' 96 dots per inch (a 9.75 point font is 13 pixels high), so that the
// texts take the room the designs give them whatever the display reports.

#include <QFont>
#include <QString>
#include <optional>

namespace tool {

enum class DesignFace {
  kGothic,             // "ＭＳ ゴシック": fixed pitch
  kProportionalGothic  // "ＭＳ Ｐゴシック"
};

QFont DesignFont(DesignFace face, double points, bool bold = false);

// The family this desktop draws the design face with.
QString DesignFamily(DesignFace face);
// The design face that a font name of the designs stands for ("ＭＳ ゴシック",
// "ＭＳ Ｐゴシック"); nullopt for any other name.
std::optional<DesignFace> DesignFaceNamed(const QString& fontName);

}  // namespace tool
