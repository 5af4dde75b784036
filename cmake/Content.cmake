# The bake is a set of build rules, so it is as parallel and incremental as the build itself.

if(ZARVO_BAKED_CONTENT)
  set(CONTENT_DIR ${ZARVO_BAKED_CONTENT})
  # The game looks for its content beside itself.
  file(CREATE_LINK ${CONTENT_DIR} ${PROJECT_BINARY_DIR}/content SYMBOLIC)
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
# declare, models' sources become glTF files, and every other file is copied. A drawing may use
# the shapes of a Shared.svg beside it.
function(zarvo_bake_tree name from to)
  zarvo_bake_files(outputs ${name} ${from} ${to})
  zarvo_content(${name} ${outputs})
endfunction()

# Bakes a tree likewise into the bundle `name`, under the folder `prefix`. A file Scene.json becomes
# Scenes/<the name of the tree>.json.
function(zarvo_bake_bundle name from prefix)
  set(staging ${CMAKE_CURRENT_BINARY_DIR}/${name})
  zarvo_bake_files(files ${name} ${from} ${staging}/${prefix})
  if(EXISTS ${from}/Scene.json)
    cmake_path(GET from FILENAME scene)
    set(scene ${staging}/Scenes/${scene}.json)
    add_custom_command(OUTPUT ${scene} COMMAND cp ${from}/Scene.json ${scene} DEPENDS ${from}/Scene.json VERBATIM)
    list(REMOVE_ITEM files ${staging}/${prefix}/Scene.json)
    list(APPEND files ${scene})
  endif()
  add_custom_command(OUTPUT ${BUNDLES_DIR}/${name} DEPENDS zip_bundle ${files}
                     COMMAND zip_bundle ${BUNDLES_DIR}/${name} ${staging} ${files}
                     COMMENT "Bundling ${name}" VERBATIM)
endfunction()

# The rules that bake a tree; `variable` gets their outputs.
function(zarvo_bake_files variable name from to)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${from} ${from}/*)
  set(outputs)
  foreach(source IN LISTS sources)
    string(REGEX REPLACE "\\.svg$" ".png" baked "${source}")
    string(REGEX REPLACE "\\.model$" ".glb" baked "${baked}")
    set(more)
    if(baked STREQUAL source)
      set(command cp ${from}/${source} ${to}/${baked})
    elseif(source MATCHES "\\.model$")
      set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${name}/${source}.d)
      set(command bake_model ${from}/${source} ${to}/${baked} --library ${PROJECT_SOURCE_DIR}/content/parts
                  --depfile ${depfile})
      set(more bake_model DEPFILE ${depfile})
    else()
      set(command ${RSVG_CONVERT} ${from}/${source} -o ${to}/${baked})
      cmake_path(REPLACE_FILENAME source Shared.svg OUTPUT_VARIABLE shared)
      if(shared IN_LIST sources)
        set(more ${from}/${shared})
      endif()
    endif()
    add_custom_command(OUTPUT ${to}/${baked} COMMAND ${command} DEPENDS ${from}/${source} ${more}
                       COMMENT "Baking ${baked}" VERBATIM)
    list(APPEND outputs ${to}/${baked})
  endforeach()
  set(${variable} ${outputs} PARENT_SCOPE)
endfunction()
