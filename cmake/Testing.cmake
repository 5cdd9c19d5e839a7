find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)
include(GoogleTest)

# Qt would define each target's own folders, and no two could share a precompiled header.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)

# Test code is not optimised: it compiles in half the time.
set(TEST_OPTIONS -O0 -U_FORTIFY_SOURCE)
add_precompiled_header(pch_tests HEADERS ${WIDGET_HEADERS} QTest gmock/gmock.h gtest/gtest.h
    LINK Qt6::Widgets Qt6::Test GTest::gmock OPTIONS ${TEST_OPTIONS})

function(add_test_sources target)
    add_folder_sources(${target})
    target_compile_options(${target} PRIVATE ${TEST_OPTIONS})
    target_precompile_headers(${target} REUSE_FROM pch_tests)
endfunction()

# add_test_library(NAME [LINK target...]): fixtures that several test programs or benchmarks share.
function(add_test_library name)
    cmake_parse_arguments(arg "" "" "LINK" ${ARGN})
    add_library(${name} STATIC)
    add_test_sources(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PUBLIC ${arg_LINK} widgets Qt6::Test GTest::gmock)
endfunction()

# add_tests(NAME [THREADED] [LINK target...] [NEEDS target...]): the program NAME_test, whose cases CTest runs
# each in a process of its own. THREADED ones also run under TSan. NEEDS names what they load or start.
function(add_tests name)
    cmake_parse_arguments(arg "THREADED" "" "LINK;NEEDS" ${ARGN})
    add_executable(${name}_test)
    add_test_sources(${name}_test)
    target_link_libraries(${name}_test PRIVATE ${arg_LINK} testmain)
    set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    add_dependencies(${name}_test resources ${arg_NEEDS})
    if(arg_THREADED)
        set(properties PROPERTIES LABELS threaded)
    endif()
    gtest_discover_tests(${name}_test TEST_PREFIX ${name}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 ${properties})
endfunction()

# add_benchmark(NAME [LINK target...] [NEEDS target...]): the program NAME_bench, for the folder bench/NAME.
function(add_benchmark name)
    cmake_parse_arguments(arg "" "" "LINK;NEEDS" ${ARGN})
    add_executable(${name}_bench)
    add_folder_sources(${name}_bench)
    target_link_libraries(${name}_bench PRIVATE ${arg_LINK} benchmain)
    set_target_properties(${name}_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
    add_dependencies(${name}_bench resources ${arg_NEEDS})
endfunction()
