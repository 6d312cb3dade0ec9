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

# velmora_test(<area> [LIBRARY <target>] [LIBS <targets...>] [PRELOAD <module library target>] [SEPARATE <regex...>])
# One GoogleTest binary for tests/<area path>; every test carries the ctest label <area>. Its tests
# stand on the library velmora_<area>, or on LIBRARY for a folder that is no library's own (the
# whole game's plays stand on app). A PRELOAD library (a test shim standing in for a system call)
# is preloaded into every test run.
# ctest runs the tests a suite to a process (velmora_suite_tests); the suites SEPARATE's regular
# expressions match (tests that play whole levels, seconds each) keep a process per test.
function(velmora_test)
  cmake_parse_arguments(ARG "" "PRELOAD;LIBRARY" "LIBS;SEPARATE" ${ARGN})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name "${rel}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target test_${name})
  if(NOT sources)
    return()
  endif()
  if(NOT ARG_LIBRARY)
    set(ARG_LIBRARY velmora_${name})
  endif()
  add_executable(${target} ${sources})
  velmora_test_optimisation(${target})
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARY} ${ARG_LIBS} GTest::gtest GTest::gmock velmora_test_main)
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
  if(VELMORA_TEST_PER_SUITE)
    velmora_suite_tests(${target} "${name}" "${preload}" "${ARG_SEPARATE}")
  else()
    include(GoogleTest)
    gtest_discover_tests(${target}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      PROPERTIES LABELS ${name} ${preload}
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# One ctest entry per test suite (or per part of a long one) of the test program, as
# cmake/SuiteTests.cmake lists them once the program is linked; -DVELMORA_TEST_PER_SUITE=OFF gives
# every test an entry and a process of its own again.
option(VELMORA_TEST_PER_SUITE "Run each test suite's tests in one process, a ctest entry per suite" ON)
set(VELMORA_TESTS_PER_ENTRY 12 CACHE STRING "Most tests of one suite in one ctest entry (VELMORA_TEST_PER_SUITE)")
function(velmora_suite_tests target label preload separate)
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  get_property(emulator TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)
  # The properties go as one argument: a list would split into several on the command line.
  string(REPLACE ";" "|" preload "${preload}")
  string(REPLACE ";" "|" separate "${separate}")
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS ${ctest_file}
    COMMAND ${CMAKE_COMMAND} -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>" -D "TEST_EXECUTOR=${emulator}"
            -D "TEST_WORKING_DIR=${CMAKE_SOURCE_DIR}" -D "CTEST_FILE=${ctest_file}"
            -D "MAX_TESTS=${VELMORA_TESTS_PER_ENTRY}" -D "TEST_LABEL=${label}" -D "TEST_PRELOAD=${preload}"
            -D "TEST_SEPARATE=${separate}"
            -D "DISCOVERY_TIMEOUT=60" -P ${CMAKE_SOURCE_DIR}/cmake/SuiteTests.cmake
    VERBATIM)
  # Before the program is built ctest names it as not built, as GoogleTest's discovery does.
  file(WRITE ${include_file}
       "if(EXISTS [==[${ctest_file}]==])\n  include([==[${ctest_file}]==])\nelse()\n"
       "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
