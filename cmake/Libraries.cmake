# The system's libraries. Those found through pkg-config become PkgConfig::<name>.

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

foreach(library IN ITEMS freetype2 glesv2 harfbuzz libcrypto libcurl libzip ogg sdl2 sqlite3 stb theoradec
                         theoraenc tinygltf vorbisenc vorbisfile zlib)
  pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()
