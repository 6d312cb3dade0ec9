# What a build costs in time and disk: a full test run builds the whole engine three times over,
# and most of a compile and a link goes into debug information.

# Line tables only, unless asked for in full: enough for the sanitizers' and the profilers'
# file-and-line reports, and a compile takes about a quarter less. Configure with
# -DVELMORA_FULL_DEBUG_INFO=ON to step through locals in a debugger.
option(VELMORA_FULL_DEBUG_INFO "Full debug information (locals, types) instead of line tables" OFF)
if(NOT VELMORA_FULL_DEBUG_INFO)
  foreach(config IN ITEMS DEBUG RELWITHDEBINFO)
    string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
  endforeach()
endif()

# Debug information is kept compressed in objects and programs: the test programs each carry the
# whole engine's, and uncompressed the four builds of a full test run fill several gigabytes.
add_compile_options(-gz)
add_link_options(-gz)

# LLVM's linker links a test program about ten times as fast as the system's default one; it is
# used wherever the compiler can reach it (scripts/deps installs it), else the default stands.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VELMORA_HAVE_LLD)
if(VELMORA_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
