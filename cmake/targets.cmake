# Every .cpp file under the given folders.
function(find_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A layer: the sources of its folders under src/, which may include only themselves and the layers added before.
# Layers are object libraries because content attaches classes by name, and an archive would drop the unreferenced ones.
function(add_layer name)
  find_sources(sources ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(JOIN ARGN "+" folders)
  set_property(GLOBAL APPEND PROPERTY LAYER_FOLDERS ${folders})
  if(NOT sources)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  use_precompiled_header(${name})
  set_property(GLOBAL APPEND PROPERTY LAYERS ${name})
endfunction()

function(use_precompiled_header target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  if(target STREQUAL "engine")
    target_precompile_headers(engine PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
  else()
    target_precompile_headers(${target} REUSE_FROM engine)
  endif()
endfunction()

# Links every layer into a program, which then finds assets/ beside itself.
function(link_game program)
  get_property(layers GLOBAL PROPERTY LAYERS)
  target_link_libraries(${program} PRIVATE ${layers})
  add_dependencies(${program} check-layers assets)
endfunction()

# Turns a folder of text sources into the asset folder `name` beside the programs. The tool itself is incremental.
function(add_asset_folder name source)
  add_custom_target(${name} ALL
                    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/assets/build.py
                            ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${PROJECT_BINARY_DIR}/${name}
                    COMMENT "Building ${name}" VERBATIM)
endfunction()
