// Build step: draws the pictures that a launcher's picture list names and
// writes the Qt resource file that compiles them into the program.
//
//   draw_launcher_pictures <picture list> <output folder> <resource prefix>
//
// The list is UTF-8, one picture a line, fields separated by "|" ("#" starts
// a comment line):
//   background | <name> | <title> | <subtitle> | <model> | <prompt> | <top of the first button>
//   button     | <name> | <caption>        (<name>_normal.png, _lit.png, _pressed.png)
//   icon       | <name> | <size in pixels>
// Each picture is <name>.png in the output folder, in the resource file
// <prefix>_pictures.qrc as :/<prefix>/<name>.png; a background is
// <name>.rgb32 (launcher_common/qt/raw_picture.h), alone in
// <prefix>_backgrounds.qrc as :/<prefix>/<name>.rgb32, compiled without
// compression.

#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <iostream>
#include <optional>

#include "launcher_common/qt/artwork.h"
#include "launcher_common/qt/raw_picture.h"

namespace {

using tool::ButtonLook;

// Writes each drawn picture into the output folder and remembers its file name, so that the
// resource files list exactly the pictures that were written, in the order of the picture list.
class PictureWriter {
 public:
  explicit PictureWriter(QString folder) : folder_(std::move(folder)) {}

  bool Write(const QString& name, const std::optional<QImage>& image) {
    if (!Drawn(name, image))
      return false;
    const QString file = name + QStringLiteral(".png");
    // Only a picture that was saved is added to files_; a failed save stops the line with a
    // message.
    if (!image->save(folder_ + QLatin1Char('/') + file, "PNG"))
      return CannotWrite(file);
    files_ << file;
    return true;
  }

  bool WriteBackground(const QString& name, const std::optional<QImage>& image) {
    if (!Drawn(name, image))
      return false;
    const QString file = name + QStringLiteral(".rgb32");
    QFile raw(folder_ + QLatin1Char('/') + file);
    const QByteArray bytes = launcher::RawPictureBytes(*image);
    // A short write counts as a failure, just as a file that cannot be opened does.
    if (!raw.open(QIODevice::WriteOnly | QIODevice::Truncate) || raw.write(bytes) != bytes.size())
      return CannotWrite(file);
    backgrounds_ << file;
    return true;
  }

  // The && means the backgrounds file is not written if the pictures file fails. An empty list
  // still gives a resource file, with a qresource element and no file entries.
  bool WriteResources(const QString& prefix) const {
    return WriteResource(prefix + QStringLiteral("_pictures.qrc"), prefix, files_) &&
           WriteResource(prefix + QStringLiteral("_backgrounds.qrc"), prefix, backgrounds_);
  }

 private:
  // A draw function returns nullopt to refuse a picture; the message names the picture, and the
  // caller's line then fails.
  static bool Drawn(const QString& name, const std::optional<QImage>& image) {
    if (!image) {
      std::cerr << "draw_launcher_pictures: a text of " << name.toStdString()
                << " does not fit its place\n";
    }
    return image.has_value();
  }

  static bool CannotWrite(const QString& file) {
    std::cerr << "draw_launcher_pictures: cannot write " << file.toStdString() << "\n";
    return false;
  }

  // Each call replaces any earlier file of that name, because the file is opened with Truncate.
  bool WriteResource(const QString& name, const QString& prefix, const QStringList& files) const {
    QFile qrc(folder_ + QLatin1Char('/') + name);
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return false;
    QTextStream out(&qrc);
    out << "<RCC>\n  <qresource prefix=\"/" << prefix << "\">\n";
    for (const QString& file : files)
      out << "    <file>" << file << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return out.status() == QTextStream::Ok;
  }

  QString folder_;
  QStringList files_;
  QStringList backgrounds_;
};

bool DrawLine(const QStringList& fields, PictureWriter& writer) {
  const QString& kind = fields[0];
  // value(1) gives an empty name when there is no second field. The field counts checked below
  // leave no kind without one.
  const QString& name = fields.value(1);
  if (kind == QLatin1String("background") && fields.size() == 7) {
    bool number = false;
    // The seventh field must be a whole number. For example, "241" is passed as the last member of
    // the background's texts, while "24x" fails the line.
    const int promptBottom = fields[6].toInt(&number);
    return number &&
           writer.WriteBackground(name, launcher::DrawBackground({fields[2], fields[3], fields[4],
                                                                  fields[5], promptBottom}));
  }
  if (kind == QLatin1String("button") && fields.size() == 3) {
    // Draws the three looks in order. The first one that fails stops the others, so a caption that
    // does not fit gives one message, not three.
    return writer.Write(name + QStringLiteral("_normal"),
                        launcher::DrawButton(fields[2], ButtonLook::kNormal)) &&
           writer.Write(name + QStringLiteral("_lit"),
                        launcher::DrawButton(fields[2], ButtonLook::kLit)) &&
           writer.Write(name + QStringLiteral("_pressed"),
                        launcher::DrawButton(fields[2], ButtonLook::kPressed));
  }
  if (kind == QLatin1String("icon") && fields.size() == 3) {
    bool number = false;
    const int size = fields[2].toInt(&number);
    // A size of zero, a negative size or a size that is not a number fails the line without
    // drawing anything.
    return number && size > 0 && writer.Write(name, launcher::DrawIcon(size));
  }
  // An unknown kind, or a known kind with the wrong number of fields, fails the line. For example,
  // "button | ok" has only two fields.
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: draw_launcher_pictures <picture list> <output folder> <prefix>\n";
    // Exit code 2 is for wrong usage; every other failure exits with 1.
    return 2;
  }
  // Drawing text into images needs a QGuiApplication, so it is created before any picture is
  // drawn.
  QGuiApplication application(argc, argv);
  QFile list(QString::fromLocal8Bit(argv[1]));
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::cerr << "draw_launcher_pictures: cannot read " << argv[1] << "\n";
    return 1;
  }
  PictureWriter writer(QString::fromLocal8Bit(argv[2]));
  QTextStream in(&list);
  // The list is read as UTF-8 whatever the locale is, so Japanese captions read the same on every
  // machine.
  in.setEncoding(QStringConverter::Utf8);
  int lineNumber = 0;
  while (!in.atEnd()) {
    // lineNumber counts blank and comment lines too, so a message points at the line as the file
    // shows it. Because the line is trimmed, an indented "#" still marks a comment.
    const QString line = in.readLine().trimmed();
    ++lineNumber;
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
      continue;
    // A field cannot contain "|". Each field is trimmed, so "button | ok | OK" gives the fields
    // button, ok and OK.
    QStringList fields = line.split(QLatin1Char('|'));
    for (QString& field : fields)
      field = field.trimmed();
    if (!DrawLine(fields, writer)) {
      std::cerr << argv[1] << ":" << lineNumber << ": picture not drawn\n";
      // The run stops at the first line that fails. Pictures already written stay in the folder,
      // but no resource file is written.
      return 1;
    }
  }
  // The resource files are written only after every line has drawn its pictures.
  if (!writer.WriteResources(QString::fromLocal8Bit(argv[3]))) {
    std::cerr << "draw_launcher_pictures: cannot write the resource files\n";
    return 1;
  }
  return 0;
}
