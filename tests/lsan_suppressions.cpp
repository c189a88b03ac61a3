// SPDX-License-Identifier: GPL-3.0-or-later
// LeakSanitizer reads these from the test program itself. Fontconfig keeps a few hundred
// bytes it never frees once Qt has loaded fonts for drawing, and quillon-cli keeps its
// drawing application to the end of the process, so they show up as leaked.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
