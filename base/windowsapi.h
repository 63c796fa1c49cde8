#pragma once

// The Windows API for this system's few calls of it: without the min and max macros, which
// would break std::min and std::max, and without the parts no file here uses. Included only by
// the files for Windows (name_win.cpp).

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <io.h>
#include <windows.h>
