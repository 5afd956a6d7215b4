# Flags every target of ours shares: warnings are errors.
add_library(kv_options INTERFACE)
target_compile_options(kv_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter -Wno-missing-field-initializers
  -Wno-nested-anon-types -Wno-gnu-anonymous-struct
  # Clang 19 flags std::stable_sort's internals in Debian 12's libstdc++.
  -Wno-deprecated-declarations)
target_compile_definitions(kv_options INTERFACE KALVETTE_VERSION="${PROJECT_VERSION}"
  GLM_FORCE_CXX17 GLM_FORCE_SILENT_WARNINGS)
target_precompile_headers(kv_options INTERFACE
  <algorithm> <cstdint> <functional> <memory> <optional> <string> <string_view>
  <unordered_map> <utility> <vector> <fmt/format.h>)

# Adds every .cpp under DIR (recursively) to TARGET; new files need no CMake edit.
function(kv_sources target dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  target_sources(${target} PRIVATE ${found})
endfunction()
