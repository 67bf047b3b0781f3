# One library per folder of src/, built from whatever sources the folder holds, so adding a file edits no list.
option(VH_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(vh_options INTERFACE)
target_compile_options(vh_options INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Werror
  -Wno-c++20-extensions -Wno-missing-field-initializers)
target_include_directories(vh_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_include_directories(vh_options SYSTEM INTERFACE ${TOMLPP_INCLUDE} ${CLI11_INCLUDE} ${TSL_INCLUDE} ${GLM_INCLUDE})
target_compile_definitions(vh_options INTERFACE GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL
)
target_link_libraries(vh_options INTERFACE fmt::fmt Threads::Threads)
if(VH_SANITIZE)
  # -O1 keeps the checks and every frame in a report, at a few times the speed of an unoptimised build.
  target_compile_options(vh_options INTERFACE -O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer -fno-optimize-sibling-calls)
  target_link_options(vh_options INTERFACE -fsanitize=address,undefined)
  target_compile_definitions(vh_options INTERFACE VH_SANITIZED=1)
endif()

# vh_layer(NAME [STATIC|OBJECT] DEPS ...): a library from src/NAME/**.cpp.
function(vh_layer name kind)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")  # a folder's main.cpp builds its program, not its library
  if(NOT sources)
    add_library(vh_${name} INTERFACE)
    target_link_libraries(vh_${name} INTERFACE vh_options ${ARG_DEPS})
    return()
  endif()
  add_library(vh_${name} ${kind} ${sources})
  target_link_libraries(vh_${name} PUBLIC vh_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# vh_tests(NAME DEPS ...): one GoogleTest binary from tests/NAME/**.cpp, registered with CTest.
function(vh_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE vh_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  include(GoogleTest)
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name} TIMEOUT 900)
endfunction()
