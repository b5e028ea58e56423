# Fails when a text catalogue is not up to date with the code, or holds an entry that is not finished.
# Runs lupdate over copies in WORK, exactly as the update_translations target would over the tracked files,
# and compares; the tracked catalogues are never written.
#   cmake -DLUPDATE=... -DPROJECT_IN=... -DPROJECT_SCRIPT=... -DOPTIONS=... -DCATALOGUES=... -DWORK=... -P CheckCatalogues.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
    COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT_IN} -DOUT_FILE=${WORK}/project.json -P ${PROJECT_SCRIPT}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the lupdate project could not be written from ${PROJECT_IN}")
endif()

set(problems "")
foreach(name orlisk_fr orlisk_ar orlisk_en)
    set(tracked ${CATALOGUES}/${name}.ts)
    set(copy ${WORK}/${name}.ts)
    file(COPY_FILE ${tracked} ${copy})
    set(extra "")
    if(name STREQUAL "orlisk_en")
        set(extra -pluralonly)
    endif()
    execute_process(COMMAND ${LUPDATE} -project ${WORK}/project.json ${OPTIONS} ${extra} -ts ${copy}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}.ts:\n${output}")
    endif()
    file(READ ${tracked} before)
    file(READ ${copy} after)
    if(NOT before STREQUAL after)
        execute_process(COMMAND diff -u ${tracked} ${copy} OUTPUT_VARIABLE difference)
        string(APPEND problems "${name}.ts is out of date with the code "
            "(cmake --build <build dir> --target update_translations, then translate):\n${difference}\n")
    endif()
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?(<extracomment>[^<]*</extracomment>[^<]*)?<translation type=\"(unfinished|vanished|obsolete)\"" unfinished "${after}")
    foreach(entry IN LISTS unfinished)
        string(REGEX REPLACE "<translation.*" "" entry "${entry}")
        string(APPEND problems "${name}.ts: not finished: ${entry}\n")
    endforeach()
    string(REGEX MATCHALL "<translation type=\"(unfinished|vanished|obsolete)\"" flagged "${after}")
    list(LENGTH flagged flagged_count)
    list(LENGTH unfinished listed_count)
    if(flagged_count GREATER listed_count)
        math(EXPR others "${flagged_count} - ${listed_count}")
        string(APPEND problems "${name}.ts: ${others} more entries not finished\n")
    endif()
endforeach()

if(problems)
    message(FATAL_ERROR "${problems}")
endif()
message(STATUS "the catalogues are up to date and finished")
