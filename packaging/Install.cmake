# `cmake --install <build> --prefix DIR` lays the game out as a desktop game:
# the executable in bin/, the assets in share/taptail/ (where the game looks
# for them, relative to itself), the desktop entry, the hicolor icons and the
# AppStream metainfo.
include(GNUInstallDirs)

install(TARGETS taptail RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/taptail)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${TAPTAIL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${TAPTAIL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TAPTAIL_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${TAPTAIL_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${TAPTAIL_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
