# The game finds its data beside its own folder, so an installation can be moved as a whole.
install(TARGETS kitchora RUNTIME DESTINATION bin)
install(DIRECTORY ${share}/baked ${share}/fonts DESTINATION share/kitchora PATTERN *.d EXCLUDE)
install(DIRECTORY content DESTINATION share/kitchora
        REGEX "/content/(art|music|sounds)$" EXCLUDE)
install(FILES packaging/kitchora.svg DESTINATION share/icons/hicolor/scalable/apps)

# The desktop entry also handles kitchora:// links. It names the program in full, so it is written when the prefix is known.
install(CODE "set(entry_source \"${CMAKE_SOURCE_DIR}/packaging/kitchora.desktop.in\")")
install(CODE [[
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
    set(program "${prefix}/bin/kitchora")
    set(entries "$ENV{DESTDIR}${prefix}/share/applications")
    configure_file("${entry_source}" "${entries}/kitchora.desktop" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${prefix}/share/applications/kitchora.desktop")
    execute_process(COMMAND update-desktop-database "${entries}" OUTPUT_QUIET ERROR_QUIET)
]])
