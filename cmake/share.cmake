# The programs find their data in ../share/kitchora. In a build tree the content is a link, so edits need no build.
set(share ${CMAKE_BINARY_DIR}/share/kitchora)
file(MAKE_DIRECTORY ${share}/fonts)
file(RELATIVE_PATH content_from_share ${share} ${CMAKE_SOURCE_DIR}/content)
file(CREATE_LINK ${content_from_share} ${share}/content SYMBOLIC)

foreach(font Lemonada-Bold.otf NotoSansArabic-Bold.ttf NotoSans-Bold.ttf)
    file(GLOB_RECURSE found /usr/share/fonts/${font})
    if(NOT found)
        message(FATAL_ERROR "The font ${font} is not installed; scripts/install-packages installs it.")
    endif()
    list(GET found 0 found)
    file(COPY_FILE ${found} ${share}/fonts/${font} ONLY_IF_DIFFERENT)
endforeach()
