# Bakes content/ into <build>/content/, where the game looks for it: pictures become PNG, music MIDI and sound recipes
# WAV. Everything else is copied as it is.
set(content_source_dir "${PROJECT_SOURCE_DIR}/content")
set(content_baked_dir "${PROJECT_BINARY_DIR}/content")
set(content_baker "${PROJECT_SOURCE_DIR}/cmake/bake.sh")

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS RELATIVE "${content_source_dir}" "${content_source_dir}/*")
list(FILTER content_files EXCLUDE REGEX "(^|/)\\.|\\.(md|defs)$")

set(content_outputs "")
foreach(source IN LISTS content_files)
    string(REGEX REPLACE "\\.svg$" ".png" baked "${source}")
    string(REGEX REPLACE "\\.abc$" ".mid" baked "${baked}")
    string(REGEX REPLACE "\\.sox$" ".wav" baked "${baked}")
    # The pictures <name>_1.svg, <name>_2.svg and so on may include shapes that they share from <name>.defs.
    string(REGEX REPLACE "_[0-9]+\\.svg$" ".defs" shared "${content_source_dir}/${source}")
    if(NOT shared MATCHES "\\.defs$" OR NOT EXISTS "${shared}")
        set(shared "")
    endif()
    add_custom_command(
        OUTPUT "${content_baked_dir}/${baked}"
        COMMAND bash "${content_baker}" "${content_source_dir}/${source}" "${content_baked_dir}/${baked}" ${shared}
        DEPENDS "${content_source_dir}/${source}" ${shared} "${content_baker}"
        COMMENT "Baking ${source}"
        VERBATIM)
    list(APPEND content_outputs "${content_baked_dir}/${baked}")
endforeach()

# A file whose source is gone must go too, or its name would load here and fail in a fresh build.
file(GLOB_RECURSE content_stale "${content_baked_dir}/*")
if(content_outputs)
    list(REMOVE_ITEM content_stale ${content_outputs})
endif()
if(content_stale)
    file(REMOVE ${content_stale})
endif()

file(MAKE_DIRECTORY "${content_baked_dir}")
add_custom_target(content ALL DEPENDS ${content_outputs})
