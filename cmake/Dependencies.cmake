# Every dependency comes from Debian's packages; nothing is downloaded at build time.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(Bullet REQUIRED)        # the find module; Debian's config file is broken
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)         # the record codec's benchmark baseline
find_package(nlohmann_json 3.11 REQUIRED)
find_package(glm REQUIRED)
find_package(Freetype REQUIRED)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(DEFLATE REQUIRED IMPORTED_TARGET libdeflate)

if(NOT EXISTS /usr/include/stb/stb_image.h)
  message(FATAL_ERROR "stb headers not found: run scripts/setup (package libstb-dev)")
endif()
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE /usr/include/stb)

if(BAKERY_TESTS)
  find_package(GTest REQUIRED)
endif()
if(BAKERY_BENCH)
  find_package(benchmark REQUIRED)
endif()

add_library(bullet_physics INTERFACE)
target_include_directories(bullet_physics SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bullet_physics INTERFACE ${BULLET_LIBRARIES})
