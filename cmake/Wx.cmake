# Imported targets for the installed wxWidgets 3.2, taken from wx-config:
#   wx::base - wxBase only (no windows): strings, streams, configuration, logging
#   wx::gui  - everything the windows need: core, html, xrc, adv on top of wx::base
find_program(WX_CONFIG NAMES wx-config REQUIRED)

function(pellaro_wx_target name components)
    execute_process(COMMAND ${WX_CONFIG} --cxxflags ${components}
                    OUTPUT_VARIABLE cxxflags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${WX_CONFIG} --libs ${components}
                    OUTPUT_VARIABLE libs OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(cxxflags UNIX_COMMAND "${cxxflags}")
    separate_arguments(libs UNIX_COMMAND "${libs}")
    set(includes)
    set(defines)
    set(options)
    foreach(flag IN LISTS cxxflags)
        if(flag MATCHES "^-I(.*)")
            list(APPEND includes "${CMAKE_MATCH_1}")
        elseif(flag STREQUAL "-DwxUSE_GUI=0")
            # Libraries without windows set it themselves (pellaro_no_gui), so that it does
            # not reach the windowed code that links them.
        elseif(flag MATCHES "^-D(.*)")
            list(APPEND defines "${CMAKE_MATCH_1}")
        else()
            list(APPEND options "${flag}")
        endif()
    endforeach()
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${includes}"
        INTERFACE_COMPILE_DEFINITIONS "${defines}"
        INTERFACE_COMPILE_OPTIONS "${options}"
        INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

pellaro_wx_target(wx::base base)
pellaro_wx_target(wx::gui "std,html,xrc,adv")

# Marks a target as code without windows: including a toolkit GUI header there fails to compile.
function(pellaro_no_gui target)
    target_compile_definitions(${target} PRIVATE wxUSE_GUI=0)
endfunction()
