# The game looks for "resources" beside its executable. There the build links the source folders, so that an
# edited scene needs no rebuild, and copies the fonts from the system's packages.
set(built_resources ${PROJECT_BINARY_DIR}/resources)
file(REMOVE_RECURSE ${built_resources})
file(MAKE_DIRECTORY ${built_resources}/Fonts)

file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources resources/*)
foreach(entry IN LISTS entries)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources/${entry} ${built_resources}/${entry} SYMBOLIC)
endforeach()

function(tumbra_font role file package)
    find_file(TUMBRA_FONT_${role} ${file} PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES opentype/mplus opentype/lemonada truetype/wqy)
    if(NOT TUMBRA_FONT_${role})
        message(FATAL_ERROR "The font ${file} is missing: install ${package}, or set TUMBRA_FONT_${role}.")
    endif()
    get_filename_component(extension ${file} LAST_EXT)
    file(COPY_FILE ${TUMBRA_FONT_${role}} ${built_resources}/Fonts/${role}${extension})
endfunction()

tumbra_font(Heavy Mplus1-Black.otf fonts-mplus)
tumbra_font(Bold Mplus1-Bold.otf fonts-mplus)
tumbra_font(Arabic Lemonada-Bold.otf fonts-lemonada)
tumbra_font(Chinese wqy-microhei.ttc fonts-wqy-microhei)

install(DIRECTORY resources/ ${built_resources}/Fonts DESTINATION share/tumbra)
