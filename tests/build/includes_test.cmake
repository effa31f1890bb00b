# The include check refuses every path that could climb past the layer links, and passes a
# folder whose includes are all "LAYER/name.h" or its own files. Run with -DCHECK=the check's
# script and -DWORK=a scratch folder.
set(cases
    "ok|#include \"engine/state.h\"\n#include \"local.h\"\n#include <vector>"
    "bad|#include \"../search/expert.h\""
    "bad|#include \"./local.h\""
    "bad|#include \"/usr/include/stdio.h\""
    "bad|#include \"engine/../search/expert.h\""
    "bad|  #  include \"engine/sub/..\""
    "ok|#include \"engine/..name.h\"")
set(n 0)
foreach(case ${cases})
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 expected)
    list(GET parts 1 text)
    math(EXPR n "${n} + 1")
    set(folder ${WORK}/case${n})
    file(REMOVE_RECURSE ${folder})
    file(MAKE_DIRECTORY ${folder})
    file(WRITE ${folder}/a.cpp "${text}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DSTAMP=${folder}/stamp -P ${CHECK}
                    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(expected STREQUAL "ok" AND NOT rc EQUAL 0)
        message(FATAL_ERROR "refused a sound include: ${text}")
    elseif(expected STREQUAL "bad" AND rc EQUAL 0)
        message(FATAL_ERROR "let through: ${text}")
    endif()
endforeach()
