// Build step: the manual QR_M910Manual.pdf, typeset from the suite's help page
// (UTF-8 HTML, the pictures of the windows in help/ beside it) on A4 pages in
// the installation's Japanese fonts: the page's list of contents becomes a
// table of contents with page numbers, every chapter starts a page, each
// picture is scaled to the page, and each page carries its number.
//
//   make_manual <help page> <PDF file>
//
// The same help page and pictures give the same PDF file, byte for byte.

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "tool_common/qt/form_fonts.h"

namespace {

const QString kTitle = QStringLiteral("QR-M910 PCツール 操作説明書");
constexpr double kBodyPoints = 10.5;
// A picture's width in the PDF: its pixels at this share, at most the width.
constexpr double kPictureShare = 0.75;
constexpr int kMaxPictureWidth = 640;  // CSS pixels: 170 mm
constexpr int kFooterPoints = 9;

struct Heading {
  int level = 2;
  QString id;
  QString text;
  int page = 0;
};

QString PlainText(QString html) {
  html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  return html.simplified();
}

// The h2 and h3 headings that carry an id, in the page's order.
std::vector<Heading> HeadingsOf(const QString& html) {
  std::vector<Heading> headings;
  static const QRegularExpression heading(
      QStringLiteral("<h([23]) id=\"([^\"]+)\"[^>]*>(.*?)</h\\1>"),
      QRegularExpression::DotMatchesEverythingOption);
  for (auto it = heading.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    headings.push_back(
        {match.captured(1).toInt(), match.captured(2), PlainText(match.captured(3))});
  }
  return headings;
}

// The table of contents with the pages found so far, in place of the page's
// own list of contents (<nav>...</nav>).
QString WithContentsTable(const QString& html, const std::vector<Heading>& headings) {
  QString table = QStringLiteral("<table class=\"toc\" width=\"100%\" cellspacing=\"0\">");
  for (const Heading& heading : headings) {
    const QString page = heading.page > 0 ? QString::number(heading.page) : QStringLiteral("0");
    if (heading.level == 2) {
      table +=
          QStringLiteral(
              "<tr><td class=\"toc2\">%1</td><td class=\"tocpage2\" align=\"right\">%2</td></tr>")
              .arg(heading.text.toHtmlEscaped(), page);
    } else {
      table += QStringLiteral(
                   "<tr><td class=\"toc3\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;%1</td><td "
                   "class=\"tocpage3\" align=\"right\">%2</td></tr>")
                   .arg(heading.text.toHtmlEscaped(), page);
    }
  }
  table += QStringLiteral("</table>");
  QString result = html;
  static const QRegularExpression nav(QStringLiteral("<nav[^>]*>.*?</nav>"),
                                      QRegularExpression::DotMatchesEverythingOption);
  result.replace(nav, table);
  return result;
}

// Every picture sized for the page: its pixels at kPictureShare, at most
// kMaxPictureWidth (the browser shows it at its own size).
QString WithPictureWidths(const QString& html, const QString& folder) {
  QString result;
  static const QRegularExpression image(QStringLiteral("<img ([^>]*)src=\"([^\"]+)\"([^>]*)>"));
  qsizetype last = 0;
  for (auto it = image.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    result += html.mid(last, match.capturedStart() - last);
    last = match.capturedEnd();
    const QSize size = QImageReader(folder + QLatin1Char('/') + match.captured(2)).size();
    if (!size.isValid()) {
      std::cerr << "make_manual: cannot read the picture " << match.captured(2).toStdString()
                << "\n";
      std::exit(1);
    }
    const int width =
        std::min(kMaxPictureWidth, static_cast<int>(std::lround(size.width() * kPictureShare)));
    result +=
        QStringLiteral("<img %1src=\"%2\" width=\"%3\"%4>")
            .arg(match.captured(1), match.captured(2), QString::number(width), match.captured(3));
  }
  result += html.mid(last);
  return result;
}

class Manual {
 public:
  Manual(QPdfWriter& writer, const QString& folder) : writer_(writer) {
    const QRect paint = writer.pageLayout().paintRectPixels(writer.resolution());
    footerHeight_ = writer.resolution() * kFooterPoints * 2 / 72;
    body_ = QSizeF(paint.width(), paint.height() - footerHeight_);
    document_.documentLayout()->setPaintDevice(&writer_);
    QFont font = tool::DesignFont(tool::DesignFace::kProportionalGothic, kBodyPoints);
    font.setPointSizeF(kBodyPoints);  // points, not the designs' pixels
    document_.setDefaultFont(font);
    document_.setBaseUrl(QUrl::fromLocalFile(folder + QLatin1Char('/')));
  }

  // Lays the page out; the page of each heading found (headings in order).
  void Layout(const QString& html, std::vector<Heading>& headings) {
    document_.setHtml(html);
    SpaceTableCells();
    document_.setPageSize(body_);
    std::size_t next = 0;
    for (QTextBlock block = document_.begin(); block.isValid() && next < headings.size();
         block = block.next()) {
      const int level = block.blockFormat().headingLevel();
      if (level != headings[next].level || block.text().simplified() != headings[next].text)
        continue;
      const QRectF place = document_.documentLayout()->blockBoundingRect(block);
      headings[next++].page = static_cast<int>(place.top() / body_.height()) + 1;
    }
    if (next != headings.size()) {
      std::cerr << "make_manual: the heading \"" << headings[next].text.toStdString()
                << "\" was not found in the laid out page\n";
      std::exit(1);
    }
  }

  int pageCount() const { return document_.pageCount(); }

  void Print() {
    QPainter painter(&writer_);
    QFont footerFont = tool::DesignFont(tool::DesignFace::kProportionalGothic, kFooterPoints);
    footerFont.setPointSizeF(kFooterPoints);
    const int pages = document_.pageCount();
    for (int page = 0; page < pages; ++page) {
      if (page > 0)
        writer_.newPage();
      painter.save();
      painter.translate(0, -page * body_.height());
      QAbstractTextDocumentLayout::PaintContext context;
      context.clip = QRectF(0, page * body_.height(), body_.width(), body_.height());
      painter.setClipRect(context.clip);
      document_.documentLayout()->draw(&painter, context);
      painter.restore();
      // The foot: a rule, the title and the page number.
      const QRectF foot(0, body_.height() + footerHeight_ / 3.0, body_.width(),
                        footerHeight_ * 2 / 3.0);
      painter.setPen(QPen(QColor(0x44, 0x44, 0x66), writer_.resolution() / 150.0));
      painter.drawLine(QPointF(0, foot.top()), QPointF(body_.width(), foot.top()));
      painter.setFont(footerFont);
      painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, kTitle);
      painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("%1 / %2").arg(page + 1).arg(pages));
    }
  }

 private:
  // Lengths of the page's tables are pixels of the screen; on the writer's
  // dots every cell gets the room around its text that a browser gives it.
  void SpaceTableCells() {
    const qreal padding = writer_.resolution() * 3.0 / 72.0;
    std::vector<QTextTable*> tables;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
      QTextTable* table = QTextCursor(block).currentTable();
      if (table && std::find(tables.begin(), tables.end(), table) == tables.end())
        tables.push_back(table);
    }
    for (QTextTable* table : tables) {
      QTextTableFormat format = table->format();
      // The table of contents, the one table as wide as the page, stays tight.
      if (format.width().type() == QTextLength::PercentageLength)
        continue;
      format.setCellPadding(padding);
      table->setFormat(format);
      for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
          QTextTableCell cell = table->cellAt(row, column);
          QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
          cellFormat.setPadding(padding);
          cell.setFormat(cellFormat);
        }
      }
    }
  }

  QPdfWriter& writer_;
  QTextDocument document_;
  QSizeF body_;
  int footerHeight_ = 0;
};

// The PDF writer dates the file at the moment it is written; a file made from
// the same page must not differ, so the date is blanked (the dictionary keeps
// its length, and with it every offset of the file).
bool DropCreationDate(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite))
    return false;
  QByteArray pdf = file.readAll();
  static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9Z+\\-']*\\)"));
  const QRegularExpressionMatch match = date.match(QString::fromLatin1(pdf));
  if (match.hasMatch())
    pdf.replace(match.capturedStart(), match.capturedLength(),
                QByteArray(match.capturedLength(), ' '));
  return file.seek(0) && file.write(pdf) == pdf.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_manual <help page> <PDF file>\n";
    return 2;
  }
  // The PDF writer orders the fonts by a hash: the same order in every run.
  QHashSeed::setDeterministicGlobalSeed();
  QGuiApplication application(argc, argv);
  const QString pagePath = QString::fromLocal8Bit(argv[1]);
  const QString pdfPath = QString::fromLocal8Bit(argv[2]);
  QFile page(pagePath);
  if (!page.open(QIODevice::ReadOnly)) {
    std::cerr << "make_manual: cannot read " << argv[1] << "\n";
    return 1;
  }
  const QString folder = QFileInfo(pagePath).absolutePath();
  const QString source = WithPictureWidths(QString::fromUtf8(page.readAll()), folder);

  QPdfWriter writer(pdfPath);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(18, 14, 18, 12), QPageLayout::Millimeter));
  writer.setResolution(300);
  writer.setTitle(kTitle);
  writer.setCreator(QStringLiteral("QR-M910 PC suite"));

  // The table of contents names the pages; laid out again until they stay.
  Manual manual(writer, folder);
  std::vector<Heading> headings = HeadingsOf(source);
  bool settled = false;
  for (int round = 0; round < 4 && !settled; ++round) {
    const std::vector<Heading> before = headings;
    manual.Layout(WithContentsTable(source, headings), headings);
    settled = true;
    for (std::size_t i = 0; i < headings.size(); ++i)
      settled = settled && headings[i].page == before[i].page;
  }
  if (!settled) {
    std::cerr << "make_manual: the pages of the table of contents do not settle\n";
    return 1;
  }
  manual.Print();
  if (!DropCreationDate(pdfPath) || manual.pageCount() < 2) {
    std::cerr << "make_manual: the manual was not written\n";
    return 1;
  }
  return 0;
}
