/*
 * Builds and prints the list of the current screen's records. Load reads the printer's name and
 * sets the dialog's starting choices. PrintRecordList collects one row of decoded field texts per
 * record, either every record or those of a code range found through the key search. It then fits
 * the rows to the paper and prints them with ListingPrinter. Each record is loaded by moving the
 * session's current record through the range, and the current record is restored afterwards. Load
 * is expected to run first, since it fills deviceName_ and printerReady_, which the window reads.
 */
#include "vorlin/screens/printing/record_list_print.h"

#include "tool_common/leading_number.h"
#include "tool_common/print_fit.h"
#include "tool_common/print_pages.h"
#include "vorlin/records/current_item.h"
#include "vorlin/records/key_search.h"
#include "vorlin/records/vorlin_session.h"
#include "vorlin/screens/printing/listing_printer.h"

namespace vorlin {

RecordListPrint::RecordListPrint(VorlinSession& session, tool::Printer& printer,
                                 std::string itemName)
    : session_(session), printer_(printer), itemName_(std::move(itemName)) {}

bool RecordListPrint::Load() {
  const auto device = printer_.DeviceName();
  // With no device, the printer is marked unusable and false is returned before optionChosen_ and
  // the code texts are set, so they keep their initial values.
  if (!device) {
    WarnOfPrinter(session_.catalogue().GetMesText("Print Message", "mesPrinterDrv"));
    deviceName_.clear();
    printerReady_ = false;
    return false;
  }
  deviceName_ = *device;
  printerReady_ = true;
  optionChosen_ = true;
  allRecords_ = true;
  minText = "1";
  maxText = "1";
  // Only the department item loses the range option; every other item keeps it.
  rangeOptionEnabled_ = itemName_ != kDepartmentItem;
  return true;
}

// FirstKeyField's negative result means no key field, and then the field count is passed instead;
// for example, six field definitions with no key field give 6.
int RecordListPrint::KeyFieldOrCount() const {
  const int key = FirstKeyField(session_.tables);
  return key < 0 ? static_cast<int>(session_.tables.fieldDefs.size()) : key;
}

// A lookup result of zero or below means no record. Otherwise the found key and the code are both
// parsed with KeyNumber, and the record is kept only if both parse and key >= code. With keys 10,
// 20 and 30, code "12" finds record 2 (key 20), while "35" and "abc" give -1.
int32_t RecordListPrint::FindFirstInRange(std::string_view code) const {
  const int32_t n = session_.keys.FindRecordAtOrAbove(code, KeyFieldOrCount());
  if (n <= 0)
    return -1;
  const auto key = KeyNumber(session_.store.GetRecordKeyText(n), session_.currency);
  const auto wanted = KeyNumber(code, session_.currency);
  return key && wanted && *key >= *wanted ? n : -1;
}

// Mirrors FindFirstInRange downward: with keys 10, 20 and 30, code "25" gives record 2 (key 20),
// while "5" has nothing at or below it and gives -1.
int32_t RecordListPrint::FindLastInRange(std::string_view code) const {
  const int32_t n = session_.keys.FindRecordAtOrBelow(code, KeyFieldOrCount());
  if (n <= 0)
    return -1;
  const auto key = KeyNumber(session_.store.GetRecordKeyText(n), session_.currency);
  const auto wanted = KeyNumber(code, session_.currency);
  return key && wanted && *wanted >= *key ? n : -1;
}

std::vector<std::string> RecordListPrint::Captions() const {
  std::vector<std::string> captions;
  for (const FieldDef& def : session_.tables.fieldDefs)
    captions.push_back(def.label);
  return captions;
}

// Each field definition's fileSlot picks a buffer of the current record. A slot outside the
// buffers decodes an empty string, so every row has exactly one text per caption.
std::vector<std::string> RecordListPrint::RecordTexts() const {
  const auto& defs = session_.tables.fieldDefs;
  const auto& buffers = session_.records.buffers;
  std::vector<std::string> texts;
  for (int c = 0; c < static_cast<int>(defs.size()); ++c) {
    const int slot = defs[c].fileSlot;
    const bool buffered = slot >= 0 && slot < static_cast<int>(buffers.size());
    texts.push_back(session_.codec.DecodeField(c, buffered ? buffers[slot] : std::string()));
  }
  return texts;
}

bool RecordListPrint::PrintRecordList() {
  int32_t first = 1;
  int32_t last = session_.records.count;
  if (!allRecords_) {
    // The leading numbers of the two boxes are compared before any lookup; for example, "5" to "
    // 3x" compares 5 with 3 and is refused with an error message.
    if (tool::LeadingNumber(maxText) < tool::LeadingNumber(minText)) {
      const tool::TextCatalogue& catalogue = session_.catalogue();
      session_.ui().ShowMessage({catalogue.GetMesText("Print Message", "ErrMsg01"),
                                 catalogue.GetMesText("Window Title", "Title"),
                                 tool::MessageButtons::kOk, tool::MessageIcon::kError});
      return false;
    }
    first = FindFirstInRange(minText);
    last = FindLastInRange(maxText);
    // Lookups can cross inside a gap: with keys 10, 20 and 30, the range "21" to "29" gives first
    // 3 and last 2. Both are then set to -1, so only the title and captions are printed.
    if (last < first)
      first = last = -1;
  }
  // Every record's texts first: the columns take the width of the widest.
  std::vector<std::vector<std::string>> records;
  // A missing end (-1) skips loading entirely, and so does an empty list, because last is then a
  // count of 0.
  if (first > 0 && last > 0) {
    // LoadItemFiles reads the record named by currentRecord, so each record is selected before it
    // is loaded. The shown record is put back afterwards.
    const int32_t shown = session_.records.currentRecord;
    for (int32_t n = first; n <= last; ++n) {
      session_.records.currentRecord = n;
      session_.store.LoadItemFiles();
      records.push_back(RecordTexts());
    }
    session_.records.currentRecord = shown;
  }
  const std::string& title = session_.tables.screenTitle;
  // Laid out for the paper before anything is asked or printed: on paper
  // too small to read it on, nothing is, and the dialog stays for another.
  std::optional<double> scale = 1;
  // Without a measuring document the scale stays 1 and printing goes ahead unscaled. An empty
  // scale from FitScale means the list would be unreadable on this paper.
  if (const auto measure = printer_.MeasuringDocument({}))
    scale = ListingPrinter(*measure).FitScale(title, Captions(), records);
  if (!scale) {
    WarnOfPrinter(tool::PaperTooSmallMessage());
    return false;
  }
  const tool::DocumentStart start = printer_.StartDocument(title, {});
  // Cancelling the question for a PDF file prints nothing and keeps the dialog.
  if (start.cancelled)
    return false;
  const std::unique_ptr<tool::PrintDocument>& document = start.document;
  bool printed = false;
  // A missing document counts as a failed run, the same as an End that reports failure.
  if (document) {
    ListingPrinter listing(*document);
    listing.Print(title, Captions(), records, *scale);
    printed = listing.End();
  }
  if (!printed) {
    // The run ends all the same, but the user learns that nothing came out;
    // a PDF file that could not be written is named, and why.
    WarnOfPrinter(tool::PrintFailureMessage(
        start, session_.catalogue().GetMesText("Print Message", "mesPrinterDrv")));
  }
  // True even after a failure, so the window closes once its warning has been shown.
  return true;
}

void RecordListPrint::WarnOfPrinter(std::string text) const {
  session_.ui().ShowMessage({std::move(text),
                             session_.catalogue().GetMesText("Print Message", "titPrinterDrv"),
                             tool::MessageButtons::kOk, tool::MessageIcon::kWarning});
}

void RecordListPrint::PrinterSetup() {
  // A false result from the setup means it was cancelled. Otherwise the name is read again and
  // becomes empty if there is no device, while printerReady_ is left as it was.
  if (!printer_.ShowPrinterSetup())
    return;
  deviceName_ = printer_.DeviceName().value_or(std::string());
}

}  // namespace vorlin
