# SPDX-License-Identifier: GPL-3.0-or-later
# The newest entries of the Debian changelog and of the AppStream releases name the project's
# version, so a new version cannot be packed with the old history.
# Usage: cmake -DVERSION=… -DCHANGELOG=… -DMETAINFO=… -P release_entries.cmake
file(STRINGS "${CHANGELOG}" first_line LIMIT_COUNT 1)
if(NOT first_line MATCHES "^fraktale \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG}: die erste Zeile nennt keine Version: ${first_line}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG}: neuester Eintrag ${CMAKE_MATCH_1}, das Projekt ist ${VERSION}")
endif()

file(READ "${METAINFO}" metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\" date=\"([0-9-]+)\"")
  message(FATAL_ERROR "${METAINFO}: kein <release> mit Version und Datum")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${METAINFO}: neueste Ausgabe ${CMAKE_MATCH_1}, das Projekt ist ${VERSION}")
endif()
message(STATUS "Changelog und Metadaten nennen ${VERSION}")
