# The program looks for its assets beside its real file, so both go into one folder and bin/ gets a link.

include(GNUInstallDirs)

set(home ${CMAKE_INSTALL_LIBEXECDIR}/pelmora)
set(assets ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets)

file(RELATIVE_PATH link_target /${CMAKE_INSTALL_BINDIR} /${home}/pelmora)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/link)
file(CREATE_LINK ${link_target} ${PROJECT_BINARY_DIR}/link/pelmora SYMBOLIC)

install(TARGETS pelmora RUNTIME DESTINATION ${home})
install(DIRECTORY ${assets} DESTINATION ${home})
install(DIRECTORY ${PROJECT_BINARY_DIR}/link/ TYPE BIN)
install(FILES cmake/pelmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${assets}/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps RENAME pelmora.png)
install(FILES CREDITS.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelmora)
install(DIRECTORY licenses DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelmora)
