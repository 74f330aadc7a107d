# velmira_library(name [FOLDER dir] [EXCLUDE regex] [PUBLIC libs...] [PRIVATE libs...])
#
# Makes the static library velmira_<name> from every source below the folder, which is the one
# called <name> unless given.
function(velmira_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;EXCLUDE" "PUBLIC;PRIVATE")
    if(NOT arg_FOLDER)
        set(arg_FOLDER ${name})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER}/*.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(velmira_${name} STATIC ${sources})
    target_link_libraries(velmira_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    set_target_properties(velmira_${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()
