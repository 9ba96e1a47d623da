// The start-up benchmark's baseline: a bare Qt Widgets program that shows one
// label and reports its first window as the suite's programs do.
#include <QApplication>
#include <QLabel>

#include "tool_common/qt/first_window_report.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  tool::ReportFirstWindowWhenAsked();
  QLabel label(QStringLiteral("QR-M910"));
  label.show();
  return QApplication::exec();
}
