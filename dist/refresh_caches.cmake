# Run by `cmake --install` after the files are in place: the desktop's file-type and program caches
# are rebuilt so design files open with the program at once. Skipped when staging into DESTDIR
# (a package build), where the package's own triggers do it.
if("$ENV{DESTDIR}" STREQUAL "")
  find_program(VELMORA_UPDATE_MIME update-mime-database)
  find_program(VELMORA_UPDATE_DESKTOP update-desktop-database)
  if(VELMORA_UPDATE_MIME)
    execute_process(COMMAND ${VELMORA_UPDATE_MIME} ${VELMORA_SHARE}/mime)
  endif()
  if(VELMORA_UPDATE_DESKTOP)
    execute_process(COMMAND ${VELMORA_UPDATE_DESKTOP} ${VELMORA_SHARE}/applications)
  endif()
endif()
