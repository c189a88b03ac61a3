# SPDX-License-Identifier: GPL-3.0-or-later
# The project's warnings, as one interface target that every target of the project links
# (quillon_apply_warnings, called once all targets exist). QUILLON_WERROR makes them errors;
# the test command turns it on, so a new warning fails there rather than piling up.
option(QUILLON_WERROR "Treat the project's warnings as errors" OFF)

add_library(quillon_warnings INTERFACE)
target_compile_options(quillon_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                       $<$<BOOL:${QUILLON_WERROR}>:-Werror>)

function(quillon_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    quillon_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Links quillon_warnings into every compiled target defined below the project's root.
function(quillon_apply_warnings)
  quillon_collect_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${t} PRIVATE quillon_warnings)
    endif()
  endforeach()
endfunction()
