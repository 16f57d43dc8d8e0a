# The installed libraries that we call. scripts/packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(MD REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(TOML REQUIRED IMPORTED_TARGET tomlplusplus)

find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(date REQUIRED)
find_package(box2d REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
