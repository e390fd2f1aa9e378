# The kinds of target that a folder's CMakeLists.txt can declare. A target takes every .cpp file in
# and below its folder, short of folders that have a CMakeLists.txt of their own.

# thornwake_add_subfolders(): adds every sub-folder that has a CMakeLists.txt.
function(thornwake_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# thornwake_library(name [PUBLIC libs...] [PRIVATE libs...] [SOURCES files...] [EXCLUDE files...])
# Its headers are included by their path from platform/, src/, tools/, tests/ or bench/.
#
# With THORNWAKE_SHARED, which the checked builds use, the libraries of platform/ and src/ all go into one
# shared library, `thornwake_client`, so that the many test programs do not each carry a copy of the whole
# client. Each of them is then an interface library that links it, and its objects are `<name>_objects`.
# Their own dependencies on one another fall away; what they need of the system's libraries, every part of
# the client gets. The libraries of tools/, tests/ and bench/ stay static: they go only into programs.
function(thornwake_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;SOURCES;EXCLUDE" ${ARGN})
    _thornwake_sources(sources)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(THORNWAKE_SHARED AND folder MATCHES "^(platform|src)/")
        add_library(${name}_objects OBJECT ${sources})
        target_link_libraries(${name}_objects PRIVATE thornwake_client_usage)
        target_precompile_headers(${name}_objects REUSE_FROM standard_headers)
        target_sources(thornwake_client PRIVATE $<TARGET_OBJECTS:${name}_objects>)
        foreach(library IN LISTS ARG_PUBLIC ARG_PRIVATE)
            if(library MATCHES "^lib::|/")
                target_link_libraries(thornwake_client_usage INTERFACE ${library})
            endif()
        endforeach()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE thornwake_client)
        return()
    endif()
    add_library(${name} STATIC ${sources})
    _thornwake_include_root(${name} PUBLIC)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()

# thornwake_program(name [LINK libs...] [SOURCES files...] [EXCLUDE files...]): goes to bin/.
function(thornwake_program name)
    cmake_parse_arguments(ARG "" "" "LINK;SOURCES;EXCLUDE" ${ARGN})
    _thornwake_executable(${name} bin standard_headers)
endfunction()

# thornwake_test(name [THREADED] [LINK libs...] [SOURCES files...] [EXCLUDE files...])
# Makes `<name>_test`. Each test runs in a process of its own and carries the label `<name>`;
# THREADED ones also run under the thread sanitizer. tests/support/run_test, a program of the build, lists and runs
# the tests, and fails a program that holds no test that can run, or a test that ends the process before its
# verdict, which test_main writes, or reports a failure after it. The verdict alone tells a skip: the launcher ends with 77 for one, and GoogleTest's pattern for a
# skip, which any failing test could print, is taken out of the tests that its discovery adds.
function(thornwake_test name)
    cmake_parse_arguments(ARG "THREADED" "" "LINK;SOURCES;EXCLUDE" ${ARGN})
    list(APPEND ARG_LINK test_main)
    _thornwake_executable(${name}_test test-bin test_headers)
    set(label ${name})
    if(ARG_THREADED)
        add_dependencies(threaded_tests ${name}_test)
        set(label ${name}-threaded)
    endif()
    # Which GoogleTest's discovery puts before the program, both to list its tests and to run each.
    add_dependencies(${name}_test run_test)
    set_target_properties(${name}_test PROPERTIES CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/test-bin/run_test)
    gtest_discover_tests(${name}_test NO_PRETTY_VALUES DISCOVERY_TIMEOUT 120
                         PROPERTIES LABELS ${label} TIMEOUT 300 SKIP_RETURN_CODE 77)
    add_custom_command(TARGET ${name}_test POST_BUILD
                       COMMAND ${CMAKE_COMMAND} "-DTESTS=${CMAKE_CURRENT_BINARY_DIR}/${name}_test[1]_tests.cmake"
                               -P ${PROJECT_SOURCE_DIR}/cmake/skip_by_status.cmake
                       VERBATIM)
endfunction()

# thornwake_benchmark(name [LINK libs...] [SOURCES files...] [EXCLUDE files...])
# Makes `<name>_bench`, which scripts/bench runs.
function(thornwake_benchmark name)
    cmake_parse_arguments(ARG "" "" "LINK;SOURCES;EXCLUDE" ${ARGN})
    list(APPEND ARG_LINK bench_support)
    _thornwake_executable(${name}_bench bench-bin standard_headers)
    add_dependencies(benchmarks ${name}_bench)
endfunction()

# The functions below read the ARG_ variables of their caller.

function(_thornwake_sources result)
    if(ARG_SOURCES)
        set(${result} ${ARG_SOURCES} PARENT_SCOPE)
        return()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        if(folder)
            list(FILTER sources EXCLUDE REGEX "^${folder}/")
        endif()
    endforeach()
    list(REMOVE_ITEM sources "" ${ARG_EXCLUDE})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(_thornwake_include_root target scope)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX MATCH "^[^/]+" root ${folder})
    target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR}/${root})
endfunction()

function(_thornwake_executable target folder headers)
    _thornwake_sources(sources)
    add_executable(${target} ${sources})
    _thornwake_include_root(${target} PRIVATE)
    target_link_libraries(${target} PRIVATE ${ARG_LINK})
    target_precompile_headers(${target} REUSE_FROM ${headers})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${folder})
endfunction()

function(_thornwake_precompile target)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <coroutine> <deque> <filesystem>
        <functional> <map> <memory> <mutex> <optional> <ranges> <span> <string> <string_view> <thread>
        <tuple> <typeindex> <unordered_map> <unordered_set> <variant> <vector> ${ARGN})
endfunction()

_thornwake_precompile(standard_headers)
if(THORNWAKE_SHARED)
    add_library(thornwake_client_usage INTERFACE)
    target_include_directories(thornwake_client_usage INTERFACE ${PROJECT_SOURCE_DIR}/platform
                                                                ${PROJECT_SOURCE_DIR}/src)
    add_library(thornwake_client SHARED)
    target_link_libraries(thornwake_client PUBLIC thornwake_client_usage)
    # Calls within the client go straight to their functions, as in a static link; through the procedure
    # table, the sanitized sample runs a tenth slower.
    target_link_options(thornwake_client PRIVATE LINKER:-Bsymbolic-functions)
endif()
if(THORNWAKE_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    _thornwake_precompile(test_headers <gmock/gmock.h> <gtest/gtest.h>)
    target_link_libraries(test_headers PRIVATE GTest::gmock)
    add_custom_target(threaded_tests)
    # The first word of a test that is no test program, which tests/support/run_test runs in the same way: once
    # the command has ended, or CTest has, nothing that it started is left running.
    set(THORNWAKE_KEEP ${PROJECT_SOURCE_DIR}/scripts/keep)
endif()
if(THORNWAKE_BENCHMARKS)
    add_custom_target(benchmarks)
endif()
