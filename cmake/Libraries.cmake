find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_library(MBEDCRYPTO mbedcrypto REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz fribidi)

add_library(tumbra-common INTERFACE)
target_include_directories(tumbra-common INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(tumbra-common INTERFACE
    fmt::fmt glm::glm pugixml::pugixml nlohmann_json::nlohmann_json ${MBEDCRYPTO} Threads::Threads)
