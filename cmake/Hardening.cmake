# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening for every build type, so the programs that read .qln files and command
# lines from anyone keep a memory fault from becoming code execution. scripts/package.sh
# adds dpkg-buildflags on top; these are the same flags, so a plain Release build matches.
option(QUILLON_HARDENING "Stack protector, fortified libc calls, control-flow protection, PIE and full RELRO" ON)
if(NOT QUILLON_HARDENING)
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection
                    -Wformat -Werror=format-security)
# The fortified calls need the optimiser (an -O0 Debug build would only warn), and under the
# sanitizers they would hide the very overflows being looked for.
if(NOT QUILLON_SANITIZE)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
# Every object compiled here carries the control-flow marking, but Debian 12's C start files
# (crt1.o, crti.o: plain calls and returns) do not, and the linker would drop the marking
# for the whole program. Linux enforces no user-space IBT, and shadow stacks stay off
# until every loaded library is marked, so the marking changes nothing before then.
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:-z,ibt,-z,shstk" QUILLON_LINKER_CET)
if(QUILLON_LINKER_CET)
  add_link_options(LINKER:-z,ibt LINKER:-z,shstk)
endif()
