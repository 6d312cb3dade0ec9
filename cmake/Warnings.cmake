# Warnings on for every target of ours; exact floating point everywhere (no fused multiply-add),
# because board decisions and text forms must come out the same on every machine.
# Shadowed locals are warned about under each compiler's own spelling of the option.
add_compile_options(
  -Wall -Wextra -Wpedantic
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>
  -Wnon-virtual-dtor -Wno-unused-parameter
  -ffp-contract=off)

# clang 14 crashes splitting a coroutine whose loop condition guards its only co_yield at -O2
# and above (llvm-project issue 54760, mended in clang 15); the engine's routines are full of
# such loops, and -O1 builds them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 15)
  foreach(config IN ITEMS RELEASE RELWITHDEBINFO MINSIZEREL)
    string(REGEX REPLACE "-O[23s]( |$)" "-O1\\1" CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
  endforeach()
endif()
