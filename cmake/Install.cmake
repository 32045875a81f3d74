# Installs the game and its assets, with an entry and an icon for the desktop's menu.
# The game finds its assets at ../share/duplavo, so these places are fixed within the prefix.

install(TARGETS duplavo DESTINATION bin)
install(DIRECTORY ${DUPLAVO_ASSETS_DIR}/ DESTINATION share/duplavo MESSAGE_NEVER)
install(FILES ${DUPLAVO_ASSETS_DIR}/duplavo.svg DESTINATION share/icons/hicolor/scalable/apps)

# The entry gives the game's whole path, as the prefix need not be on PATH. Only installing knows the prefix.
set(desktop_entry ${PROJECT_BINARY_DIR}/duplavo.desktop)
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}/\" ABSOLUTE)
    configure_file([[${CMAKE_CURRENT_LIST_DIR}/duplavo.desktop.in]] [[${desktop_entry}]] @ONLY)")
install(FILES ${desktop_entry} DESTINATION share/applications)
