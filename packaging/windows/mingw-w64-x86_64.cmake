# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler (posix threads).
#
# The prefixes of the libraries built for Windows (Qt, GoogleTest, the header-only
# libraries) come from BALVESTRA_WINDOWS_PREFIXES or else from the file that
# packaging/windows/build-deps.sh leaves in the cache folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

if(NOT BALVESTRA_WINDOWS_PREFIXES AND NOT DEFINED ENV{BALVESTRA_WINDOWS_PREFIXES})
  if(DEFINED ENV{BALVESTRA_CACHE})
    set(balvestra_cache "$ENV{BALVESTRA_CACHE}")
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(balvestra_cache "$ENV{XDG_CACHE_HOME}/balvestra")
  else()
    set(balvestra_cache "$ENV{HOME}/.cache/balvestra")
  endif()
  include("${balvestra_cache}/mingw-prefixes.cmake" OPTIONAL)
elseif(NOT BALVESTRA_WINDOWS_PREFIXES)
  set(BALVESTRA_WINDOWS_PREFIXES "$ENV{BALVESTRA_WINDOWS_PREFIXES}")
endif()
# try_compile projects see the same prefixes.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BALVESTRA_WINDOWS_PREFIXES)

# Only Windows libraries and headers are found; programs (moc, rcc) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet} ${BALVESTRA_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and test discovery run the programs under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")

# The host's Qt of the same version provides moc, rcc and uic.
set(QT_HOST_PATH /usr CACHE PATH "Host Qt prefix")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Host Qt CMake packages")
