# cmake --install: the program folder as it is built, which finds its files beside itself wherever it lies; a
# command that starts the station; and a desktop entry with its picture.
set(INSTALLED_PROGRAM_DIR lib/quorvane)
install(DIRECTORY ${PROGRAM_DIR}/ DESTINATION ${INSTALLED_PROGRAM_DIR} USE_SOURCE_PERMISSIONS)
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(CREATE_LINK ../${INSTALLED_PROGRAM_DIR}/Velmar \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/quorvane\" SYMBOLIC)")
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/quorvane.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/quorvane.svg DESTINATION share/icons/hicolor/scalable/apps)
