find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED sdl2 SDL2_image SDL2_mixer raqm fribidi freetype2 libutf8proc yaml-0.1)
pkg_check_modules(PLATFORM_LIBRARIES REQUIRED sdl2 libcurl libcrypto)
pkg_check_modules(HTTP_SERVER REQUIRED cpp-httplib)

# Everything compiles with the same flags, so that one precompiled header serves all targets. That is why the
# libraries' own flags are not taken from pkg-config.
include_directories(SYSTEM ${ENGINE_LIBRARIES_INCLUDE_DIRS})
include_directories(${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools ${CMAKE_SOURCE_DIR}/tests)
add_compile_definitions(FMT_SHARED)

# Gives a target every .cpp file below a folder.
function(add_sources_below target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
endfunction()
