# The demo data folder's build step, run as the build runs it on a folder of
# its own: a first run writes the folder, a run with nothing changed writes
# nothing, and a run after a source was edited, or after the folder (or one
# file of it) was deleted, writes it again. The sources it is given are a
# file of its own, which it touches as an edit would.
#
#   cmake -DSCRIPT=DemoData.cmake -DBUILDER=... -DSOURCE=... -DSCHEMA=...
#         -DWORK=<empty folder> -DENV=<;-list> -P DemoDataWrittenAnew.cmake

set(data "${WORK}/demo-data")
set(doc "${WORK}/doc")
set(stamp "${WORK}/demo-data.stamp")
set(source "${WORK}/source.txt")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${source}" "a source of the demo folder\n")

function(build_step expect)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DBUILDER=${BUILDER} -DSOURCE=${SOURCE} -DSCHEMA=${SCHEMA} -DDATA=${data}
            -DDOC=${doc} -DSTAMP=${stamp} "-DINPUTS=${source}" "-DENV=${ENV}" -P ${SCRIPT}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the build step failed (${result}): ${output}")
  endif()
  string(FIND "${output}" "Building the demo data folder" at)
  if(expect AND at EQUAL -1)
    message(FATAL_ERROR "${expect}: the folder was not written: ${output}")
  elseif(NOT expect AND NOT at EQUAL -1)
    message(FATAL_ERROR "nothing changed, yet the folder was written: ${output}")
  endif()
  foreach(file urvo.dat urvo.ini ProdPics/dummy)
    if(NOT EXISTS "${data}/${file}")
      message(FATAL_ERROR "${data}/${file} is missing after the build step")
    endif()
  endforeach()
endfunction()

build_step("the first build")
build_step("")
file(TOUCH "${source}")
build_step("an edited source")
build_step("")
file(REMOVE_RECURSE "${data}")
build_step("a deleted folder")
file(GLOB documents "${doc}/*/*.pdf")
list(GET documents 0 document)
file(REMOVE "${document}")
build_step("a deleted help document")
if(NOT EXISTS "${document}")
  message(FATAL_ERROR "${document} was not written again")
endif()
file(REMOVE_RECURSE "${WORK}")
