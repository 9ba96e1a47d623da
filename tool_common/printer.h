#pragma once
// The printer object of the tools' print windows, behind an interface so that
// tests can print on a fake: a document of pages on which texts stand at
// positions in twips from the top left corner of the printable area, and the
// printer set-up dialog. Pages drawn as on a Windows device context (lines,
// texts placed in rectangles) use device units instead: the printer's own
// dots, from the same corner. Texts and font names are code page 932.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_failure.h"

namespace tool {

// The twips of an inch, the unit of the documents' positions.
inline constexpr double kTwipsPerInch = 1440.0;

struct DevicePoint {
  int32_t x = 0;
  int32_t y = 0;

  friend bool operator==(const DevicePoint&, const DevicePoint&) = default;
  friend std::ostream& operator<<(std::ostream& out, const DevicePoint& point) {
    return out << "(" << point.x << ", " << point.y << ")";
  }
};

// Right and bottom lie just outside the rectangle, as in a Windows RECT.
struct DeviceRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
  friend std::ostream& operator<<(std::ostream& out, const DeviceRect& rect) {
    return out << "[" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
               << "]";
  }
};

// What a Windows device context tells of its printer (GetDeviceCaps), in dots.
struct DeviceCaps {
  int32_t dotsPerInchX = 0;     // LOGPIXELSX
  int32_t dotsPerInchY = 0;     // LOGPIXELSY
  int32_t offsetX = 0;          // PHYSICALOFFSETX: the paper's left edge to the printable area
  int32_t offsetY = 0;          // PHYSICALOFFSETY: the paper's top edge to the printable area
  int32_t paperWidth = 0;       // PHYSICALWIDTH
  int32_t paperHeight = 0;      // PHYSICALHEIGHT
  int32_t printableWidth = 0;   // HORZRES
  int32_t printableHeight = 0;  // VERTRES
};

// A picture to print: width x height pixels, row by row from the top, each
// 0xAARRGGBB.
struct PrintPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;
};

enum class HorizontalPlacement { kLeft, kCentre, kRight };
enum class VerticalPlacement { kTop, kCentre };

class PrintDocument {
 public:
  virtual ~PrintDocument() = default;

  // The font of the texts that follow: a Windows family name and a size in
  // points (the character height rounded to whole dots). False when the
  // printer has no such font; the font in use stays then.
  virtual bool SetFont(std::string_view family, double points) = 0;
  // The height of a line of text and the width of a text in that font, in twips.
  virtual int32_t TextHeight(std::string_view text) = 0;
  virtual int32_t TextWidth(std::string_view text) = 0;
  // The printable height of a page, in twips.
  virtual int32_t PageHeight() = 0;
  // Prints a text with its top left corner at (x, y) on the current page.
  virtual void PrintText(int32_t x, int32_t y, std::string_view text) = 0;
  virtual void NewPage() = 0;
  // Ends the document and hands the job to the printer; false when it failed.
  // A document of a printer that writes files puts its file in place only
  // here, and only when every byte of it was written: the old file of that
  // name stays until then, and after a failure.
  virtual bool EndDocument() = 0;
  // Why the file of a printer that writes files could not be written, once
  // EndDocument failed: the file and the system's error (a full disk as
  // no_space_on_device); none known for a printer.
  virtual platform::FileFailure WriteFailure() const { return {}; }

  // Device units.
  virtual DeviceCaps Device() = 0;
  // The character cell height (ascent and descent, tmHeight) of the font in
  // use, and the width of a text in it.
  virtual int32_t DeviceLineHeight() = 0;
  virtual int32_t DeviceTextWidth(std::string_view text) = 0;
  // A solid black line penWidth dots wide.
  virtual void DrawLine(DevicePoint from, DevicePoint to, int32_t penWidth) = 0;
  // A text on one line, placed in the rectangle and clipped to it; "&" is no
  // mnemonic.
  virtual void DrawTextInRect(const DeviceRect& rect, HorizontalPlacement horizontal,
                              VerticalPlacement vertical, std::string_view text) = 0;
  // The picture stretched over the rectangle.
  virtual void DrawPicture(const DeviceRect& rect, const PrintPicture& picture) = 0;
};

// How a document is put on the paper, and what a printer that writes files
// proposes to name the file.
struct DocumentOptions {
  // Portrait whatever the set-up's orientation: a page laid out for it.
  bool portrait = false;
  // The file's name without folder and extension (code page 932); empty:
  // the title and today's date.
  std::string fileName;
  // The folder in which the file is proposed; empty, or no folder: the
  // user's documents.
  std::filesystem::path folder;
};

// What came of starting a document.
struct DocumentStart {
  std::unique_ptr<PrintDocument> document;  // null when none was started
  bool cancelled = false;  // the user cancelled the question for the file: no failure
  // The file a printer that writes files writes the document into, or could
  // not open; empty for a printer.
  std::filesystem::path file;
  // Why that file could not be opened, when no document was started.
  platform::FileFailure failure;
};

class Printer {
 public:
  virtual ~Printer() = default;

  // The device name of the printer in use; nullopt when there is no printer.
  virtual std::optional<std::string> DeviceName() = 0;
  // The printer set-up dialog (printer, paper, orientation; it prints
  // nothing): the choice serves every later print on this printer object.
  // False when the user cancelled it or it failed; nothing has changed then.
  virtual bool ShowPrinterSetup() = 0;
  // What a document with these options would be printed on, in the dots of
  // the printer: the paper, its printable area and the resolution; nothing
  // is started or asked. Nullopt when there is no printer.
  virtual std::optional<DeviceCaps> PageDevice(const DocumentOptions& options) = 0;
  // A document with these options that only measures: its fonts, texts and
  // device are those the document would have, but nothing is started or
  // asked, and nothing it is given is printed; so that a print can be laid
  // out for the paper before it starts. Null when there is no printer.
  virtual std::unique_ptr<PrintDocument> MeasuringDocument(const DocumentOptions& options) = 0;
  // A new document on the printer in use. A printer that writes files asks
  // for the file first.
  virtual DocumentStart StartDocument(std::string_view title, const DocumentOptions& options) = 0;
  // The same in the set-up's orientation; null when no document was started.
  std::unique_ptr<PrintDocument> BeginDocument(std::string_view title) {
    return StartDocument(title, {}).document;
  }
  // A printer object of its own with this one's printer, paper and
  // orientation: a later set-up of either leaves the other as it is.
  virtual std::unique_ptr<Printer> Copy() = 0;
};

}  // namespace tool
