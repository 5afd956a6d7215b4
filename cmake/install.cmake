# `cmake --install build --prefix DIR` gives a game that runs from anywhere:
# the programs in bin/, the baked resources in share/kalvette/res (the game
# looks there from bin/), and a desktop entry with its icon.
include(GNUInstallDirs)

install(TARGETS kalvette kalvette-sandbox RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/res/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kalvette/res)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/kalvette.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/kalvette.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/kalvette.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
