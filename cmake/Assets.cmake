# Renders the pictures, sounds and fonts, and puts them where the programs look: beside themselves.

set(DUPLAVO_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets CACHE PATH
    "Where the assets are rendered; several builds may share one directory")

set(asset_tool ${PROJECT_SOURCE_DIR}/tools/assets)
find_program(NODE NAMES node nodejs REQUIRED)
find_program(NPM npm REQUIRED)

file(STRINGS ${asset_tool}/lib/units.js density REGEX "PIXELS_PER_UNIT = ")
string(REGEX MATCH "[0-9]+" DUPLAVO_PIXELS_PER_UNIT "${density}")

add_custom_command(
    OUTPUT ${asset_tool}/node_modules/.package-lock.json
    COMMAND ${NPM} ci --ignore-scripts --loglevel=error
    DEPENDS ${asset_tool}/package-lock.json
    WORKING_DIRECTORY ${asset_tool}
    COMMENT "Installing the packages of the asset tool")

# Runs at every build: the tool itself knows which recipes have changed.
add_custom_target(assets ALL
    COMMAND ${NODE} ${asset_tool}/build.js ${DUPLAVO_ASSETS_DIR}
    DEPENDS ${asset_tool}/node_modules/.package-lock.json
    COMMENT "Bringing the assets up to date")

add_custom_target(contact-sheets
    COMMAND ${NODE} ${asset_tool}/sheets.js ${PROJECT_BINARY_DIR}/contact-sheets
    DEPENDS ${asset_tool}/node_modules/.package-lock.json
    USES_TERMINAL)

if(NOT DUPLAVO_ASSETS_DIR STREQUAL ${PROJECT_BINARY_DIR}/assets)
    file(CREATE_LINK ${DUPLAVO_ASSETS_DIR} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
endif()
