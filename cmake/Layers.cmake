# The layers of src/ and what each may see. Each library's include root holds links to the
# headers of its own layer and of the layers it builds on, and to nothing else, so that an
# include of a higher layer fails to compile instead of slipping in; a library that links no
# Qt cannot include a Qt header either. The test `layers` (scripts/check-layers) reads the same
# lists and checks every source of a layer against them, Qt-free layers for Qt headers too.
#
#   tarvik_layer(TARGET LAYER folder SEES folder... [QT_FREE])
function(tarvik_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT_FREE" "LAYER" "SEES")
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})
  foreach(layer IN LISTS arg_SEES)
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.h)
    file(MAKE_DIRECTORY ${root}/${layer})
    foreach(header IN LISTS headers)
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${layer}/${name} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
  if(arg_QT_FREE)
    set(qt "qt-free")
  else()
    set(qt "qt")
  endif()
  list(JOIN arg_SEES " " seen)
  set_property(GLOBAL APPEND PROPERTY TARVIK_LAYERS "${arg_LAYER} ${qt} ${seen}")
endfunction()

# The lists, one layer a line: its folder, qt or qt-free, then the folders it sees.
function(tarvik_write_layers file)
  get_property(layers GLOBAL PROPERTY TARVIK_LAYERS)
  list(JOIN layers "\n" text)
  file(WRITE ${file} "${text}\n")
endfunction()
