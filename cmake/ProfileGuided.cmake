# Profile-guided optimisation (g++). A frame of the board runs a little code of many systems:
# the routines, the falls, the matching, the bodies and their effects. Laid out and inlined by
# guess, that code is far larger than the processor's caches for instructions hold, and a valid
# move spends much of its time fetching it. Built from a profile of the game playing its own
# levels, the compiler keeps the code those plays ran together, inlines along their hot calls
# and moves what they never ran out of the way (bench/README.md gives the figures).
#
# scripts/profile trains a build: it configures it with VELMORA_PROFILE=generate, builds the game
# instrumented, plays every shipped level headless, which writes the profile into
# VELMORA_PROFILE_DIR, and configures the build again with VELMORA_PROFILE=use, so that its next
# build compiles every source from that profile. Left empty (the default), the build is a plain
# optimised one. The profile names each unit by its object's path inside the build directory, so
# it serves only the build it was trained in (and the same batch size of the unity build); a
# unit edited since its training compiles from what still matches, and without a profile for the
# rest, until the next training.
set(VELMORA_PROFILE "" CACHE STRING
    "Profile-guided build: generate (instrumented, for training), use (from the profile) or empty")
set_property(CACHE VELMORA_PROFILE PROPERTY STRINGS "" generate use)
set(VELMORA_PROFILE_DIR "${CMAKE_BINARY_DIR}/profile" CACHE PATH
    "Where the training writes the profile and the build reads it")

# The tools', the tests' and the benchmarks' own code (a test's checks, a benchmark's harness
# and its plain reference kernel) compile as without a profile, called from their folders: the
# profile is for the game, the optimisations it turns on (unrolled and peeled loops, clones of
# functions) would only lengthen a test's compile, and the reference kernel must read as it did
# beside the figures measured against it.
macro(velmora_without_profile)
  if(VELMORA_PROFILE STREQUAL "use")
    add_compile_options(-fno-profile-use)
  endif()
endmacro()

if(VELMORA_PROFILE STREQUAL "")
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "VELMORA_PROFILE needs g++ (its profile files are g++'s own): use the default preset")
endif()
if(VELMORA_SANITIZE)
  message(FATAL_ERROR "VELMORA_PROFILE and VELMORA_SANITIZE do not go together: the sanitizer build is not tuned")
endif()

# The profile's file names leave out the build directory, so that a build moved or trained under
# another absolute path still finds its own.
set(velmora_profile_prefix -fprofile-prefix-path=${CMAKE_BINARY_DIR})
if(VELMORA_PROFILE STREQUAL "generate")
  # The counters are updated atomically: a play that runs work on a second thread keeps true
  # counts, and the training is short either way. The instrumented build carries no debug
  # information (it changes nothing of the code, so nothing of the profile) and compiles sooner.
  add_compile_options(-fprofile-generate=${VELMORA_PROFILE_DIR} -fprofile-update=prefer-atomic
                      ${velmora_profile_prefix} -g0)
  add_link_options(-fprofile-generate=${VELMORA_PROFILE_DIR})
elseif(VELMORA_PROFILE STREQUAL "use")
  if(NOT IS_DIRECTORY "${VELMORA_PROFILE_DIR}")
    message(FATAL_ERROR "VELMORA_PROFILE=use, but no profile at ${VELMORA_PROFILE_DIR}: scripts/profile trains one")
  endif()
  # Code the training never ran is optimised as it would be without a profile, not for size: the
  # plays do not reach every screen and every rule a player may. A unit without a profile (a tool,
  # a test) or a function edited since the training is no fault of the build, so neither warns.
  add_compile_options(-fprofile-use=${VELMORA_PROFILE_DIR} -fprofile-partial-training
                      ${velmora_profile_prefix}
                      -Wno-missing-profile -Wno-coverage-mismatch)
else()
  message(FATAL_ERROR "VELMORA_PROFILE is '${VELMORA_PROFILE}': it is generate, use or empty")
endif()
