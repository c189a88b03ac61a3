# SPDX-License-Identifier: GPL-3.0-or-later
# Translations: NAME.ts files built to NAME.qm by Qt's lrelease (Debian: qt6-l10n-tools).
include(GNUInstallDirs)
# Where the program's own .qm files are installed; the program finds them from its own folder.
set(QUILLON_TRANSLATIONS_DIR ${CMAKE_INSTALL_DATADIR}/quillon/translations)

find_program(QUILLON_LRELEASE NAMES lrelease-qt6 lrelease
             HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin)

# quillon_add_qm(<target> <folder> <ts file>...): a target that builds each NAME.ts into
# <folder>/NAME.qm; the .qm paths are in the target's QM_FILES property.
function(quillon_add_qm target dir)
  if(NOT QUILLON_LRELEASE)
    message(FATAL_ERROR "Qt's lrelease was not found: install qt6-l10n-tools (scripts/setup.sh)")
  endif()
  set(qms)
  foreach(ts IN LISTS ARGN)
    get_filename_component(abs "${ts}" ABSOLUTE)
    get_filename_component(name "${ts}" NAME_WE)
    set(qm "${dir}/${name}.qm")
    add_custom_command(OUTPUT "${qm}"
                       COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
                       COMMAND "${QUILLON_LRELEASE}" -silent "${abs}" -qm "${qm}"
                       DEPENDS "${abs}" VERBATIM)
    list(APPEND qms "${qm}")
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${qms})
  set_target_properties(${target} PROPERTIES QM_FILES "${qms}")
endfunction()
