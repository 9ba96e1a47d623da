/*
 * Refuses, with a beep, any edit whose whole text holds a character code page 932 cannot encode.
 */
#include "tool_common/qt/cp932_validator.h"

#include <QApplication>

#include "tool_common/qt/cp932_qstring.h"

namespace tool {

QValidator::State Cp932Validator::validate(QString& input, int&) const {
  if (ToCp932(input))
    return Acceptable;
  QApplication::beep();
  return Invalid;
}

}  // namespace tool
