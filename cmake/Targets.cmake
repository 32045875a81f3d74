# What all of our own targets have in common.

# A designated initialiser that leaves members at their defaults is how options are given here.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)

# duplavo_library(name SOURCES ... LINKS ... PRIVATE_LINKS ...) defines the library duplavo_<name>.
# Headers are included by their path under src/; LINKS says whose headers a library may include.
function(duplavo_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS;PRIVATE_LINKS")
    add_library(duplavo_${name} STATIC ${arg_SOURCES})
    target_include_directories(duplavo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(duplavo_${name} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
endfunction()
