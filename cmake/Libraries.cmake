# The system libraries. Their Debian packages are listed in scripts/packages.sh.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
# SDL asks for feature macros that g++ sets anyway, and that would put the precompiled header out of use.
set_target_properties(PkgConfig::sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(minizip REQUIRED IMPORTED_TARGET minizip)

if(PELMORA_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
    find_package(OpenSSL REQUIRED)
endif()
