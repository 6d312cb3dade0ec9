if(VELMORA_SANITIZE)
  # "undefined" leaves out a float converted to an integer it does not fit (1e300 read as a level
  # number); outside input reaches such conversions, so that check is asked for by name.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
if(VELMORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELMORA_FUZZ needs clang (libFuzzer): configure with the asan preset")
  endif()
  # Coverage for the fuzzer in every library (velmora_fuzz_coverage); the drivers link libFuzzer
  # itself. clang 14 cannot assemble a coroutine that carries both the coverage counters and the
  # function-type check ("Cannot represent a difference across sections"), so that one check
  # stays off here.
  add_compile_options(-fno-sanitize=function)
endif()

# The fuzzer's coverage counters for a target the fuzz targets reach: the libraries and the fuzz
# code, not the test programs, which no fuzzer runs.
function(velmora_fuzz_coverage target)
  if(VELMORA_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# A test program's own code gains little from full optimisation while compiling it costs the
# most of any unit: under clang's sanitizers it compiles without optimisation (every check still
# runs in the test code, the engine it calls keeps its optimised build, and an optimised compile
# of the large test files under the sanitizers takes minutes a unit); elsewhere at -O1, a sixth
# cheaper to compile than -O2 and as quick to run for code that is mostly checks.
function(velmora_test_optimisation target)
  if(VELMORA_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -O0)
  elseif(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release)$")
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()
