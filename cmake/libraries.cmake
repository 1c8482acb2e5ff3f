# The system libraries. scripts/packages.txt names the packages that hold them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(benchmark REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(SystemLibraries REQUIRED
                  fontconfig freetype2 libavcodec libavformat libavutil libcurl libswscale libzip ode pugixml
                  sdl2 SDL2_image SDL2_mixer spdlog)

# Every target compiles with the same flags, so that all of them can share one precompiled header.
include_directories(SYSTEM ${SystemLibraries_INCLUDE_DIRS})
add_compile_options(${SystemLibraries_CFLAGS_OTHER})
link_libraries(${SystemLibraries_LINK_LIBRARIES} fmt::fmt Threads::Threads)

# Debian's own interpreter has openpyxl and numpy; another may come first on PATH.
set(PYTHON /usr/bin/python3 -B)
