# Runs the folder order check on broken_tree/, where each kind of fault is planted, and fails unless
# it reports each one with its file, line and rule, and nothing else.
#
# cmake -DCOMPILER=<c++> -DWORK_DIR=<dir> -P folder_order_test.cmake

cmake_minimum_required(VERSION 3.25)

set(tree ${CMAKE_CURRENT_LIST_DIR}/broken_tree)
set(expected
    "base/random.cpp:4: base includes game, which comes after it"
    "game/title.cpp:5: game includes shell, which comes after it"
    "game/window.cpp:2: game includes the SDL backend"
    "scenario/unused.h:4: scenario includes game, which comes after it"
    "screens/cursor.h:3: names SDL outside platform/sdl"
    "screens/flow_parts.h:3: screens includes scenario, which comes after it"
    "screens/late.h:4: screens includes scenario, which comes after it"
    "screens/root_flow.cpp:3: screens includes scenario, which comes after it"
    "screens/text_lines.cpp:16: screens includes game, which comes after it"
    "tools/notes.h: lies in tools, which is not among the folders")

# The tree's compile_commands.json, as the build would write it.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB_RECURSE sources ${tree}/*.cpp)
set(entries "")
foreach(source IN LISTS sources)
    set(command "${COMPILER} -I${tree} -std=c++20 -o ${source}.o -c ${source}")
    set(entry "{}")
    string(JSON entry SET "${entry}" directory "\"${WORK_DIR}\"")
    string(JSON entry SET "${entry}" command "\"${command}\"")
    string(JSON entry SET "${entry}" file "\"${source}\"")
    list(APPEND entries "${entry}")
endforeach()
list(JOIN entries ",\n" json)
file(WRITE ${WORK_DIR}/compile_commands.json "[\n${json}\n]\n")

set(scripts ${CMAKE_CURRENT_LIST_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -DCOMMANDS=${WORK_DIR}/compile_commands.json
                        -DROOTS=${tree} -DSHARD=0 -DSHARDS=1 -DOUTPUT=${WORK_DIR}/includes.txt
                        -P ${scripts}/record_includes.cmake
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Recording the includes failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DCOMMANDS=${WORK_DIR}/compile_commands.json
                        -DSOURCE_DIR=${tree} -DROOTS=${tree}
                        -DFOLDERS=base,platform,screens,scenario,game,shell
                        -DRECORDS=${WORK_DIR}/includes.txt -P ${scripts}/folder_order.cmake
                RESULT_VARIABLE result ERROR_VARIABLE report)

string(REGEX MATCHALL "[^\n]+" lines "${report}")
set(reported "")
foreach(line IN LISTS lines)
    if(line MATCHES "^[a-z_/]+\\.[a-z.]+(:[0-9]+)?: ")
        list(APPEND reported "${line}")
    endif()
endforeach()
if(result EQUAL 0 OR NOT reported STREQUAL expected)
    message(NOTICE "${report}")
    list(JOIN expected "\n" text)
    message(FATAL_ERROR "Expected the check to fail with these, and these alone:\n${text}")
endif()
