# Run by `cmake --install` after the files are in place: the desktop's file-type and program caches
# are rebuilt so design files open with the program at once. Skipped when staging into DESTDIR
# (a package build), where the package's own triggers do it. The folders are those of the prefix
# of this install (`--prefix` given to `cmake --install`, else the configured one), read here at
# install time; a tool is run only on a folder the install has put in place.
if("$ENV{DESTDIR}" STREQUAL "")
  if(IS_ABSOLUTE "${VELMORA_DATADIR}")
    set(VELMORA_SHARE "${VELMORA_DATADIR}")
  else()
    set(VELMORA_SHARE "${CMAKE_INSTALL_PREFIX}/${VELMORA_DATADIR}")
  endif()
  find_program(VELMORA_UPDATE_MIME update-mime-database)
  find_program(VELMORA_UPDATE_DESKTOP update-desktop-database)
  if(VELMORA_UPDATE_MIME AND IS_DIRECTORY "${VELMORA_SHARE}/mime/packages")
    message(STATUS "Refreshing the file types: ${VELMORA_SHARE}/mime")
    execute_process(COMMAND ${VELMORA_UPDATE_MIME} "${VELMORA_SHARE}/mime")
  endif()
  if(VELMORA_UPDATE_DESKTOP AND IS_DIRECTORY "${VELMORA_SHARE}/applications")
    message(STATUS "Refreshing the desktop entries: ${VELMORA_SHARE}/applications")
    execute_process(COMMAND ${VELMORA_UPDATE_DESKTOP} "${VELMORA_SHARE}/applications")
  endif()
endif()
