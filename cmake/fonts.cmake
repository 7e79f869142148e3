# Copies the interface's fonts from the system's packages into assets/Fonts/, with their licences.
function(ship_font_file name file)
    find_file(TESSARIL_FONT_${name} ${file} PATHS ${ARGN} REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    mark_as_advanced(TESSARIL_FONT_${name})
    configure_file(${TESSARIL_FONT_${name}} ${PROJECT_BINARY_DIR}/assets/Fonts/${name} COPYONLY)
endfunction()

set(liberation /usr/share/fonts/truetype/liberation)
ship_font_file(Interface.ttf LiberationSans-Regular.ttf ${liberation})
ship_font_file(Interface-Bold.ttf LiberationSans-Bold.ttf ${liberation})
ship_font_file(MapTitle.ttf LiberationSerif-Bold.ttf ${liberation})
ship_font_file(LICENSE-Liberation.txt copyright /usr/share/doc/fonts-liberation)

set(dejavu /usr/share/fonts/truetype/dejavu)
ship_font_file(Fallback.ttf DejaVuSans.ttf ${dejavu})
ship_font_file(Fallback-Bold.ttf DejaVuSans-Bold.ttf ${dejavu})
ship_font_file(LICENSE-DejaVu.txt copyright /usr/share/doc/fonts-dejavu-core)
