# `cmake --install <build> --prefix <folder>` puts the program, its help, its desktop entry and its
# file type under that folder, and rebuilds the desktop's caches there, not under the prefix the
# build was configured with. Run by ctest: cmake -DBUILD=<build folder> -DWORK=<scratch> -P this.
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install into ${prefix} failed (${result}):\n${out}\n${err}")
endif()
foreach(file bin/velmora share/applications/velmora.desktop share/mime/packages/velmora.xml
             share/velmora/help/velmora_manual.html)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install has no ${file}:\n${out}")
  endif()
endforeach()
# The caches refreshed are those under the prefix given, and no tool complains of a missing folder.
find_program(update_mime update-mime-database)
if(update_mime AND NOT out MATCHES "Refreshing the file types: ${prefix}/share/mime")
  message(FATAL_ERROR "the file types were not refreshed under ${prefix}:\n${out}")
endif()
if(err MATCHES "[Nn]o such|does not exist|[Ww]arning")
  message(FATAL_ERROR "the install warns:\n${err}")
endif()
if(update_mime AND NOT EXISTS "${prefix}/share/mime/mime.cache")
  message(FATAL_ERROR "the file types under ${prefix}/share/mime were not refreshed:\n${out}")
endif()
find_program(update_desktop update-desktop-database)
if(update_desktop AND NOT EXISTS "${prefix}/share/applications/mimeinfo.cache")
  message(FATAL_ERROR "the desktop entries under ${prefix}/share/applications were not "
                      "refreshed:\n${out}")
endif()
file(REMOVE_RECURSE "${WORK}")
