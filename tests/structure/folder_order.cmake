# Fails when a source of src/ breaks the folder order: a folder includes only the folders before it,
# SDL is named only in platform/sdl, and only the entry point's folder picks that backend.
#
# cmake -DSOURCE_DIR=<src> -DFOLDERS=<first,second,...> -P folder_order.cmake

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" folders "${FOLDERS}")
set(faults "")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp
     ${SOURCE_DIR}/*.h.in)
foreach(source IN LISTS sources)
    string(REGEX MATCH "^[^/]+" folder ${source})
    list(FIND folders ${folder} rank)
    if(rank EQUAL -1)
        list(APPEND faults "${source}: lies in ${folder}, which is not among the folders")
        continue()
    endif()
    math(EXPR next "${rank} + 1")
    set(later "")
    list(LENGTH folders count)
    if(next LESS count)
        list(SUBLIST folders ${next} -1 later)
    endif()
    set(in_sdl_backend FALSE)
    if(source MATCHES "^platform/sdl/")
        set(in_sdl_backend TRUE)
    endif()

    file(STRINGS ${SOURCE_DIR}/${source} lines)
    set(line_number 0)
    foreach(line IN LISTS lines)
        math(EXPR line_number "${line_number} + 1")
        if(NOT in_sdl_backend AND line MATCHES "SDL")
            list(APPEND faults "${source}:${line_number}: names SDL outside platform/sdl")
        endif()
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"(\\.\\./)*([^/\"]+)/([^/\"]+)")
            continue()
        endif()
        set(target ${CMAKE_MATCH_2})
        set(subfolder ${CMAKE_MATCH_3})
        if(target IN_LIST later)
            list(APPEND faults "${source}:${line_number}: ${folder} includes ${target}, which comes after it")
        elseif(target STREQUAL "platform" AND subfolder STREQUAL "sdl" AND NOT in_sdl_backend
               AND NOT folder STREQUAL "shell")
            list(APPEND faults "${source}:${line_number}: ${folder} includes the SDL backend")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "These break the folder order:\n${text}")
endif()
