# Run at every build by the target urvo_demo_data: writes the demo data
# folder and the help documents anew when the builder or a source is newer
# than the stamp, or when a file the last run wrote is gone (a deleted
# demo-data folder, a picture removed by hand). The stamp lists those files.
#
#   cmake -DBUILDER=... -DSOURCE=... -DSCHEMA=... -DDATA=... -DDOC=...
#         -DSTAMP=... -DINPUTS=<;-list> -DENV=<;-list> -P DemoData.cmake

set(reason "")
if(NOT EXISTS "${STAMP}")
  set(reason "first build")
else()
  foreach(input IN LISTS INPUTS ITEMS "${BUILDER}" "${SCHEMA}")
    if("${input}" IS_NEWER_THAN "${STAMP}")
      set(reason "${input} changed")
      break()
    endif()
  endforeach()
  if(NOT reason)
    file(STRINGS "${STAMP}" written)
    if(NOT written)
      set(reason "no files listed")
    endif()
    foreach(file IN LISTS written)
      if(NOT EXISTS "${file}")
        set(reason "${file} is missing")
        break()
      endif()
    endforeach()
  endif()
endif()
if(NOT reason)
  return()
endif()

message(STATUS "Building the demo data folder (${reason})")
file(REMOVE "${STAMP}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${ENV}
          "${BUILDER}" --source "${SOURCE}" --schema "${SCHEMA}" --data "${DATA}" --doc "${DOC}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "urvo_demo_build failed (${result})")
endif()

file(GLOB_RECURSE written LIST_DIRECTORIES false "${DATA}/*" "${DOC}/*")
list(SORT written)
list(JOIN written "\n" text)
file(WRITE "${STAMP}" "${text}\n")
