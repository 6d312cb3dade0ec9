# What a build costs in time and disk: a full test run builds the whole engine twice over,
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
# whole engine's, and uncompressed the builds of a full test run fill several gigabytes.
add_compile_options(-gz)
add_link_options(-gz)

# LLVM's linker links a test program about ten times as fast as the system's default one; it is
# used wherever the compiler can reach it (scripts/deps installs it), else the default stands.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VELMORA_HAVE_LLD)
if(VELMORA_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Unity build: each library, test program, tool and benchmark compiles its sources in batches,
# one translation unit per batch, so the heavy headers they share (the standard library,
# nlohmann-json, fmt, the engine's own) are parsed once a batch instead of once a file. Sources of
# one target therefore share a unit: two helpers of one name in two files' anonymous namespaces,
# or a `using namespace` at file scope, collide (CONTRIBUTING.md says how to keep clear of it).
# -DVELMORA_UNITY=OFF compiles every file alone; the header check always does.
option(VELMORA_UNITY "Compile the sources of each target in batches (unity build)" ON)
set(VELMORA_UNITY_BATCH_SIZE 4 CACHE STRING "Sources in one batch of the unity build")
if(VELMORA_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${VELMORA_UNITY_BATCH_SIZE})
  # g++ warns of a type of an anonymous namespace held by a type with linkage (a coroutine's
  # frame holding a file's helper struct) unless both are in the unit's main file; in a batch no
  # source is. The header check, where it does tell, turns the warning back on.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()
