# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack before it packs: compresses every manual page in the staging folder, as Debian
# keeps them (gzip at its best, without name and time, so the package is reproducible).
find_program(GZIP gzip REQUIRED)
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS files)
  if(file MATCHES "/share/man/([a-z_A-Z@.]+/)?man[1-9][^/]*/[^/]+\\.[1-9][^/.]*$"
     AND NOT IS_SYMLINK "${file}")
    execute_process(COMMAND "${GZIP}" --best --no-name --force "${file}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
