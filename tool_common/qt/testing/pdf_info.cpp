/*
 * Runs pdfinfo on the PDF and reads two lines of its output: the page count after "Pages:" and the
 * width and height in points after the "Page size:" line. A failed start, a crash, a nonzero exit
 * or either line missing gives nullopt.
 */
#include "tool_common/qt/testing/pdf_info.h"

#include <QProcess>
#include <QRegularExpression>

namespace tool::testing {

std::optional<PdfInfo> ReadPdfInfo(const std::filesystem::path& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
  // waitForFinished waits Qt's default 30 seconds and also returns false for a program that never
  // started, so a missing pdfinfo ends here too.
  if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return std::nullopt;
  }
  const QString output = QString::fromUtf8(process.readAllStandardOutput());
  // MultilineOption lets ^ match at each line start, so the key must begin a line, and match takes
  // the first such line.
  const auto pages =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
          .match(output);
  const auto size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                       QRegularExpression::MultilineOption)
                        .match(output);
  if (!pages.hasMatch() || !size.hasMatch())
    return std::nullopt;
  // The captures hold only digits and dots, e.g. "595.28 x 841.89 pts" gives 595.28 and 841.89.
  return PdfInfo{pages.captured(1).toInt(), size.captured(1).toDouble(),
                 size.captured(2).toDouble()};
}

}  // namespace tool::testing
