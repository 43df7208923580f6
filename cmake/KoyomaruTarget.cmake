# Text is Shift_JIS at run time: sources are UTF-8 and every literal is stored as code page 932.
function(koyomaru_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(KOYOMARU_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP932)
  else()
    # clang (used only for the fuzzers) can store literals only as UTF-8; the fuzz targets
    # never compare against Japanese literals, so their encoding does not matter there.
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8)
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# GoogleTest: Debian ships the sources, so the Windows build compiles its own copy.
macro(koyomaru_find_gtest)
  if(NOT TARGET GTest::gtest_main)
    if(WIN32)
      if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
        message(FATAL_ERROR
          "GoogleTest sources not found: install Debian's googletest (tools/setup.sh does)")
      endif()
      set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
      set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
      add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    else()
      find_package(GTest)
      if(NOT GTest_FOUND)
        message(FATAL_ERROR
          "GoogleTest not found: install Debian's libgtest-dev (tools/setup.sh does)")
      endif()
    endif()
  endif()
endmacro()
