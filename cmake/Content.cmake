# The bake is a set of build rules, so it is as parallel and incremental as the build itself.

if(ZARVO_BAKED_CONTENT)
  set(CONTENT_DIR ${ZARVO_BAKED_CONTENT})
else()
  set(CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
endif()
set(RESOURCES_DIR ${CONTENT_DIR}/Resources)
set(BUNDLES_DIR ${CONTENT_DIR}/StreamingAssets/AssetBundles/Android)

add_custom_target(content ALL)

# Makes the given outputs of this folder's custom commands a part of the content.
function(zarvo_content name)
  add_custom_target(content_${name} DEPENDS ${ARGN})
  add_dependencies(content content_${name})
endfunction()

# Bakes the tree `from` into the tree `to`: SVG drawings become PNG pictures of the size that they
# declare, and every other file is copied.
function(zarvo_bake_tree name from to)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${from} ${from}/*)
  set(outputs)
  foreach(source IN LISTS sources)
    string(REGEX REPLACE "\\.svg$" ".png" baked "${source}")
    if(baked STREQUAL source)
      set(command cp ${from}/${source} ${to}/${baked})
    else()
      set(command ${RSVG_CONVERT} ${from}/${source} -o ${to}/${baked})
    endif()
    add_custom_command(OUTPUT ${to}/${baked} COMMAND ${command} DEPENDS ${from}/${source}
                       COMMENT "Baking ${baked}" VERBATIM)
    list(APPEND outputs ${to}/${baked})
  endforeach()
  zarvo_content(${name} ${outputs})
endfunction()
