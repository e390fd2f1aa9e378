# cmake -D TESTS=FILE -P skip_by_status.cmake: takes GoogleTest's pattern for a skip out of the tests that its
# discovery wrote to FILE, once the program is built. Any test that fails could print those words; the verdict
# that tests/support/run_test reads tells a skip, with the status 77.
file(READ "${TESTS}" text)
string(REPLACE [===[ SKIP_REGULAR_EXPRESSION [==[\[  SKIPPED \]]==]]===] "" kept "${text}")
if(kept STREQUAL text AND text MATCHES "add_test")
    message(FATAL_ERROR "${TESTS} gives its tests no pattern for a skip that this script knows")
endif()
file(WRITE "${TESTS}" "${kept}")
