# SPDX-License-Identifier: GPL-3.0-or-later
# Test programs are most of the build's compile time. In the optimised build types they are
# compiled without the optimiser and without debug data: what they test lives in the
# libraries, which keep the build type's flags, so the test command is done sooner.
option(QUILLON_QUICK_TESTS "Compile the test folder's programs with -O0 -g0 in optimised builds" ON)

function(quillon_quick_test_builds dir)
  if(NOT QUILLON_QUICK_TESTS)
    return()
  endif()
  quillon_collect_targets(${dir} targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
      # -U: the fortified calls need the optimiser and would only warn at -O0.
      target_compile_options(${t} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:-O0;-g0;-U_FORTIFY_SOURCE>")
    endif()
  endforeach()
endfunction()
