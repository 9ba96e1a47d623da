# cmake -DRUNTIME_DIR=<folder> -P run_qt_step.cmake -- <program> [args...]
# Runs a build step that runs Qt on the offscreen platform (pictures drawn,
# real windows photographed, the manual typeset), so that it prints nothing
# when it succeeds: Qt gets a private runtime folder
# (else it says it made one), and the offscreen platform's notice that it
# cannot pass a window's size hints on is dropped. Anything else the program
# prints is shown; when it fails, everything it printed is.
set(command "")
set(after_separator FALSE)
foreach(index RANGE 1 ${CMAKE_ARGC})
  if(index EQUAL CMAKE_ARGC)
    break()
  endif()
  if(after_separator)
    list(APPEND command "${CMAKE_ARGV${index}}")
  elseif(CMAKE_ARGV${index} STREQUAL "--")
    set(after_separator TRUE)
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "run_qt_step.cmake: no program given after --")
endif()

file(MAKE_DIRECTORY "${RUNTIME_DIR}")
file(CHMOD "${RUNTIME_DIR}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} "${RUNTIME_DIR}")

execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  list(JOIN command " " command_line)
  message(FATAL_ERROR "${command_line} failed (${result}):\n${output}")
endif()
string(REGEX REPLACE "This plugin does not support propagateSizeHints\\(\\)\n?" "" output
                     "${output}")
if(NOT output STREQUAL "")
  message("${output}")
endif()
