#include "graph_outputs.h"

#include <dlfcn.h>

#include <filesystem>

#include "cli_options.h"

namespace tarvik::cli {
namespace {

using Make = GraphOutputs* (*)(RunSink*);

constexpr const char* kEntryPoint = "tarvik_make_graph_outputs";
constexpr const char* kModuleFile = "libtarvik-rlc-graphs.so";

// Beside the program in a build folder; in the module folder beside bin once installed. Found
// from the program's own path, never from the environment.
Make load_module() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return nullptr;
  const std::filesystem::path folder = program.parent_path();
  for (const std::filesystem::path& module :
       {folder / kModuleFile, folder.parent_path() / TARVIK_MODULE_DIR / kModuleFile}) {
    if (void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      return reinterpret_cast<Make>(dlsym(handle, kEntryPoint));
    }
  }
  return nullptr;
}

// A program that links the module (the tests) has the entry point already.
Make entry_point() {
  static const Make make = [] {
    if (void* linked = dlsym(RTLD_DEFAULT, kEntryPoint)) return reinterpret_cast<Make>(linked);
    return load_module();
  }();
  return make;
}

}  // namespace

std::unique_ptr<GraphOutputs> make_graph_outputs(RunSink* samples) {
  const Make make = entry_point();
  if (!make) throw UsageError(std::string("cannot load the graph module ") + kModuleFile);
  return std::unique_ptr<GraphOutputs>(make(samples));
}

}  // namespace tarvik::cli
