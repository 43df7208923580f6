# Cross-compiles the Windows program with Debian's mingw-w64 (posix threads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triple x86_64-w64-mingw32)
find_program(KOYOMARU_MINGW_CXX ${_triple}-g++-posix)
find_program(KOYOMARU_MINGW_CC ${_triple}-gcc-posix)
find_program(KOYOMARU_MINGW_RC ${_triple}-windres)
if(NOT KOYOMARU_MINGW_CXX OR NOT KOYOMARU_MINGW_CC OR NOT KOYOMARU_MINGW_RC)
  message(FATAL_ERROR
    "mingw-w64 with posix threads is missing: run tools/setup.sh "
    "(Debian packages g++-mingw-w64-x86-64-posix and binutils-mingw-w64-x86-64).")
endif()

set(CMAKE_C_COMPILER ${KOYOMARU_MINGW_CC})
set(CMAKE_CXX_COMPILER ${KOYOMARU_MINGW_CXX})
set(CMAKE_RC_COMPILER ${KOYOMARU_MINGW_RC})
set(CMAKE_FIND_ROOT_PATH /usr/${_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained executable: nothing beyond the DLLs that Windows itself ships.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Test programs of this build run under Wine, each in a private session.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/wine/run-under-wine.sh)
