# Writes the records of what the compiler includes (see compiled_includes.cmake) for one share of
# the sources below the roots: entries SHARD, SHARD + SHARDS, ... of compile_commands.json, from 0.
#
# cmake -DCOMMANDS=<compile_commands.json> -DROOTS=<dir,...> -DSHARD=<k> -DSHARDS=<n>
#       -DOUTPUT=<file> -P record_includes.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/compiled_includes.cmake)

get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
file(READ ${COMMANDS} json)
string(JSON count LENGTH "${json}")
set(records "")
if(SHARD LESS count)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${SHARD} ${last} ${SHARDS})
        compile_command("${json}" ${index} file directory flags)
        set(source "${file}")
        encode_path(source)
        real_path(source "${source}" "${directory}")
        below_roots(below "${source}")
        if(below)
            compiled_includes(found "${file}" "${directory}" ${OUTPUT}.scratch ${flags})
            list(APPEND records ${found})
        endif()
    endforeach()
endif()
list(REMOVE_DUPLICATES records)
list(JOIN records "\n" text)
file(WRITE ${OUTPUT} "${text}\n")
