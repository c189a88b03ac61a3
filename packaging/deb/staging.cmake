# SPDX-License-Identifier: GPL-3.0-or-later
# CPack pre-build script: completes the staged Debian package with what Debian policy asks
# for and a plain `cmake --install` has no use for (copyright, changelog, compressed man
# pages, lintian overrides). Runs inside cpack, which defines the CPACK_* variables of CPackConfig.cmake and
# the staging folder.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")
set(dir_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# gzip -n leaves out the name and time stamp, so the same input gives the same bytes.
function(quillon_gzip file)
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endfunction()

file(GLOB_RECURSE manpages "${root}/share/man/*")
foreach(page IN LISTS manpages)
  if(NOT page MATCHES "\\.gz$")
    quillon_gzip("${page}")
  endif()
endforeach()

# The changelog entry carries the release date rather than the packaging time, so
# packaging the same release twice gives the same file.
execute_process(COMMAND date -u -R -d "${CPACK_QUILLON_RELEASE_DATE}"
                OUTPUT_VARIABLE QUILLON_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR QUILLON_CHANGELOG_DATE STREQUAL "")
  message(FATAL_ERROR "cannot format the release date '${CPACK_QUILLON_RELEASE_DATE}'")
endif()

foreach(d "${root}/share/doc" "${doc}")
  file(MAKE_DIRECTORY "${d}")
  file(CHMOD "${d}" DIRECTORY_PERMISSIONS ${dir_mode})
endforeach()
configure_file("${CPACK_QUILLON_DEB_DIR}/changelog.in" "${doc}/changelog" @ONLY)
configure_file("${CPACK_QUILLON_DEB_DIR}/copyright.in" "${doc}/copyright" @ONLY)
quillon_gzip("${doc}/changelog")
file(CHMOD "${doc}/changelog.gz" "${doc}/copyright" PERMISSIONS ${file_mode})

# Justified exceptions to lintian's findings, where lintian looks for them.
set(overrides "${root}/share/lintian/overrides")
foreach(d "${root}/share/lintian" "${overrides}")
  file(MAKE_DIRECTORY "${d}")
  file(CHMOD "${d}" DIRECTORY_PERMISSIONS ${dir_mode})
endforeach()
configure_file("${CPACK_QUILLON_DEB_DIR}/lintian-overrides" "${overrides}/${CPACK_PACKAGE_NAME}" COPYONLY)
file(CHMOD "${overrides}/${CPACK_PACKAGE_NAME}" PERMISSIONS ${file_mode})

# The compiler's notes (.comment) are of no use on a user's machine; Debian's own packages
# leave them out. The debug symbols are split off afterwards, by CPack.
find_program(objcopy NAMES objcopy REQUIRED)
file(GLOB programs "${root}/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${objcopy}" --remove-section=.comment "${program}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "objcopy --remove-section=.comment ${program} failed")
  endif()
endforeach()
