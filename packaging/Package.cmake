# The launcher, its icon and the Debian package; the binary and the udev rule install with their
# folders.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/korvane-editor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvane-editor)
set(CPACK_PACKAGE_VENDOR Halveno)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the Korvane switching unit")
set(CPACK_PACKAGE_DESCRIPTION "Edits the presets, routings, songs, setlists, switches and settings of a \
Halveno Korvane over USB, keeps them in data files and updates the unit's firmware.")
set(CPACK_PACKAGE_CONTACT "Korvane Editor developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# The libraries from what the binary links; Qt's platform plugins and the fonts it asks for are
# loaded at run time, so no link names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-inconsolata")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/postinst ${CMAKE_CURRENT_LIST_DIR}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

if(KORVANE_TESTS)
    find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
    add_test(NAME packaging.InstallsTheProgramItsRuleLauncherAndIcons
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/check-install ${PROJECT_BINARY_DIR} ${DESKTOP_FILE_VALIDATE})
endif()
