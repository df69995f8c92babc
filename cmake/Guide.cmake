# The user guide: docs/guide's Markdown built to HTML by the target `guide` with python3's
# markdown module (Debian's python3-markdown), into build/docs/guide, where a program run from
# the build tree finds it; the default build builds it, so that F1 finds it there. `cmake
# --install` (and so the package) builds the target and installs the pages under
# share/doc/tarvik-rlc/guide. Without the generator there is no target and nothing of the
# guide is installed; the build and the tests never need it, and the program's message says
# how to get it.
include(GNUInstallDirs)
# Debian's python3 first: the markdown module is installed for it, not for another python3
# that may come first on the PATH.
find_program(TARVIK_GUIDE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(TARVIK_GUIDE_PYTHON python3)
set(guide_output ${CMAKE_BINARY_DIR}/docs/guide)
set(guide_ready FALSE)
if(TARVIK_GUIDE_PYTHON)
  execute_process(COMMAND ${TARVIK_GUIDE_PYTHON} -c "import markdown"
    RESULT_VARIABLE markdown_missing OUTPUT_QUIET ERROR_QUIET)
  if(markdown_missing EQUAL 0)
    set(guide_ready TRUE)
  endif()
endif()

if(NOT guide_ready)
  message(STATUS "User guide: python3-markdown not found; the guide is neither built nor installed")
  return()
endif()

file(GLOB guide_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/docs/guide/*.md ${PROJECT_SOURCE_DIR}/docs/guide/*.css
  ${PROJECT_SOURCE_DIR}/docs/guide/images/* ${PROJECT_SOURCE_DIR}/docs/guide/images/150/*
  ${PROJECT_SOURCE_DIR}/docs/guide/circuits/*
  ${PROJECT_SOURCE_DIR}/docs/design-files.md)
add_custom_command(OUTPUT ${guide_output}/index.html
  COMMAND ${TARVIK_GUIDE_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/build-guide ${guide_output}
  DEPENDS ${guide_sources} ${PROJECT_SOURCE_DIR}/scripts/build-guide
  COMMENT "Building the user guide")
add_custom_target(guide ALL DEPENDS ${guide_output}/index.html)

install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\" --build \"${CMAKE_BINARY_DIR}\" --target guide
  RESULT_VARIABLE guide_failed)
if(guide_failed)
  message(FATAL_ERROR \"The user guide could not be built\")
endif()")
install(DIRECTORY ${guide_output}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvik-rlc/guide)
