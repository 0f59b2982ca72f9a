# 64-bit ARM (arm64), with Debian's gcc-aarch64-linux-gnu.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(GAME_TARGET_TRIPLET aarch64-linux-gnu)
set(GAME_TARGET_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
