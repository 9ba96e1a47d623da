#pragma once
// The exports of libportwire.so: the register link over serial, TCP and USB
// and the transfer of a data set in one call. Strings are narrow,
// NUL-terminated code page 932; paths may use "\" or "/". Every call but
// Pw_Initialize, Pw_Version and Pw_End returns a PwResult code.
//
// One caller thread drives the library; only Pw_Cancel may come from another
// thread while a transfer runs. The library keeps no pointer into the caller's
// records after a call returns, but cuts commandText in place at its first CR.
//
// The records are natural C structures: integers are 32 bits, text fields
// are pointers. Times are milliseconds.

#include <stdint.h>

#if defined(__GNUC__)
#define PW_API __attribute__((visibility("default")))
#else
#define PW_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef enum PwResult {
  PW_OK = 0,
  PW_ERR_HEADER_FILE = 3,      // header file cannot be opened, read, created or written
  PW_ERR_DATA_FILE = 4,        // a data file cannot be opened, read, created or written
  PW_ERR_NOT_HEADER = 23,      // the first unit received for a file lacks "/HDR1/"
  PW_ERR_DSR_LOST = 31,        // serial: DSR went off
  PW_ERR_CD_LOST = 32,         // serial: carrier lost for 30 s
  PW_ERR_CD_BUSY = 33,         // serial, half duplex: carrier did not drop within 5 s
  PW_ERR_CTS_TIMEOUT = 34,     // serial: CTS did not come on in time
  PW_ERR_NO_LINK = 35,         // no link open, or the open failed
  PW_ERR_CANCELLED = 36,       // the cancel request was set
  PW_ERR_UNEXPECTED_EOT = 37,  // serial: EOT where an answer or data was expected
  PW_ERR_SEND_RETRIES = 38,    // TCP: send attempts used up
  PW_ERR_TIMEOUT = 39,         // no answer in time
  PW_ERR_LINE_DOWN = 40,       // serial: the line is not up
  PW_ERR_ALREADY_OPEN = 41,    // that link kind is open already
  PW_ERR_STATE = 50,           // wrong state, or an argument value that is not accepted
  PW_ERR_STARTUP = 55,         // a thread of the library could not be started
  PW_ERR_TCP_RECEIVE = 82,     // TCP: receive failed, connection closed, bad checksum or length
  PW_ERR_TCP_ABORT = 84,       // TCP: the register aborted or closed before a send
  PW_ERR_USB_OPEN = 85,        // USB: the device cannot be opened
  PW_ERR_USB_OPENING = 86,     // USB: the opening answer was not of kind 1
  PW_ERR_USB_READ = 87,        // USB: a read failed or the device was removed
  PW_ERR_USB_WRITE = 88,       // USB: a write failed or the device was removed
  PW_ERR_USB_ABORT = 89        // USB: the register sent an abort packet
} PwResult;

typedef struct PwOpenRsParams {
  const char* terminalId;  // its first 6 characters are the register's terminal number
  int32_t comPort;         // COMn
  int32_t baudIndex;       // 0..4 = 2400, 4800, 9600, 19200, 38400 baud
  int32_t duplexMode;      // 0 half, 1 full, 2 full with the modem lines ignored
} PwOpenRsParams;

typedef struct PwOpenNwkParams {
  const char* registerAddress;  // dotted IPv4 address of the register
  const char* pcAddress;        // dotted IPv4 address of the PC; its last number is the id byte
  int32_t port;                 // only the low 16 bits are used
} PwOpenNwkParams;

typedef struct PwOpenUsbParams {
  const char* deviceName;  // the register's device node name
} PwOpenUsbParams;

typedef struct PwTransferControl {
  int32_t direction;  // 1 the PC sends, anything else the PC receives
  int32_t linkStart;  // serial: 0 poll, 1 ENQ, 2 none; USB: 0 kind 0x0F, 1 kind 1, else none
  char* commandText;  // the job jobSpec text, or null; cut in place at its first CR
  int32_t tcpReceiveTimeout;   // TCP: receive time-out of this and later calls
  int32_t retries;             // serial: resends; TCP: send attempts per packet
  int32_t responseTimeout;     // serial: answer wait; TCP: pause between send attempts
  int32_t textReceiveTimeout;  // not used
  int32_t pollRetries;         // serial: poll resends
  int32_t pollTimeout;         // serial: poll answer wait
  int32_t endWithPlainEot;     // serial, PC sends: non-zero ends with a plain EOT
  int32_t keepOpen;            // 1: no end of the job, a pause instead
} PwTransferControl;

typedef struct PwHeaderFileParams {
  int32_t csvFormat;       // 0 hexadecimal text, 1 CSV (receiving: any non-zero is CSV)
  const char* path;        // the ".fds" file
  int32_t receiveTimeout;  // serial: wait for each header
} PwHeaderFileParams;

typedef struct PwDataFileParams {
  int32_t csvFormat;       // 0 hexadecimal text, non-zero CSV
  int32_t byteTotal;       // receiving: characters written, separators included, line ends not
  const char* path;        // the first data file "<base>.dat"; further parts are derived from it
  int32_t receiveTimeout;  // serial: wait for each data block
} PwDataFileParams;

typedef struct PwSendFileParams {
  const char* path;         // the file to send
  int32_t responseTimeout;  // serial only
} PwSendFileParams;

PW_API int32_t Pw_Initialize(void);
PW_API int32_t Pw_Open_RS(const PwOpenRsParams* params);
PW_API int32_t Pw_Open_NWK(const PwOpenNwkParams* params);
PW_API int32_t Pw_Open_USB(const PwOpenUsbParams* params);
PW_API int32_t Pw_WriteRead(PwTransferControl* control, const PwHeaderFileParams* header,
                            PwDataFileParams* data);
PW_API int32_t Pw_Write(const PwSendFileParams* file);
PW_API int32_t Pw_Read(PwDataFileParams* file);
PW_API int32_t Pw_EchoBack(PwTransferControl* control, const PwSendFileParams* request,
                           PwDataFileParams* answer);
PW_API int32_t Pw_SignalWrite(int32_t lines);
PW_API int32_t Pw_Close(void);
PW_API void Pw_End(void);
PW_API int32_t Pw_Cancel(int32_t request);
// Copies the version text ("Ver 1.1") into the buffer *text points to.
PW_API int32_t Pw_Version(char** text);

#ifdef __cplusplus
}  // extern "C"
#endif
