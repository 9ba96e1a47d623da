#pragma once
// Qt values in a test's failure as their readable form, not as bytes.

#include <QColor>
#include <ostream>

inline void PrintTo(const QColor& colour, std::ostream* out) {
  *out << colour.name(QColor::HexArgb).toStdString();
}
