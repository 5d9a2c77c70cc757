# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when an object file defines code under any global name but ALLOWED. Inline functions
# and templates that it compiled out of line are defined in other objects too, and the linker
# keeps one copy for all: from an object built for wider processors, that copy would crash the
# program on the others.
execute_process(COMMAND "${NM}" --defined-only --demangle "${OBJECT}"
                OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${OBJECT}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(shared "")
set(allowed_seen FALSE)
foreach(line IN LISTS lines)
  # T: global code, W: weak code (inline functions, templates), i: indirect functions.
  if(line MATCHES "^[0-9a-f]+ [TWi] (.*)$")
    if(CMAKE_MATCH_1 STREQUAL ALLOWED)
      set(allowed_seen TRUE)
    else()
      string(APPEND shared "\n  ${CMAKE_MATCH_1}")
    endif()
  endif()
endforeach()
if(NOT allowed_seen)
  message(FATAL_ERROR "${OBJECT} does not define ${ALLOWED}")
endif()
if(shared)
  message(FATAL_ERROR "${OBJECT} defines code others may share:${shared}")
endif()
message(STATUS "${OBJECT}: only ${ALLOWED}")
