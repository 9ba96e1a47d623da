#pragma once
// A text box's check that every character typed or pasted is one code page
// 932 can carry: any other is refused where it is typed, with a beep.

#include <QValidator>

namespace tool {

class Cp932Validator : public QValidator {
 public:
  explicit Cp932Validator(QObject* parent = nullptr) : QValidator(parent) {}
  State validate(QString& input, int& position) const override;
};

}  // namespace tool
