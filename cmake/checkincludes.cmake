# Run at build time for one folder (FOLDER): every include names a file of the folder itself or a
# layer's header as "LAYER/name.h". A path that climbs out of the folder ("../shell/x.h", or
# "engine/../search/expert.h" through a layer link) would reach past the layer links, so any ".."
# in it, or a path from the root, stops the build. Touches STAMP when all is well.
file(GLOB sources ${FOLDER}/*.cpp ${FOLDER}/*.h)
set(faults "")
foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
        if(line MATCHES "include[ \t]*\"(\\.|/)" OR line MATCHES "include[ \t]*\"[^\"]*/\\.\\.[/\"]")
            string(APPEND faults "\n  ${source}: ${line}")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Include a layer's header as \"LAYER/name.h\", not by a path:${faults}")
endif()
file(TOUCH ${STAMP})
