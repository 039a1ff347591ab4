# Headers that nearly every file needs, compiled once for each layer.
set(COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(link_into_build source destination)
  cmake_path(GET destination PARENT_PATH parent)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${source} ${CMAKE_BINARY_DIR}/${destination} SYMBOLIC)
endfunction()

# Every .cpp below the given folders of the project, except the programs' entry points.
function(find_sources result)
  list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library whose include path holds its own folders and nothing else, so that including a layer it does not link
# fails to build.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;PUBLIC;PRIVATE")
  find_sources(sources ${layer_FOLDERS})
  add_library(${name} STATIC ${sources})
  foreach(folder IN LISTS layer_FOLDERS)
    cmake_path(GET folder FILENAME leaf)
    link_into_build(${folder} layers/${name}/${leaf})
  endforeach()
  target_include_directories(${name} PUBLIC ${CMAKE_BINARY_DIR}/layers/${name})
  target_link_libraries(${name} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()

function(add_program name main)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
