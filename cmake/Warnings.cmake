# Warnings on for every target of ours; exact floating point everywhere (no fused multiply-add),
# because board decisions and text forms must come out the same on every machine.
# Shadowed locals are warned about under each compiler's own spelling of the option.
add_compile_options(
  -Wall -Wextra -Wpedantic
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>
  -Wnon-virtual-dtor -Wno-unused-parameter
  -ffp-contract=off)
