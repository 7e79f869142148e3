# add_layer(name folder [USES libraries...] [PRIVATE libraries...] [PROGRAM name])
#
# One library from all sources under a folder. With PROGRAM, the folder's main.cpp becomes an executable on top of it.
function(add_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" PROGRAM "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(main ${sources})
    list(FILTER main INCLUDE REGEX "/main\\.cpp$")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})

    if(arg_PROGRAM)
        add_executable(${arg_PROGRAM} ${main})
        target_link_libraries(${arg_PROGRAM} PRIVATE ${name})
        add_dependencies(${arg_PROGRAM} assets)
    endif()
endfunction()
