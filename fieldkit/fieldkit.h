#pragma once
// The exports of libfieldkit.so: field codecs on hex record text, code
// conversion between PC text and register codes, the file scrambler and the
// SD-card data-set exchange. Strings are narrow, NUL-terminated, code page 932;
// paths may use "\" or "/".

#include <cstdint>

extern "C" {

// Scrambles every plain file matching sourcePattern ("*" and "?" in its last
// component) into destination (a folder: same names there; else that file).
// -1 when either string is empty or no key is configured, else 0.
int32_t ScrambleEnc(const char* sourcePattern, const char* destination);
int32_t ScrambleDec(const char* sourcePattern, const char* destination);

// PC text to register codes as upper-case hex text. hexOut holds at least
// 2 * strlen(pcText) + 1 bytes. table is 0 (editing) or 1 (display).
int32_t XchgStrPCtoECR(const char* pcText, char* hexOut, int32_t table);
// Register codes (hex text) to PC text; pcOut holds at least strlen(hexIn) / 2 + 1 bytes.
int32_t XchgStrECRtoPC(const char* hexIn, char* pcOut, int32_t table);

int32_t GetBinData(const char* record, int32_t byteIndex, const char* bitNumbers);
int32_t GetPackData(const char* record, int32_t byteIndex, int32_t byteCount);
int32_t GetPSignData(const char* record, int32_t byteIndex, int32_t byteCount);
// out holds at least 2 * byteCount + 1 bytes.
int32_t GetTextData(const char* record, int32_t byteIndex, int32_t byteCount, char* out);
int32_t SetBinData(char* record, int32_t byteIndex, const char* bitNumbers, int32_t value);
int32_t SetPackData(char* record, int32_t byteIndex, int32_t byteCount, int32_t value);
int32_t SetPSignData(char* record, int32_t byteIndex, int32_t byteCount, int32_t value);
int32_t SetTextData(char* record, int32_t byteIndex, int32_t byteCount, const char* hexText);

// No export throws: what fails inside one returns its failure code (-1 for the
// scrambler, the conversions, GetTextData and the writers, with an empty
// output text; 0 for the three readers; SDCARD_COPY_FAILED for the card copies).

// SD-card data-set exchange between a PC base path (hex text files) and a
// card name below the card folder "TALVO/QRM910" (binary data files). A drive
// is a mount path.
enum SdCardResult : int32_t {
  SDCARD_OK = 0,
  SDCARD_BAD_ARGUMENT = 1,  // an empty or undecodable name, or a folder with a bare name
  SDCARD_NOT_FOUND = 2,     // no removable drive holds the card folder
  SDCARD_COPY_FAILED = 3,   // a file is missing or could not be read, converted or written
};

// cardName is a base below the card folder ("SETTEI\Dept"), pcBase a PC base
// path. The destination may instead be an existing folder, which receives the
// source's last name. The exports without a drive search the removable drives.
int32_t GetFileFromSDCard(const char* cardName, const char* pcBase);
int32_t GetFileFromSDCardSelDrv(const char* cardName, const char* pcBase, const char* drive);
int32_t SetFileToSDCard(const char* pcBase, const char* cardName);
int32_t SetFileToSDCardSelDrv(const char* pcBase, const char* cardName, const char* drive);

}  // extern "C"
