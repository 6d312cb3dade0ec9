# Script run after a test program is linked (cmake -P, from velmora_test in cmake/Areas.cmake):
# lists its GoogleTest tests and writes the ctest file that names one ctest entry per test suite,
# each running its suite's tests in one process (--gtest_filter=<suite>.*). A process per test
# started the sanitizer's runtime (and, for the window tests, a virtual display) some thousands of
# times a run; a suite shares its set-up and still fails under its own name, with GoogleTest's
# list of the failed tests at the end of its output. A suite of more than MAX_TESTS tests is cut
# into entries of at most that many, so that a long suite still runs in parallel; a suite that
# matches one of SEPARATE's patterns keeps an entry per test ("<area>:<suite>.<test>"). An entry is named
# "<area>:<suite>" ("match3_rules:RealBoard", "game:GeneratedLevels/PlayedLevels#2").
#
# Inputs (-D): TEST_EXECUTABLE, TEST_EXECUTOR (a launcher such as the virtual display, may be
# empty), TEST_WORKING_DIR, CTEST_FILE, MAX_TESTS, TEST_SEPARATE (regular expressions of suite
# names, joined by '|', may be empty), TEST_LABEL, TEST_PRELOAD (the ENVIRONMENT and
# ENVIRONMENT_MODIFICATION properties, their words joined by '|', may be empty), DISCOVERY_TIMEOUT.

execute_process(
  COMMAND ${TEST_EXECUTOR} "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT ${DISCOVERY_TIMEOUT}
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake/SuiteTests.cmake: '${TEST_EXECUTABLE} --gtest_list_tests' failed (${result}):\n${listing}")
endif()

# A test's name never holds a bracket or a semicolon (C++ identifiers and /<number> of a
# parameter), but a parameter's printed value after the '#' may: that comment is dropped first.
string(REGEX REPLACE "[ ]*#[^\n]*" "" listing "${listing}")
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line STREQUAL "" OR line MATCHES "gtest_main\\.cc")
    continue()
  endif()
  if(line MATCHES "^  ")
    string(STRIP "${line}" test)
    if(suite STREQUAL "")
      message(FATAL_ERROR "cmake/SuiteTests.cmake: a test before any suite in the listing of ${TEST_EXECUTABLE}")
    endif()
    string(MAKE_C_IDENTIFIER "${suite}" key)
    list(APPEND tests_${key} "${test}")
  else()
    string(REGEX REPLACE "\\.$" "" suite "${line}")
    list(APPEND suites "${suite}")
  endif()
endforeach()
list(REMOVE_DUPLICATES suites)

# The suites whose tests take seconds each (whole played levels) keep an entry per test: in one
# process they would run one after another, longer than all the rest of the run.
string(REPLACE "|" ";" separate "${TEST_SEPARATE}")

# Entries are written in the bracket form of CMake's own arguments, so that no name needs
# escaping; the names hold no ']'.
set(script "")
set(entries 0)
foreach(suite IN LISTS suites)
  string(MAKE_C_IDENTIFIER "${suite}" key)
  set(tests ${tests_${key}})
  list(LENGTH tests count)
  if(count EQUAL 0)
    continue()
  endif()
  # DISABLED_ suites and tests stay out, as GoogleTest leaves them out of a run.
  if(suite MATCHES "(^|/)DISABLED_")
    continue()
  endif()
  list(FILTER tests EXCLUDE REGEX "^DISABLED_")
  list(LENGTH tests count)
  if(count EQUAL 0)
    continue()
  endif()
  set(filters "")
  set(counts "")
  set(alone OFF)
  foreach(pattern IN LISTS separate)
    if(suite MATCHES "${pattern}")
      set(alone ON)
    endif()
  endforeach()
  if(alone)
    foreach(test IN LISTS tests)
      list(APPEND filters "${suite}.${test}")
      list(APPEND counts 1000)
    endforeach()
  elseif(count LESS_EQUAL MAX_TESTS)
    list(APPEND filters "${suite}.*")
    list(APPEND counts ${count})
  else()
    set(part "")
    set(in_part 0)
    foreach(test IN LISTS tests)
      if(in_part EQUAL MAX_TESTS)
        list(APPEND filters "${part}")
        list(APPEND counts ${in_part})
        set(part "")
        set(in_part 0)
      endif()
      if(part STREQUAL "")
        set(part "${suite}.${test}")
      else()
        string(APPEND part ":${suite}.${test}")
      endif()
      math(EXPR in_part "${in_part} + 1")
    endforeach()
    list(APPEND filters "${part}")
    list(APPEND counts ${in_part})
  endif()
  list(LENGTH filters parts)
  set(index 0)
  foreach(filter IN LISTS filters)
    set(position ${index})
    math(EXPR index "${index} + 1")
    # Named after the program's area too: two programs may hold suites of one name.
    set(name "${TEST_LABEL}:${suite}")
    if(alone)
      set(name "${TEST_LABEL}:${filter}")
    elseif(parts GREATER 1)
      string(APPEND name "#${index}")
    endif()
    set(command "")
    foreach(word IN LISTS TEST_EXECUTOR ITEMS "${TEST_EXECUTABLE}" "--gtest_filter=${filter}")
      string(APPEND command " [==[${word}]==]")
    endforeach()
    string(APPEND script "add_test([==[${name}]==]${command})\n")
    string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]")
    string(APPEND script " LABELS [==[${TEST_LABEL}]==]")
    # ctest starts the costlier entries first; before it has timed a run, an entry of more tests
    # counts as the longer one and a test of a suite that runs each alone as the longest, so that
    # a long suite does not start last and hold the run up.
    list(GET counts ${position} entry_tests)
    string(APPEND script " COST ${entry_tests}")
    # A suite whose tests all stand disabled or skipped passes; a filter that finds none fails.
    string(APPEND script " FAIL_REGULAR_EXPRESSION [==[\\[==========\\] 0 tests from 0 test suites ran]==]")
    set(property "")
    string(REPLACE "|" ";" preload "${TEST_PRELOAD}")
    foreach(word IN LISTS preload)
      if(word MATCHES "^ENVIRONMENT")
        set(property "${word}")
      else()
        string(APPEND script " ${property} [==[${word}]==]")
      endif()
    endforeach()
    string(APPEND script ")\n")
    math(EXPR entries "${entries} + 1")
  endforeach()
endforeach()

if(entries EQUAL 0)
  message(FATAL_ERROR "cmake/SuiteTests.cmake: ${TEST_EXECUTABLE} lists no test")
endif()
file(WRITE "${CTEST_FILE}" "${script}")
