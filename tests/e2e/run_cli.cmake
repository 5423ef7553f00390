# Runs the binary with ARGS (a list) and checks its exit code RC, its stdout against the regex
# OUT and its stderr against the regex ERR.
execute_process(COMMAND ${APP} ${ARGS} RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT result STREQUAL RC)
    message(FATAL_ERROR "exit code ${result}, not ${RC}:\n${out}\n${err}")
endif()
if(NOT out MATCHES "${OUT}")
    message(FATAL_ERROR "stdout does not match ${OUT}:\n${out}")
endif()
if(NOT err MATCHES "${ERR}")
    message(FATAL_ERROR "stderr does not match ${ERR}:\n${err}")
endif()
