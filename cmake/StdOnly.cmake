# SPDX-License-Identifier: GPL-3.0-or-later
# The chart engine and the file format must stay free of any toolkit, so that they can be
# tested and reused without a display. Linking a Qt target to them fails the configure step.
function(quillon_require_std_only target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS libs ilibs)
    if(lib MATCHES "Qt" AND NOT lib MATCHES "NOTFOUND")
      message(FATAL_ERROR "${target} must link only the C++ standard library, but links ${lib}")
    endif()
  endforeach()
endfunction()
