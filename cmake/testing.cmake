set(TM_TEST_DIRS "" CACHE STRING "Test directories under tests/ to build and run (all when empty)")

# Every test program reuses one precompiled GoogleTest header: parsing it
# was about a third of a test's compile time. The target carries the tests'
# own definitions and flags, which a precompiled header must match.
add_library(tm_test_pch OBJECT ${CMAKE_SOURCE_DIR}/tests/support/pch.cpp)
target_link_libraries(tm_test_pch PRIVATE GTest::gtest Threads::Threads)
# _REENTRANT comes with SDL's flags to some tests; -pthread means it anyway.
target_compile_definitions(tm_test_pch PRIVATE _REENTRANT
  TM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  TM_BINARY_DIR="${CMAKE_BINARY_DIR}"
  TM_GAME_BIN="${CMAKE_BINARY_DIR}/tarnwick-moltaven")
target_precompile_headers(tm_test_pch PRIVATE
  <gtest/gtest.h> <algorithm> <cmath> <cstdint> <functional> <map> <memory> <string> <vector>)

# "tm_tests" builds the test programs that ctest runs and what they need,
# nothing else: the sanitizer stage builds that instead of "all".
add_custom_target(tm_tests)
# "benchmarks" builds bench/, which "all" leaves out.
add_custom_target(benchmarks)

# tm_test(<name> GROUP pure|sdl|gl|<other> SOURCES ... LIBS ... [TIMEOUT s] [FONTS] [LABEL extra]
#         [SLOW] [WHOLE] [EXHAUSTIVE Suite.Case ...])
#
# Every test case runs through tools/test-env, which gives it a fresh empty
# HOME and XDG_DATA_HOME. The group picks the SDL drivers: "sdl" is the dummy
# video driver with the software renderer, "gl" the offscreen driver (Mesa
# EGL, no display), "pure" sets nothing; any other group (the Debian
# package's, "package") sets nothing either and is a label of its own.
function(tm_test name)
  cmake_parse_arguments(T "FONTS;SLOW;WHOLE" "GROUP;TIMEOUT;LABEL" "SOURCES;LIBS;EXHAUSTIVE" ${ARGN})
  if(NOT T_GROUP)
    set(T_GROUP pure)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  # The sanitizers' checks slow a test several times over.
  if(TM_SANITIZE MATCHES "thread")
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * 5")
  elseif(TM_SANITIZE)
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
  endif()
  # A build may take the tests of some directories only (the sanitizer stage
  # of ./dev test does, to stay quick); the others are left out of "all"
  # and of ctest.
  # WHOLE programs run the game or link its screens and painters: a
  # sanitizer build leaves them to the plain one rather than build the
  # drawing for them.
  file(RELATIVE_PATH dir ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  set(wanted TRUE)
  if((TM_TEST_DIRS AND NOT dir IN_LIST TM_TEST_DIRS) OR (T_WHOLE AND TM_SANITIZE))
    set(wanted FALSE)
    add_executable(${name} EXCLUDE_FROM_ALL ${T_SOURCES})
  else()
    add_executable(${name} ${T_SOURCES})
    add_dependencies(tm_tests ${name})
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest GTest::gtest_main Threads::Threads)
  if(T_GROUP STREQUAL "gl" AND TARGET tm_keep_libraries)
    target_link_libraries(${name} PRIVATE tm_keep_libraries)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_precompile_headers(${name} REUSE_FROM tm_test_pch)
  # GCC 12 at -O2 warns of a copy out of bounds inside std::string's
  # operator+ where none is; the tests join paths that way.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${name} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
      -Wno-stringop-overread)
  endif()
  target_compile_definitions(${name} PRIVATE _REENTRANT
    TM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TM_BINARY_DIR="${CMAKE_BINARY_DIR}"
    TM_GAME_BIN="${CMAKE_BINARY_DIR}/tarnwick-moltaven")
  if(T_FONTS)
    add_dependencies(${name} fonts)
  endif()
  set(env "TM_TEST_GROUP=${T_GROUP}")
  if(T_GROUP STREQUAL "sdl")
    list(APPEND env "SDL_VIDEODRIVER=dummy" "SDL_AUDIODRIVER=dummy" "SDL_RENDER_DRIVER=software")
  elseif(T_GROUP STREQUAL "gl")
    list(APPEND env "SDL_VIDEODRIVER=offscreen" "SDL_AUDIODRIVER=dummy")
  endif()
  # Sanitizer builds: every report fails the test; the suppression files
  # name only system libraries, whose own leaks and unseen locks are not ours.
  if(TM_SANITIZE MATCHES "address")
    set(asan "detect_leaks=1:suppressions=${CMAKE_SOURCE_DIR}/tools/asan.supp")
    # GCC 12's runtime guesses where a library's thread-local block starts
    # from the words before it; when the block Mesa's GL stack allocates
    # happens to sit 16 bytes into a page, it reads the allocator's header
    # as that range and the leak check dies scanning it. Without the hook
    # no range is guessed, and the GL tests find no leak for want of it.
    if(T_GROUP STREQUAL "gl")
      string(APPEND asan ":intercept_tls_get_addr=0")
    endif()
    list(APPEND env "ASAN_OPTIONS=${asan}"
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0")
  endif()
  if(TM_SANITIZE MATCHES "undefined")
    list(APPEND env "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
  if(TM_SANITIZE MATCHES "thread")
    list(APPEND env "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/tsan.supp:print_suppressions=0")
  endif()
  # The drivers go through env(1) in the launcher: a list in the ENVIRONMENT
  # property does not survive test discovery intact.
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/tools/test-env;/usr/bin/env;${env}")
  # One label only (the discovery script splits lists): an extra label
  # joins the group's, so "ctest -L sdl" still runs these and "-L realtime"
  # or "-LE realtime" picks them out.
  set(label ${T_GROUP})
  if(T_LABEL)
    set(label ${T_GROUP}_${T_LABEL})
  endif()
  if(NOT wanted)
    return()
  endif()
  # A case's timeout stands for its cost: with no times from an earlier
  # run (a fresh clone), a parallel run starts the long plays first
  # instead of ending on one of them.
  # The cases named EXHAUSTIVE (whole sweeps and long real-time plays, each
  # with a sampled sibling in the same binary) carry "_exhaustive" in their
  # label: ./dev test leaves them out, ./dev test --all runs them.
  if(T_EXHAUSTIVE)
    string(JOIN ":" whole ${T_EXHAUSTIVE})
    gtest_discover_tests(${name} TEST_FILTER "-${whole}"
      DISCOVERY_TIMEOUT 60 TEST_LIST ${name}_TESTS
      PROPERTIES TIMEOUT ${T_TIMEOUT} COST ${T_TIMEOUT} LABELS ${label})
    gtest_discover_tests(${name} TEST_FILTER "${whole}"
      DISCOVERY_TIMEOUT 60 TEST_LIST ${name}_EXHAUSTIVE_TESTS
      PROPERTIES TIMEOUT ${T_TIMEOUT} COST ${T_TIMEOUT} LABELS ${label}_exhaustive)
  else()
    gtest_discover_tests(${name}
      DISCOVERY_TIMEOUT 60 TEST_LIST ${name}_TESTS
      PROPERTIES TIMEOUT ${T_TIMEOUT} COST ${T_TIMEOUT} LABELS ${label})
  endif()
  # SLOW binaries (whole plays, sweeps over every picture or level: tens of
  # seconds where most take well under one) give each case a second label,
  # "slow", beside its group's: "ctest -LE slow" is a quick run, while
  # "-L '^(pure|sdl)$'" and "-LE exhaustive" still take them as before. The
  # discovery writes one value per property, so a file that ctest reads
  # after the discovered cases adds the label.
  if(T_SLOW)
    set(slow ${CMAKE_CURRENT_BINARY_DIR}/${name}_slow.cmake)
    file(WRITE ${slow}
      "foreach(t IN LISTS ${name}_TESTS)\n"
      "  set_tests_properties(\"\${t}\" PROPERTIES LABELS \"${label};slow\")\n"
      "endforeach()\n"
      "foreach(t IN LISTS ${name}_EXHAUSTIVE_TESTS)\n"
      "  set_tests_properties(\"\${t}\" PROPERTIES LABELS \"${label}_exhaustive;slow\")\n"
      "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${slow})
  endif()
endfunction()

# tm_bench(<name> SOURCES ... LIBS ...): a Google Benchmark binary in bench/.
function(tm_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} EXCLUDE_FROM_ALL ${B_SOURCES})
  add_dependencies(benchmarks ${name})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/bench)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# Shared helpers of the tests: scratch directories and child processes.
add_library(tm_testsupport STATIC ${CMAKE_SOURCE_DIR}/tests/support/support.cpp)
target_include_directories(tm_testsupport PUBLIC ${CMAKE_SOURCE_DIR}/tests)
