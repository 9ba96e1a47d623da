#pragma once
// The exports of libdaysheet.so: the printer of the daily sales report and
// the one-page report of one stored sales reading (the sales tool's print
// window is the caller). Strings are narrow, NUL-terminated, code page 932;
// paths may use "\" or "/". Not reentrant: call from the thread that runs
// the application's QApplication.
//
// A printer is handed out as two handles that the caller owns: a device
// context, on which PrintNippo prints, and a device mode, the printer choice
// (printer, paper, orientation) that the set-up dialog shows and changes.
// Free every device context with DeletePrinterDC (also one that a newer one
// replaces) and the device mode with FreeDevMode.

#include <stdint.h>

#define DAYSHEET_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

typedef struct DaysheetDC DaysheetDC;
typedef struct DaysheetDevMode DaysheetDevMode;

// The size of the callers' device name buffers: a name is cut to 31 bytes
// (never inside a double-byte character) and NUL-ended.
enum { DAYSHEET_DEVICE_NAME_SIZE = 32 };

// Results of PrintNippo.
enum {
  NIPPO_OK = 0,
  NIPPO_ERR_ARGUMENT = 1,  // no device context, or no usable reading folder path: nothing printed
  NIPPO_ERR_PRINTER = 2,   // the printer did not take the document
  NIPPO_ERR_MARGIN = 3,  // an unprintable margin is wider than 200/256 inch: an empty page printed
  NIPPO_ERR_FONT = 4,    // the page font "ＭＳ ゴシック" is missing: an empty page printed
  NIPPO_CANCELLED = 5,   // the user cancelled the question for the PDF file: nothing printed
  NIPPO_ERR_PAPER = 6,   // the paper is too small for a readable page: nothing printed
  // A file the report needs could not be used (GetNippoFile names it): a
  // report file of the reading (TransX1.csv, DeptX1.csv) is missing, cannot
  // be read or is damaged (it lacks a line or column the page reads, or a
  // figure there is no number), nothing printed; or the PDF file could not
  // be opened or written whole (a full disk; GetNippoReason says why): no
  // file is left at a new name, and a file that had that name stays as it
  // was.
  NIPPO_ERR_FILE = 7,
};

// The default printer (the PDF file that QRM910_PRINT_PDF names, else the
// system's default printer, else "PDFファイル", which asks for the file when
// printing), without a dialog: stores a new device mode in
// *devModeOut, writes the printer's name into deviceName (at least
// DAYSHEET_DEVICE_NAME_SIZE bytes; may be null) and returns a new device
// context. Null when there is no printer (or devModeOut is null); neither
// argument is touched then.
DAYSHEET_API DaysheetDC* GetDefPrinterDC(DaysheetDevMode** devModeOut, char* deviceName);

// The printer set-up dialog "プリンタの設定" on the device mode, over the
// application's active window. OK writes the choice into devMode (the
// handle stays the caller's and valid), writes the chosen printer's name
// into deviceName and returns a new device context. Null after Cancel, on a
// failure or for a null devMode; deviceName is untouched then.
DAYSHEET_API DaysheetDC* GetConfPrinterDC(DaysheetDevMode* devMode, char* deviceName);

// Prints the daily report of the reading folder (no trailing separator) on
// the device context as one document "売上日報印字" of one page, portrait
// whatever the device mode's orientation. A PDF file is written beside its
// name and put in its place only when whole. A clock or option record that is
// missing or cannot be read leaves the page's initial texts in its place; a
// report file (TransX1.csv, DeptX1.csv) so, or damaged, refuses the print
// (NIPPO_ERR_FILE), as a stored reading holds both whole.
// The page needs 7.23 x 10.55 inches: on smaller paper it is scaled down to
// the printable area, its proportions kept, as long as its figures can still
// be read (NIPPO_ERR_PAPER otherwise). NIPPO_OK, NIPPO_CANCELLED or one of
// the NIPPO_ERR_ results; the device context stays the caller's.
DAYSHEET_API int32_t PrintNippo(DaysheetDC* printerDc, const char* readingFolder);

// The PDF file into which the last PrintNippo on the device context printed, or
// the file it could not read or write (NIPPO_ERR_FILE): its path in code page
// 932 text (a PDF file that could not be written through its link with where
// the link leads, "...（リンク先：/dev/null）"), into file (size bytes, the NUL
// included; cut without splitting a double-byte character). Returns the path's whole length in
// bytes without the NUL, so that a result of size or more asks for a larger buffer; 0 when that
// print wrote no file (a printer, or no print yet) or printerDc is null.
DAYSHEET_API int32_t GetNippoFile(DaysheetDC* printerDc, char* file, int32_t size);

// Why the last PrintNippo on the device context could not write its PDF file
// (NIPPO_ERR_FILE, the file GetNippoFile names), in the words of the suite's
// messages, code page 932: "ディスクに空きがありません" for a full disk, what
// stands in the file's place, else the system's words. Into reason and
// returned as GetNippoFile does; 0 when no such reason is known (a report
// file of the reading, a print that did not fail) or printerDc is null.
DAYSHEET_API int32_t GetNippoReason(DaysheetDC* printerDc, char* reason, int32_t size);

// After PrintNippo refused the paper as too small (NIPPO_ERR_PAPER): the
// paper that would hold the report, the smallest of "A5", "JIS B5", "A4",
// "JIS B4" and "A3" on which it prints readably with the printer's
// resolution and margins (never the paper refused), into paper (size bytes,
// the NUL included). Returns the name's length in bytes without the NUL; 0
// when none of them holds it (a figure or name too long to be read in its
// cell on any paper), when the last print was not refused so, or printerDc
// is null.
DAYSHEET_API int32_t GetNippoPaper(DaysheetDC* printerDc, char* paper, int32_t size);

// Free a device context or a device mode; null is ignored.
DAYSHEET_API void DeletePrinterDC(DaysheetDC* printerDc);
DAYSHEET_API void FreeDevMode(DaysheetDevMode* devMode);

#ifdef __cplusplus
}  // extern "C"
#endif
