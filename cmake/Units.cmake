# One static library per unit. A unit's sources are picked up from its folder, so adding a file
# needs no build edit. Each unit publishes only its own folder, under the path the code includes
# it by ("platform/Screen.h", "math/kernel/Wiskhulp.h"): the include root in the build tree holds
# one link to the unit's folder, so a unit reaches the headers of the units it links and of no
# other, and an include from a higher unit fails the build.
function(tessar_unit name)
  cmake_parse_arguments(ARG "" "PATH" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${srcs})
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  get_filename_component(parent ${root}/${ARG_PATH} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${ARG_PATH} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  tessar_warnings(${name})
endfunction()
