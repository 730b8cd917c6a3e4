# Builds for 64-bit Windows on this Debian machine, with Debian's MinGW-w64
# cross compiler (g++-mingw-w64-x86-64-posix). Used to build Qt for Windows
# (scripts/windows-qt.sh) and, chained from the toolchain file that Qt build
# installs, the program itself (scripts/windows.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
# The -posix compilers: their C++ library implements std::thread and its
# kin on POSIX threads (winpthreads); the -win32 ones leave them out, and the
# program prints on a worker thread.
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# Headers and libraries come from the MinGW tree only, never from the
# machine's own /usr; programs (moc, the pictures' renderer) are the machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program is one file: the C and C++ runtimes and the threads library
# linked in, so nothing has to be copied beside it for Windows (or Wine) to
# start it. Windows' own libraries stay DLLs, as they must.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
