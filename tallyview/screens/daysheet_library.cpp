/*
 * Loads libdaysheet.so lazily, at most once per object, and binds its eight exports all or none.
 * OpenDefault must come first: it leaves the dev mode and printer DC that Configure, Print and the
 * text getters use. Close frees both but keeps the library loaded, so the calls can start again;
 * the destructor closes and then unloads.
 */
#include "tallyview/screens/daysheet_library.h"

#include <dlfcn.h>

#include <cstring>

namespace tallyview {

namespace {

constexpr char kLibraryName[] = "libdaysheet.so";

template <typename Function>
bool BindExport(void* handle, const char* name, Function& function) {
  // dlsym gives null for an export the library lacks, and that null is what makes BindExport fail.
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

// strnlen stops at the buffer's end, so a name that fills all DAYSHEET_DEVICE_NAME_SIZE bytes
// without a terminator is still read within the buffer.
std::string NameOf(const char (&buffer)[DAYSHEET_DEVICE_NAME_SIZE]) {
  return std::string(buffer, strnlen(buffer, sizeof buffer));
}

}  // namespace

DaysheetLibrary::~DaysheetLibrary() {
  // Close runs before dlclose because it calls the library's own free functions.
  Close();
  if (handle_)
    dlclose(handle_);
}

const DaysheetLibrary::Exports* DaysheetLibrary::Bind() {
  // A failed load is not tried again: tried_ stays set and handle_ stays null.
  if (tried_)
    return handle_ ? &exports_ : nullptr;
  tried_ = true;
  handle_ = dlopen((appDir_ / kLibraryName).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_)
    handle_ = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle_)
    return nullptr;
  // The && chain stops at the first missing export; the library is then unloaded and every later
  // Bind returns null.
  const bool bound = BindExport(handle_, "GetDefPrinterDC", exports_.getDefPrinterDc) &&
                     BindExport(handle_, "GetConfPrinterDC", exports_.getConfPrinterDc) &&
                     BindExport(handle_, "PrintNippo", exports_.printNippo) &&
                     BindExport(handle_, "GetNippoFile", exports_.getNippoFile) &&
                     BindExport(handle_, "GetNippoReason", exports_.getNippoReason) &&
                     BindExport(handle_, "GetNippoPaper", exports_.getNippoPaper) &&
                     BindExport(handle_, "DeletePrinterDC", exports_.deletePrinterDc) &&
                     BindExport(handle_, "FreeDevMode", exports_.freeDevMode);
  if (!bound) {
    dlclose(handle_);
    handle_ = nullptr;
    return nullptr;
  }
  return &exports_;
}

bool DaysheetLibrary::OpenDefault(std::string& name) {
  const Exports* exports = Bind();
  if (!exports)
    return false;
  // Frees any earlier dev mode and DC before getDefPrinterDc overwrites both pointers.
  Close();
  char buffer[DAYSHEET_DEVICE_NAME_SIZE] = {};
  printerDc_ = exports->getDefPrinterDc(&devMode_, buffer);
  if (!printerDc_)
    return false;
  name = NameOf(buffer);
  return true;
}

bool DaysheetLibrary::Configure(std::string& name) {
  const Exports* exports = Bind();
  // Needs the dev mode left by OpenDefault.
  if (!exports || !devMode_)
    return false;
  char buffer[DAYSHEET_DEVICE_NAME_SIZE] = {};
  DaysheetDC* chosen = exports->getConfPrinterDc(devMode_, buffer);
  if (!chosen)
    return false;
  // The old DC is deleted only once a new one is chosen; a cancelled or failed choice keeps the
  // current printer.
  exports->deletePrinterDc(printerDc_);
  printerDc_ = chosen;
  name = NameOf(buffer);
  return true;
}

int32_t DaysheetLibrary::Print(const std::string& readingPath) {
  const Exports* exports = Bind();
  if (!exports || !printerDc_)
    return NIPPO_ERR_PRINTER;
  return exports->printNippo(printerDc_, readingPath.c_str());
}

std::string DaysheetLibrary::PrintedFile() {
  const Exports* exports = Bind();
  return exports ? TextOf(exports->getNippoFile) : std::string();
}

std::string DaysheetLibrary::UnwrittenReason() {
  const Exports* exports = Bind();
  return exports ? TextOf(exports->getNippoReason) : std::string();
}

// Tries a 256-byte buffer first. A returned length that does not fit gets a second copy into
// length plus one bytes, but only below 64 KiB. For example, 300 gives a 301-byte buffer and a
// 300-byte text, while 70000 or a negative length gives empty.
std::string DaysheetLibrary::TextOf(decltype(&::GetNippoFile) copy) {
  if (!printerDc_)
    return {};
  // A path longer than a file system takes is no file of a print.
  constexpr int32_t kLongestText = 1 << 16;
  std::string text(256, '\0');
  int32_t length = copy(printerDc_, text.data(), static_cast<int32_t>(text.size()));
  if (length >= static_cast<int32_t>(text.size()) && length < kLongestText) {
    text.assign(static_cast<std::size_t>(length) + 1, '\0');
    length = copy(printerDc_, text.data(), static_cast<int32_t>(text.size()));
  }
  if (length < 0 || length >= static_cast<int32_t>(text.size()))
    return {};
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::string DaysheetLibrary::HoldingPaper() {
  const Exports* exports = Bind();
  return exports ? TextOf(exports->getNippoPaper) : std::string();
}

// Does nothing before a successful Bind; the two pointers are only ever set after one.
void DaysheetLibrary::Close() {
  if (!handle_)
    return;
  if (devMode_)
    exports_.freeDevMode(devMode_);
  if (printerDc_)
    exports_.deletePrinterDc(printerDc_);
  devMode_ = nullptr;
  printerDc_ = nullptr;
}

}  // namespace tallyview
