// A program that uses libdaysheet.so as an outside caller does: its own
// QApplication, the default printer, then the daily report of one reading.
//
//   daysheet_outside_caller <reading folder> <result file>
//
// The result file gets one line: the process's system locale as Qt sees it
// and the result of the first PrintNippo ("ja_JP 0").

#include <QApplication>
#include <QLocale>
#include <fstream>

#include "daysheet/daysheet.h"

int main(int argc, char** argv) {
  if (argc != 3)
    return 2;
  QApplication application(argc, argv);
  DaysheetDevMode* devMode = nullptr;
  char name[DAYSHEET_DEVICE_NAME_SIZE] = {};
  DaysheetDC* printerDc = GetDefPrinterDC(&devMode, name);
  if (!printerDc)
    return 3;
  const int32_t result = PrintNippo(printerDc, argv[1]);
  DeletePrinterDC(printerDc);
  FreeDevMode(devMode);
  std::ofstream(argv[2]) << QLocale::system().name().toStdString() << " " << result << "\n";
  return 0;
}
