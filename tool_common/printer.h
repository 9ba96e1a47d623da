#pragma once
// The printer object of the tools' print windows, behind an interface so that
// tests can print on a fake: a document of pages on which texts stand at
// positions in twips from the top left corner of the printable area, and the
// printer set-up dialog. Texts and font names are code page 932.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tool {

class PrintDocument {
 public:
  virtual ~PrintDocument() = default;

  // The font of the texts that follow: a Windows family name and a size in points.
  virtual void SetFont(std::string_view family, double points) = 0;
  // The height of a line of text and the width of a text in that font, in twips.
  virtual int32_t TextHeight(std::string_view text) = 0;
  virtual int32_t TextWidth(std::string_view text) = 0;
  // The printable height of a page, in twips.
  virtual int32_t PageHeight() = 0;
  // Prints a text with its top left corner at (x, y) on the current page.
  virtual void PrintText(int32_t x, int32_t y, std::string_view text) = 0;
  virtual void NewPage() = 0;
  // Ends the document and hands the job to the printer; false when it failed.
  virtual bool EndDocument() = 0;
};

class Printer {
 public:
  virtual ~Printer() = default;

  // The device name of the printer in use; nullopt when there is no printer.
  virtual std::optional<std::string> DeviceName() = 0;
  // The printer set-up dialog: the printer and orientation chosen there serve
  // every later print of this run. False when the user cancelled it or it
  // failed; nothing has changed then.
  virtual bool ShowPrinterSetup() = 0;
  // A new document on the printer in use; null when it cannot be started.
  virtual std::unique_ptr<PrintDocument> BeginDocument(std::string_view title) = 0;
};

}  // namespace tool
