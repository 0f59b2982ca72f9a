# 32-bit ARM with hardware floating point (armhf), with Debian's gcc-arm-linux-gnueabihf.
set(CMAKE_SYSTEM_PROCESSOR armv7-a)
set(GAME_TARGET_TRIPLET arm-linux-gnueabihf)
set(GAME_TARGET_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
