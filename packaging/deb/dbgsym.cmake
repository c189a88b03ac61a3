# SPDX-License-Identifier: GPL-3.0-or-later
# CPack post-build script: CPack writes the debug-symbols package's md5sums with the
# staging folder's absolute paths, which no installed file has (dpkg --verify and debsums
# would fail) and which make every build folder give other bytes. The package is rebuilt
# with the paths relative to /, as dpkg-deb writes them for the main package.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

foreach(pkg IN LISTS CPACK_PACKAGE_FILES)
  if(NOT pkg MATCHES "\\.ddeb$")
    continue()
  endif()
  set(tree "${pkg}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb --raw-extract "${pkg}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
  file(READ "${tree}/DEBIAN/md5sums" sums)
  string(REGEX REPLACE "  [^\n]*/usr/lib/debug/" "  usr/lib/debug/" sums "${sums}")
  file(WRITE "${tree}/DEBIAN/md5sums" "${sums}")
  # dpkg-deb takes its times from SOURCE_DATE_EPOCH where that is set, like CPack.
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${tree}" "${pkg}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()
