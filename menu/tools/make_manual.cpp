// Build step: the manual QR_M910Manual.pdf, typeset from the suite's help page
// (UTF-8 HTML, the pictures of the windows in help/ beside it) on A4 pages in
// the installation's Japanese fonts: the page's list of contents becomes a
// table of contents with page numbers, every chapter starts a page, each
// picture is scaled to the page, references to sections read as text, and
// each page carries its number.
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
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <set>
#include <vector>

#include "tool_common/qt/form_fonts.h"

namespace {

const QString kTitle = QStringLiteral("QR-M910 PCツール 操作説明書");
constexpr double kBodyPoints = 10.5;
// A picture's width in the PDF: its pixels at this share, at most the width.
constexpr double kPictureShare = 0.7;
constexpr int kMaxPictureWidth = 620;  // CSS pixels: 164 mm
constexpr int kFooterPoints = 9;

struct Heading {
  int level = 2;
  QString id;  // empty: not in the table of contents
  QString text;
  int page = 0;
};

QString PlainText(QString html) {
  html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  return html.simplified();
}

const QRegularExpression& HeadingTag() {
  static const QRegularExpression heading(
      QStringLiteral("<h([1-6])((?: id=\"([^\"]+)\")?[^>]*)>(.*?)</h\\1>"),
      QRegularExpression::DotMatchesEverythingOption);
  return heading;
}

// Every heading of the page, in order; those of levels 2 and 3 with an id
// make the table of contents.
std::vector<Heading> HeadingsOf(const QString& html) {
  std::vector<Heading> headings;
  for (auto it = HeadingTag().globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    headings.push_back(
        {match.captured(1).toInt(), match.captured(3), PlainText(match.captured(4))});
  }
  return headings;
}

bool InContents(const Heading& heading) {
  return !heading.id.isEmpty() && (heading.level == 2 || heading.level == 3);
}

// The table of contents with the pages found so far, in place of the page's
// own list of contents (<nav>...</nav>).
QString WithContentsTable(const QString& html, const std::vector<Heading>& headings) {
  QString table = QStringLiteral("<table class=\"toc\" width=\"100%\" cellspacing=\"0\">");
  for (const Heading& heading : headings) {
    if (!InContents(heading))
      continue;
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

// The headings of the given positions (in the page's order) start a page.
QString WithPageBreaks(const QString& html, const std::set<std::size_t>& before) {
  QString result;
  qsizetype last = 0;
  std::size_t index = 0;
  for (auto it = HeadingTag().globalMatch(html); it.hasNext(); ++index) {
    const QRegularExpressionMatch match = it.next();
    if (!before.count(index))
      continue;
    const qsizetype attributes = match.capturedStart(2);
    result += html.mid(last, attributes - last);
    result += QStringLiteral(" style=\"page-break-before: always\"");
    last = attributes;
  }
  result += html.mid(last);
  return result;
}

// The page's links to its own sections read as plain text: the PDF's table of
// contents gives their pages, and a link would lead nowhere outside the page.
QString WithoutLinksWithinThePage(QString html) {
  static const QRegularExpression link(QStringLiteral("<a href=\"#[^\"]*\">(.*?)</a>"),
                                       QRegularExpression::DotMatchesEverythingOption);
  return html.replace(link, QStringLiteral("\\1"));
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

  // Lays the page out: the page of each heading (headings in the page's
  // order), and the positions of the headings that end a page while the text
  // under them begins the next.
  std::set<std::size_t> Layout(const QString& html, std::vector<Heading>& headings) {
    document_.setHtml(html);
    SpaceTableCells();
    document_.setPageSize(body_);
    std::set<std::size_t> stranded;
    std::size_t index = 0;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
      if (block.blockFormat().headingLevel() == 0)
        continue;
      if (index >= headings.size() || block.text().simplified() != headings[index].text) {
        std::cerr << "make_manual: the headings of the laid out page differ from the page's\n";
        std::exit(1);
      }
      headings[index].page = PageOf(block) + 1;
      if (block.next().isValid() && PageOf(block.next()) != PageOf(block))
        stranded.insert(index);
      ++index;
    }
    if (index != headings.size()) {
      std::cerr << "make_manual: a heading was not found in the laid out page\n";
      std::exit(1);
    }
    return stranded;
  }

  int pageCount() const { return document_.pageCount(); }

  void Print() {
    QPainter painter(&writer_);
    // The windows' pictures keep every pixel (no JPEG).
    painter.setRenderHint(QPainter::LosslessImageRendering);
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
  int PageOf(qreal y) const { return static_cast<int>(y / body_.height()); }

  // The page of a block's first line (a block that does not fit begins on
  // one page, its margin there, and puts its lines on the next).
  int PageOf(const QTextBlock& block) const {
    qreal top = document_.documentLayout()->blockBoundingRect(block).top();
    if (const QTextLayout* lines = block.layout(); lines && lines->lineCount() > 0)
      top += lines->lineAt(0).y();
    return PageOf(top);
  }

  // Every cell gets the room around its text that a browser gives it (in
  // pixels of the screen, which the layout scales to the writer's dots).
  void SpaceTableCells() {
    constexpr qreal padding = 4;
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
  const QString source =
      WithPictureWidths(WithoutLinksWithinThePage(QString::fromUtf8(page.readAll())), folder);

  QPdfWriter writer(pdfPath);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(18, 14, 18, 12), QPageLayout::Millimeter));
  writer.setResolution(300);
  writer.setTitle(kTitle);
  writer.setCreator(QStringLiteral("QR-M910 PC suite"));

  // The table of contents names the pages, and a heading that would end a
  // page starts the next: laid out again until the pages stay.
  Manual manual(writer, folder);
  std::vector<Heading> headings = HeadingsOf(source);
  std::set<std::size_t> breaks;
  bool settled = false;
  for (int round = 0; round < 16 && !settled; ++round) {
    const std::vector<Heading> before = headings;
    const std::set<std::size_t> stranded =
        manual.Layout(WithPageBreaks(WithContentsTable(source, headings), breaks), headings);
    settled = std::includes(breaks.begin(), breaks.end(), stranded.begin(), stranded.end());
    for (std::size_t i = 0; i < headings.size(); ++i)
      settled = settled && headings[i].page == before[i].page;
    breaks.insert(stranded.begin(), stranded.end());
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
