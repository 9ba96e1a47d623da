# Copies the text file INPUT to OUTPUT with CR LF line ends. The text must be
# plain ASCII, which code page 932 holds unchanged.
file(READ "${INPUT}" text)
string(REGEX MATCH "[^\t\n\r -~]" foreign "${text}")
if(NOT foreign STREQUAL "")
  message(FATAL_ERROR "${INPUT} holds a character other than ASCII")
endif()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
