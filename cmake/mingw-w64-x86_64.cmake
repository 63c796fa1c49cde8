# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix-thread compilers, so
# std::thread and std::mutex work). Everything is linked statically: the programs need no
# runtime DLLs beside them. Programs built here run through wine (scripts/wine-run.sh) in a
# prefix of the build folder, so ctest runs them as it runs native tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SAROVEL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${SAROVEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SAROVEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${SAROVEL_MINGW_TRIPLET}-windres)

# Libraries and headers come from the target's root (more roots may be appended, such as a Qt
# built for Windows); programs that run during the build come from this machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${SAROVEL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
# Plugins (Qt's platform and style plugins) are modules.
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh ${CMAKE_BINARY_DIR}/wine)
