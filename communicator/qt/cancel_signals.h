#pragma once
// A termination request (SIGINT, SIGTERM) asks a running communicator to stop
// as its Cancel button does, so that the run still ends with a result and
// without temporary files. The first request is handled; a second one ends
// the process at once.

namespace communicator {

// Installs the handlers; the descriptor becomes readable once a request came.
void InstallCancelSignals();
// -1 before InstallCancelSignals.
int CancelSignalFd();

}  // namespace communicator
