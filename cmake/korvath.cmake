# Build conventions shared by every module.
#
# A module lives in src/<name>/ with
#   include/   its public headers (korvath/<module>/..., tessmar/<module>/...)
#   src/       its sources, in sub-folders by concern
#   tests/     GoogleTest sources (*_test.cpp), one executable per module
#   fuzz/      libFuzzer targets (*_fuzz.cpp), one executable each, built with KORVATH_FUZZ
# and a CMakeLists.txt that calls korvath_module().

set(KORVATH_WARNINGS -Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12's optimiser reports impossible overlaps and bounds inside std::string and
  # std::vector copies (its bugs 105329 and 105545); the sanitizer build checks the real ones.
  list(APPEND KORVATH_WARNINGS -Wno-restrict -Wno-array-bounds)
endif()

# Floating point exactly as written: several results are fixed to the bit.
add_compile_options(-ffp-contract=off -fno-fast-math)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # libstdc++ 12 hides <expected> from clang's older concepts feature macro.
  add_compile_options(-Wno-macro-redefined -D__cpp_concepts=202002L)
endif()

if(KORVATH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(KORVATH_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(KORVATH_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# korvath_module(<name> [DEPS <targets>...] [PRIVATE_DEPS <targets>...] [TEST_DEPS <targets>...])
function(korvath_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
                                       PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_compile_options(${name} PRIVATE ${KORVATH_WARNINGS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()

  if(KORVATH_TESTS)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(tests)
      add_executable(${name}-tests ${tests})
      target_include_directories(${name}-tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src
                                                       ${CMAKE_CURRENT_SOURCE_DIR}/tests)
      target_link_libraries(${name}-tests PRIVATE ${name} ${ARG_PRIVATE_DEPS} ${ARG_TEST_DEPS}
                            korvath-test-support GTest::gmock GTest::gtest_main)
      target_compile_options(${name}-tests PRIVATE ${KORVATH_WARNINGS})
      gtest_discover_tests(${name}-tests DISCOVERY_TIMEOUT 60
                           PROPERTIES LABELS ${name})
    endif()
  endif()

  if(KORVATH_FUZZ)
    file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*_fuzz.cpp)
    foreach(fuzzer ${fuzz_sources})
      get_filename_component(fuzz_name ${fuzzer} NAME_WE)
      set(target ${name}-${fuzz_name})
      add_executable(${target} ${fuzzer})
      target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
      target_link_libraries(${target} PRIVATE ${name} ${ARG_PRIVATE_DEPS} ${ARG_TEST_DEPS})
      target_link_options(${target} PRIVATE -fsanitize=fuzzer)
      add_dependencies(fuzzers ${target})
      # A sibling <name>_seeds.cpp writes the target's seed corpus at build time; the run
      # reads it and writes what it finds to a fresh work folder, leaving the seeds as built.
      string(REGEX REPLACE "_fuzz$" "" stem ${fuzz_name})
      set(seeds_source ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${stem}_seeds.cpp)
      set(corpus_args "")
      if(EXISTS ${seeds_source})
        set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus/${fuzz_name})
        add_executable(${target}-seeds ${seeds_source})
        target_link_libraries(${target}-seeds PRIVATE ${name} ${ARG_PRIVATE_DEPS}
                              ${ARG_TEST_DEPS} korvath-test-support)
        add_custom_command(OUTPUT ${corpus}.stamp
                           COMMAND ${CMAKE_COMMAND} -E rm -rf ${corpus}
                           COMMAND ${target}-seeds ${corpus}
                           COMMAND ${CMAKE_COMMAND} -E touch ${corpus}.stamp
                           DEPENDS ${target}-seeds
                           COMMENT "Writing the seed corpus of ${target}")
        add_custom_target(${target}-corpus DEPENDS ${corpus}.stamp)
        add_dependencies(fuzzers ${target}-corpus)
        set(corpus_args ${CMAKE_CURRENT_BINARY_DIR}/corpus-work/${fuzz_name} ${corpus})
      endif()
      set(work ${CMAKE_CURRENT_BINARY_DIR}/corpus-work/${fuzz_name})
      add_test(NAME ${target}
               COMMAND sh -c "rm -rf '${work}' && mkdir -p '${work}' && exec \"$@\"" sh
                       $<TARGET_FILE:${target}> -seed=1 -runs=${KORVATH_FUZZ_RUNS}
                       -max_total_time=${KORVATH_FUZZ_SECONDS} -rss_limit_mb=2048
                       -timeout=10 ${corpus_args})
      set_tests_properties(${target} PROPERTIES LABELS fuzz)
    endforeach()
  endif()
endfunction()
