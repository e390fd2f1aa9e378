# Runs one end-to-end test; see thornwake_e2e.

file(REMOVE_RECURSE ${DATA})
if(EXISTS ${FOLDER}/data)
    file(COPY ${FOLDER}/data/ DESTINATION ${DATA})
endif()

execute_process(COMMAND ${RUNNER} --package ${PACKAGE} --data ${DATA} --driver ${FOLDER}/driver.lua ${ARGS}
                RESULT_VARIABLE status ERROR_VARIABLE errors ECHO_ERROR_VARIABLE)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The runner ended with: ${status}")
endif()

if(EXPECT_ERRORS)
    string(REGEX REPLACE "[^\n]*(${EXPECT_ERRORS})[^\n]*" "" errors "${errors}")
endif()
if(errors MATCHES "\\[(Error|Assert|Exception)\\] [^\n]*")
    message(FATAL_ERROR "Unexpected in the engine log: ${CMAKE_MATCH_0}")
endif()
