# All from Debian's packages; tools/setup.sh installs them.

find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(utf8cpp REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

find_package(PkgConfig REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(vorbis REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(vorbis_encoder REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
pkg_check_modules(box2d REQUIRED IMPORTED_TARGET box2d)
pkg_check_modules(kissfft REQUIRED IMPORTED_TARGET kissfft-float)
