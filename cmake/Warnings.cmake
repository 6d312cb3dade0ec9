# Warnings on for every target of ours; exact floating point everywhere (no fused multiply-add),
# because board decisions and text forms must come out the same on every machine.
add_compile_options(
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-unused-parameter
  -ffp-contract=off)
