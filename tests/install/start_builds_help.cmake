# The start script builds one target and starts the program: building that target must bring the
# help pages beside the program, or every help topic says it is not installed. Asks the build tool
# what the target depends on (without building, so the help folder the screen tests read is left
# alone) and looks for the copy of the help folder among it. Run by ctest:
# cmake -DSOURCE=<source folder> -DBUILD=<build folder> -P this.
file(READ "${SOURCE}/scripts/run.sh" script)
if(NOT script MATCHES "--target ([A-Za-z0-9_]+)")
  message(FATAL_ERROR "scripts/run.sh names no target it builds")
endif()
set(target "${CMAKE_MATCH_1}")
execute_process(COMMAND ${CMAKE_COMMAND} -LA -N "${BUILD}" OUTPUT_VARIABLE cache)
string(REGEX MATCH "CMAKE_MAKE_PROGRAM:[A-Z]+=([^\n]*)" _ "${cache}")
set(tool "${CMAKE_MATCH_1}")
get_filename_component(tool_name "${tool}" NAME)
if(tool_name MATCHES "ninja")
  # The target's inputs, its order-only ones (what is built before it) among them.
  execute_process(COMMAND "${tool}" -C "${BUILD}" -t query ${target}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  set(wanted "\\|\\| velmora_help")
else()
  execute_process(COMMAND "${tool}" -C "${BUILD}" -n ${target}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  set(wanted "copy_directory [^\n]*/help [^\n]*/help")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "asking the build tool about ${target} failed:\n${out}\n${err}")
endif()
if(NOT out MATCHES "${wanted}")
  message(FATAL_ERROR "building ${target} (as scripts/run.sh does) does not copy the help pages:"
                      "\n${out}")
endif()
if(NOT EXISTS "${BUILD}/help/velmora_manual.html")
  message(FATAL_ERROR "no help pages beside the program in ${BUILD}/help")
endif()
