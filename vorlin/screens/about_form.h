#pragma once
// AboutForm, the about box of the Help menus: three lines of the catalogue
// ("About Dialog" mes1 to mes3; empty where not configured) and OK.

#include <QDialog>
#include <array>
#include <string>

#include "tool_common/text_catalogue.h"

class QLabel;
class QPushButton;

namespace vorlin {

// The about box's logic: its three lines.
class AboutFormLogic {
 public:
  explicit AboutFormLogic(const tool::TextCatalogue& catalogue);
  const std::array<std::string, 3>& lines() const { return lines_; }

 private:
  std::array<std::string, 3> lines_;
};

class AboutForm : public QDialog {
 public:
  AboutForm(const tool::TextCatalogue& catalogue, QWidget* parent = nullptr);

  QLabel* label1() const { return label1_; }
  QLabel* label3() const { return label3_; }
  QLabel* label2() const { return label2_; }
  QPushButton* command1() const { return command1_; }

 private:
  QLabel* label1_;
  QLabel* label3_;
  QLabel* label2_;
  QPushButton* command1_;
};

}  // namespace vorlin
