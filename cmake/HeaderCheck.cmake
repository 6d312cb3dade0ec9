# header_check: compiles every header of the tree alone, so that each one includes what it uses
# and none leans on what its includers happened to include before it. One generated translation
# unit per header (the header included twice, which also catches a missing #pragma once), built
# with the include paths, libraries and definitions of the target the header belongs to: its
# library folder's library, its test binary, or the fuzz targets. Not part of the normal build;
# scripts/check_headers builds it.
function(velmora_header_owner header out)
  set(owner "")
  if(header MATCHES "^tests/support/")
    set(owner velmora_test_support)
  elseif(header MATCHES "^fuzz/")
    set(owner velmora_fuzz_targets)
  elseif(header MATCHES "^tests/tools/")
    # The loopback servers' tests: tools/ is no layer of the game.
    set(owner test_tools)
  elseif(header MATCHES "^tests/game/")
    # The whole game's plays: no library folder's tests.
    set(owner test_game)
  else()
    # The library of the deepest library folder the header sits under, or for a test header
    # that library's test binary.
    set(path "${header}")
    set(prefix velmora_)
    if(header MATCHES "^tests/")
      string(REGEX REPLACE "^tests/" "" path "${header}")
      set(prefix test_)
    endif()
    foreach(area IN LISTS VELMORA_AREAS)
      string(REPLACE "/" "_" name "${area}")
      if(path MATCHES "^${area}/" AND TARGET ${prefix}${name})
        set(owner ${prefix}${name})
      endif()
    endforeach()
  endif()
  set(${out} "${owner}" PARENT_SCOPE)
endfunction()

# The kind of compile flags a header's owner brings, for sharing a precompiled header: whether it
# is a test's (GoogleTest's flags), its own definitions, and which imported libraries with compile flags of their own it
# reaches through its links (SDL's pkg-config flags define macros the system headers read).
function(velmora_header_check_flag_libs target seen_var out_var)
  set(seen ${${seen_var}})
  set(found ${${out_var}})
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS links interface)
    if(lib AND NOT lib MATCHES "NOTFOUND$" AND NOT lib MATCHES "^\\$<" AND TARGET ${lib})
      if(NOT lib IN_LIST seen)
        list(APPEND seen ${lib})
        get_target_property(options ${lib} INTERFACE_COMPILE_OPTIONS)
        get_target_property(definitions ${lib} INTERFACE_COMPILE_DEFINITIONS)
        if(lib MATCHES "^PkgConfig::" AND (options OR definitions))
          list(APPEND found ${lib})
        endif()
        velmora_header_check_flag_libs(${lib} seen found)
      endif()
    endif()
  endforeach()
  set(${seen_var} ${seen} PARENT_SCOPE)
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

function(velmora_header_check_kind owner out)
  get_target_property(definitions ${owner} COMPILE_DEFINITIONS)
  set(kind libraries)
  if(owner MATCHES "^test_" OR owner STREQUAL "velmora_test_support")
    set(kind tests)
  endif()
  set(seen "")
  set(found "")
  velmora_header_check_flag_libs(${owner} seen found)
  list(SORT found)
  list(JOIN found "_" flags)
  # A test binary's own definitions (its game binary's path, say) are macros of its units too.
  string(MD5 definitions "${definitions}")
  string(MAKE_C_IDENTIFIER "${kind}_${flags}_${definitions}" kind)
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

function(velmora_header_check)
  set(areas "")
  foreach(line IN LISTS VELMORA_LAYER_LINES)
    string(STRIP "${line}" area)
    if(NOT area STREQUAL "" AND NOT area MATCHES "^#")
      list(APPEND areas ${area})
    endif()
  endforeach()
  set(VELMORA_AREAS ${areas})

  set(roots "")
  foreach(dir IN LISTS areas ITEMS tests fuzz)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${dir})
      list(APPEND roots ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    endif()
  endforeach()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${roots})
  list(REMOVE_DUPLICATES headers)
  list(SORT headers)

  set(owners "")
  foreach(header IN LISTS headers)
    velmora_header_owner(${header} owner)
    if(owner STREQUAL "")
      message(FATAL_ERROR "header_check: no target builds ${header}; say in cmake/HeaderCheck.cmake which one does")
    endif()
    string(MAKE_C_IDENTIFIER "${header}" unit)
    set(source ${CMAKE_BINARY_DIR}/header_check/${unit}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n#include \"${header}\"\n" @ONLY)
    list(APPEND owners ${owner})
    list(APPEND sources_${owner} ${source})
  endforeach()
  list(REMOVE_DUPLICATES owners)

  add_custom_target(header_check)
  foreach(owner IN LISTS owners)
    set(target header_check_${owner})
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${sources_${owner}})
    # Each header in a unit of its own, whatever the unity build does with the other targets.
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    # A header's type of an anonymous namespace held by one with linkage is a fault there.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wsubobject-linkage>)
    # A test binary lends its libraries and definitions, not its code.
    set(libs ${owner})
    get_target_property(type ${owner} TYPE)
    if(type STREQUAL "EXECUTABLE")
      get_target_property(libs ${owner} LINK_LIBRARIES)
    endif()
    target_link_libraries(${target} PRIVATE ${libs})
    get_target_property(definitions ${owner} COMPILE_DEFINITIONS)
    if(definitions)
      target_compile_definitions(${target} PRIVATE ${definitions})
    endif()
    if(owner STREQUAL "velmora_test_support")
      # Included by test binaries only, which bring these.
      target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock)
      target_compile_definitions(${target} PRIVATE VELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    endif()
    # nlohmann's JSON header takes most of the time of a header alone (two seconds of the few
    # that most take), so the units read it precompiled. The standard headers it includes are
    # then not checked; the project's own headers, the point of the check, still are. A
    # precompiled header is about 100 MB, so one is built for the libraries and one for the test
    # binaries, each again by the imported libraries' flags that define macros the system
    # headers read, and the other targets of each kind reuse it: one per target filled a CI
    # machine's disk.
    velmora_header_check_kind(${owner} kind)
    if(NOT pch_${kind})
      target_precompile_headers(${target} PRIVATE <nlohmann/json.hpp>)
      set(pch_${kind} ${target})
    else()
      target_precompile_headers(${target} REUSE_FROM ${pch_${kind}})
    endif()
    add_dependencies(header_check ${target})
  endforeach()
  list(LENGTH headers count)
  message(STATUS "header_check: ${count} headers")
endfunction()
