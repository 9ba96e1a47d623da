// Build step: the manual QR_M910Manual.pdf, typeset from the suite's help page
// (UTF-8 HTML) on A4 pages in the installation's Japanese fonts.
//
//   make_manual <help page> <PDF file>

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <iostream>

#include "tool_common/qt/form_fonts.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_manual <help page> <PDF file>\n";
    return 2;
  }
  QGuiApplication application(argc, argv);
  QFile page(QString::fromLocal8Bit(argv[1]));
  if (!page.open(QIODevice::ReadOnly)) {
    std::cerr << "make_manual: cannot read " << argv[1] << "\n";
    return 1;
  }
  const QString html = QString::fromUtf8(page.readAll());

  QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter));
  writer.setResolution(300);
  writer.setTitle(QStringLiteral("QR-M910 PCツール 操作説明書"));
  writer.setCreator(QStringLiteral("QR-M910 PC suite"));

  QTextDocument document;
  // Points, not pixels: the document is laid out at the writer's resolution.
  QFont font = tool::DesignFont(tool::DesignFace::kProportionalGothic, 10.5);
  font.setPointSizeF(10.5);
  document.setDefaultFont(font);
  document.setHtml(html);
  document.print(&writer);
  if (!QFile::exists(QString::fromLocal8Bit(argv[2])) || document.isEmpty()) {
    std::cerr << "make_manual: the manual was not written\n";
    return 1;
  }
  return 0;
}
