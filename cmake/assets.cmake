# Lays out assets/ beside the executables: the shipped files and their manifest.
set(assets_from ${PROJECT_SOURCE_DIR}/assets)
set(assets_to ${PROJECT_BINARY_DIR}/assets)

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${assets_from}/*)

# Rewritten only when the list changes, so that removing a file also runs the copy.
file(CONFIGURE OUTPUT asset_list.txt CONTENT "${asset_files}")

add_custom_command(
    OUTPUT ${assets_to}/ContentManifest.json
    COMMAND ${CMAKE_COMMAND} -DFROM=${assets_from} -DTO=${assets_to} -P ${CMAKE_CURRENT_LIST_DIR}/copy_assets.cmake
    DEPENDS ${asset_files} ${PROJECT_BINARY_DIR}/asset_list.txt ${CMAKE_CURRENT_LIST_DIR}/copy_assets.cmake
    COMMENT "Copying the assets")
add_custom_target(assets ALL DEPENDS ${assets_to}/ContentManifest.json)
