# velmora_area(DEPS <targets...> [PUBLIC_LIBS <outside libraries...>])
# Makes the folder it is called from into the static library velmora_<area>, where <area> is the
# folder's path from the top with "/" turned into "_" (match3/runtime -> velmora_match3_runtime).
# Sources are every .cpp below the folder; a folder with headers only becomes an interface target.
function(velmora_area)
  cmake_parse_arguments(ARG "" "" "DEPS;PUBLIC_LIBS" ${ARGN})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name "${rel}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target velmora_${name})
  # Areas are added in layer order, so a dependency that is not a target yet is a layer that has
  # no code so far; it is skipped rather than linked by name.
  set(deps "")
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET ${dep})
      list(APPEND deps ${dep})
    endif()
  endforeach()
  set(ARG_DEPS ${deps})
  if(sources)
    add_library(${target} STATIC ${sources})
    velmora_fuzz_coverage(${target})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} ${ARG_PUBLIC_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS} ${ARG_PUBLIC_LIBS})
  endif()
endfunction()

# velmora_test(<area> [LIBS <targets...>] [PRELOAD <module library target>])
# One GoogleTest binary for tests/<area path>; every test carries the ctest label <area>. A
# PRELOAD library (a test shim standing in for a system call) is preloaded into every test run.
function(velmora_test)
  cmake_parse_arguments(ARG "" "PRELOAD" "LIBS" ${ARGN})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name "${rel}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target test_${name})
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  velmora_test_optimisation(${target})
  target_link_libraries(${target} PRIVATE velmora_${name} ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE VELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set(preload "")
  if(ARG_PRELOAD)
    add_dependencies(${target} ${ARG_PRELOAD})
    get_target_property(dir ${ARG_PRELOAD} LIBRARY_OUTPUT_DIRECTORY)
    get_target_property(file ${ARG_PRELOAD} OUTPUT_NAME)
    list(APPEND preload ENVIRONMENT "LD_PRELOAD=${dir}/${file}.so")
    if(VELMORA_SANITIZE)
      # The sanitizer's runtime wants to be first among the preloaded libraries.
      list(APPEND preload ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::verify_asan_link_order=0")
    endif()
  endif()
  include(GoogleTest)
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES LABELS ${name} ${preload}
    DISCOVERY_TIMEOUT 60)
endfunction()
