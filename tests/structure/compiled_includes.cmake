# What the compiler includes. A source is preprocessed with its own command from the build's
# compile_commands.json, and the compiler tells each #include that it meets and each file that it
# reads (-E -dI -H; includes.awk reads its GCC text). So an include counts in any spelling, quotes
# or angle brackets, "../" or a macro, and one in a comment, a string or a false #if doesn't; its
# line is the compiler's.
#
# Records are lines of tab-separated fields, for the files below the roots (the folders where
# include names start), by their real paths:
#   read <TAB> file
#   include <TAB> file <TAB> line <TAB> included file
# "%", ";", "[" and "]" in them are written %25, %3B, %5B and %5D, so that they can stand in lists.
# ROOTS gives the roots, separated by commas.

set(includes_awk ${CMAKE_CURRENT_LIST_DIR}/includes.awk)

function(decode_path var)
    set(text "${${var}}")
    if(NOT text MATCHES "%")
        return()
    endif()
    string(REPLACE "%5D" "]" text "${text}")
    string(REPLACE "%5B" "[" text "${text}")
    string(REPLACE "%3B" ";" text "${text}")
    string(REPLACE "%25" "%" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

function(encode_path var)
    set(text "${${var}}")
    if(NOT text MATCHES "[%;]|\\[|]")
        return()
    endif()
    string(REPLACE "%" "%25" text "${text}")
    string(REPLACE ";" "%3B" text "${text}")
    string(REPLACE "[" "%5B" text "${text}")
    string(REPLACE "]" "%5D" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# real_path(<var> <path> <directory>): the encoded real path of an encoded path, relative paths
# taken from the directory.
function(real_path var path directory)
    decode_path(path)
    file(REAL_PATH "${path}" path BASE_DIRECTORY "${directory}")
    encode_path(path)
    set(${var} "${path}" PARENT_SCOPE)
endfunction()

# The folders where include names start, as encoded real paths.
string(REPLACE "," ";" roots "${ROOTS}")
set(encoded_roots "")
foreach(root IN LISTS roots)
    file(REAL_PATH "${root}" root)
    encode_path(root)
    list(APPEND encoded_roots "${root}")
endforeach()

# below_roots(<var> <path>): whether the encoded real path lies below one of the roots.
function(below_roots var path)
    foreach(root IN LISTS encoded_roots)
        string(FIND "${path}" "${root}/" at)
        if(at EQUAL 0)
            set(${var} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${var} FALSE PARENT_SCOPE)
endfunction()

# compile_command(<json> <index> <file> <directory> <flags>): entry <index> of the build's
# compile_commands.json: its source, the folder it runs in, and its arguments less the output and the
# source.
function(compile_command json index file_var directory_var flags_var)
    string(JSON entry GET "${json}" ${index})
    string(JSON file GET "${entry}" file)
    string(JSON directory GET "${entry}" directory)
    string(JSON command GET "${entry}" command)
    separate_arguments(arguments UNIX_COMMAND "${command}")
    set(flags "")
    set(skip FALSE)
    foreach(argument IN LISTS arguments)
        if(skip)
            set(skip FALSE)
        elseif(argument MATCHES "^-(o|MF|MT|MQ)$")
            set(skip TRUE)
        elseif(NOT argument MATCHES "^-(c|MD|MMD)$" AND NOT argument STREQUAL file)
            list(APPEND flags "${argument}")
        endif()
    endforeach()
    set(${file_var} "${file}" PARENT_SCOPE)
    set(${directory_var} "${directory}" PARENT_SCOPE)
    set(${flags_var} "${flags}" PARENT_SCOPE)
endfunction()

# preprocess(<output> <file> <directory> <scratch> <flags>...): includes.awk's records of the file
# as the compiler preprocesses it with the flags, in the directory, one a line, with the paths as
# the compiler gave them. The compiler's text goes to the files <scratch>.*, which are removed
# after.
function(preprocess output_var file directory scratch)
    execute_process(COMMAND ${ARGN} -E -dI -H ${file} WORKING_DIRECTORY ${directory}
                    OUTPUT_FILE ${scratch}.i ERROR_FILE ${scratch}.list RESULT_VARIABLE result)
    if(result EQUAL 0)
        execute_process(COMMAND awk -f ${includes_awk} ${scratch}.i ${scratch}.list
                        OUTPUT_VARIABLE output RESULT_VARIABLE result)
    elseif(EXISTS ${scratch}.list)
        file(READ ${scratch}.list errors)
        message(NOTICE "${errors}")
    endif()
    file(REMOVE ${scratch}.i ${scratch}.list)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The compiler's includes of ${file} could not be read")
    endif()
    set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# search_dirs(<quoted> <both> <directory> <flags>...): where the compiler looks for an include, as
# real paths, relative ones taken from the directory. A quoted name is looked for first in the
# including file's folder and the -iquote folders, <quoted>; then both kinds in the -I, -isystem
# and -idirafter folders, <both>.
function(search_dirs quoted_var both_var directory)
    foreach(kind iquote I isystem idirafter)
        set(dirs_${kind} "")
    endforeach()
    set(kind "")
    foreach(flag IN LISTS ARGN)
        if(kind)
            file(REAL_PATH "${flag}" dir BASE_DIRECTORY "${directory}")
            list(APPEND dirs_${kind} "${dir}")
            set(kind "")
        elseif(flag MATCHES "^-(iquote|I|isystem|idirafter)(.*)$")
            set(kind ${CMAKE_MATCH_1})
            if(NOT CMAKE_MATCH_2 STREQUAL "")
                file(REAL_PATH "${CMAKE_MATCH_2}" dir BASE_DIRECTORY "${directory}")
                list(APPEND dirs_${kind} "${dir}")
                set(kind "")
            endif()
        endif()
    endforeach()
    set(both ${dirs_I} ${dirs_isystem} ${dirs_idirafter})
    set(${quoted_var} "${dirs_iquote}" PARENT_SCOPE)
    set(${both_var} "${both}" PARENT_SCOPE)
endfunction()

# find_include(<var> <name> <includer> <directory> QUOTED <dir>... BOTH <dir>...): the encoded real
# path of the file that an include of <name>, with its quotes or angle brackets, names in the
# encoded path <includer>, found as the compiler finds it in the folders that search_dirs() gives;
# empty where there is none. Relative paths are taken from the directory.
function(find_include var name includer directory)
    cmake_parse_arguments(PARSE_ARGV 4 arg "" "" "QUOTED;BOTH")
    set(${var} "" PARENT_SCOPE)
    if(NOT name MATCHES "^([\"<])(.*)[\">]$")
        return()
    endif()
    set(opening "${CMAKE_MATCH_1}")
    set(spelled "${CMAKE_MATCH_2}")
    decode_path(spelled)
    set(included "")
    if(IS_ABSOLUTE "${spelled}")
        set(dirs "")
        set(included "${spelled}")
    elseif(opening STREQUAL "<")
        set(dirs ${arg_BOTH})
    else()
        decode_path(includer)
        get_filename_component(includer_dir "${includer}" DIRECTORY)
        file(REAL_PATH "${includer_dir}" includer_dir BASE_DIRECTORY "${directory}")
        set(dirs "${includer_dir}" ${arg_QUOTED} ${arg_BOTH})
    endif()
    foreach(dir IN LISTS dirs)
        if(EXISTS "${dir}/${spelled}" AND NOT IS_DIRECTORY "${dir}/${spelled}")
            set(included "${dir}/${spelled}")
            break()
        endif()
    endforeach()
    if(included STREQUAL "")
        return()
    endif()
    file(REAL_PATH "${included}" included)
    encode_path(included)
    set(${var} "${included}" PARENT_SCOPE)
endfunction()

# compiled_includes(<records> <file> <directory> <scratch> <flags>...): the records of what the
# compiler includes when it preprocesses the file with the flags, in the directory. It writes its
# text to the files <scratch>.*, which are removed after.
function(compiled_includes records_var file directory scratch)
    preprocess(output "${file}" "${directory}" "${scratch}" ${ARGN})
    search_dirs(quoted_dirs both_dirs "${directory}" ${ARGN})

    set(source "${file}")
    encode_path(source)
    real_path(source "${source}" "${directory}")
    set(read "${source}")
    set(records "")
    string(REPLACE "\n" ";" lines "${output}")
    foreach(output_line IN LISTS lines)
        if(output_line MATCHES "^read\t(.*)$")
            real_path(path "${CMAKE_MATCH_1}" "${directory}")
            list(APPEND read "${path}")
            continue()
        elseif(NOT output_line MATCHES "^include\t([^\t]*)\t([^\t]*)\t([^\t]*)\t([^\t]*)$")
            continue()
        endif()
        set(raw_includer "${CMAKE_MATCH_1}")
        set(line "${CMAKE_MATCH_2}")
        set(name "${CMAKE_MATCH_3}")
        set(included "${CMAKE_MATCH_4}")
        real_path(includer "${raw_includer}" "${directory}")
        below_roots(below "${includer}")
        if(NOT below)
            continue()
        elseif(NOT included STREQUAL "")
            real_path(included "${included}" "${directory}")
        else()
            # Read before, or a system header: find it as the compiler does. (A file with
            # #pragma once whose bytes are those of one read before is not read again either.)
            find_include(included "${name}" "${raw_includer}" "${directory}"
                         QUOTED ${quoted_dirs} BOTH ${both_dirs})
        endif()
        below_roots(below "${included}")
        if(below)
            list(APPEND records "include\t${includer}\t${line}\t${included}")
        endif()
    endforeach()
    foreach(path IN LISTS read)
        below_roots(below "${path}")
        if(below)
            list(APPEND records "read\t${path}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES records)
    set(${records_var} "${records}" PARENT_SCOPE)
endfunction()
