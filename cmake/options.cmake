# Flags every target of ours shares: warnings are errors.
add_library(kv_options INTERFACE)
target_compile_options(kv_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter -Wno-missing-field-initializers
  -Wno-nested-anon-types -Wno-gnu-anonymous-struct
  # Clang 19 flags std::stable_sort's internals in Debian 12's libstdc++.
  -Wno-deprecated-declarations)
target_compile_definitions(kv_options INTERFACE KALVETTE_VERSION="${PROJECT_VERSION}"
  GLM_FORCE_CXX17 GLM_FORCE_SILENT_WARNINGS)
# The common headers are precompiled for a quick cold build. The compiler
# cache cannot reuse a compile that reads a precompiled header, so builds that
# share a cache across checkouts turn it off (-DKALVETTE_PCH=OFF, with
# CCACHE_BASEDIR and CCACHE_NOHASHDIR set) and include the headers directly.
option(KALVETTE_PCH "Precompile the common standard headers" ON)
if(KALVETTE_PCH)
  target_precompile_headers(kv_options INTERFACE
    <algorithm> <cstdint> <functional> <memory> <optional> <string> <string_view>
    <unordered_map> <utility> <vector> <fmt/format.h>)
else()
  target_compile_options(kv_options INTERFACE
    "SHELL:-include ${CMAKE_CURRENT_SOURCE_DIR}/cmake/common_headers.h")
endif()

# Adds every .cpp under DIR (recursively) to TARGET; new files need no CMake edit.
function(kv_sources target dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  target_sources(${target} PRIVATE ${found})
endfunction()
