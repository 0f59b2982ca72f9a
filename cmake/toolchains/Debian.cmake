# Shared by the cross toolchain files: Debian's cross compilers for GAME_TARGET_TRIPLET, and the
# target's libraries and headers from an extracted Debian root (GAME_TARGET_ROOT, made by
# scripts/cross). Programs built here run under qemu-user with that root as their library prefix.
if(NOT GAME_TARGET_ROOT)
  set(GAME_TARGET_ROOT $ENV{GAME_TARGET_ROOT})
endif()
if(NOT IS_DIRECTORY "${GAME_TARGET_ROOT}/usr/lib/${GAME_TARGET_TRIPLET}")
  message(FATAL_ERROR "GAME_TARGET_ROOT (${GAME_TARGET_ROOT}) is not a ${GAME_TARGET_TRIPLET} root: "
                      "scripts/cross makes one")
endif()
# try_compile projects see the same root.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GAME_TARGET_ROOT GAME_TARGET_TRIPLET)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${GAME_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${GAME_TARGET_TRIPLET}-g++)
set(CMAKE_SYSROOT ${GAME_TARGET_ROOT})
set(CMAKE_LIBRARY_ARCHITECTURE ${GAME_TARGET_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${GAME_TARGET_ROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    "${GAME_TARGET_ROOT}/usr/lib/${GAME_TARGET_TRIPLET}/pkgconfig:${GAME_TARGET_ROOT}/usr/share/pkgconfig")
set(CMAKE_CROSSCOMPILING_EMULATOR ${GAME_TARGET_QEMU} -L ${GAME_TARGET_ROOT})
