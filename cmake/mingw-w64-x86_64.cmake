# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (GCC with POSIX
# threads, so std::thread and friends work). Everything is linked
# statically: the programs need no DLL of the compiler beside them. The tests
# run under Wine, which CMake calls for test discovery and for ctest.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QN_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QN_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QN_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${QN_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${QN_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(QN_WINE NAMES wine wine64)
if(QN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QN_WINE})
endif()
