# Warnings for our own code, attached to every target through tarvik_warnings.
add_library(tarvik_warnings INTERFACE)
target_compile_options(tarvik_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
  -Wold-style-cast -Woverloaded-virtual
  # g++ 12 reports false overlaps inside std::string assignments at -O2 (GCC bug 105329);
  # clang, which builds the fuzz targets, has no such warning.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(TARVIK_WERROR)
  target_compile_options(tarvik_warnings INTERFACE -Werror)
endif()
if(TARVIK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
