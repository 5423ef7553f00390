# Runs one end-to-end script headless in a fresh data directory.
# A script may name files relative to WORK (screenshots, state dumps, the command log).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
# "# qwerty: FILE" starts from that settings document (a file under tests/data).
file(STRINGS ${SCRIPT} seed LIMIT_COUNT 1 REGEX "^# qwerty:")
if(seed)
    string(REGEX REPLACE "^# qwerty: *" "" seed "${seed}")
    get_filename_component(data_dir ${CMAKE_CURRENT_LIST_DIR}/../data ABSOLUTE)
    configure_file(${data_dir}/${seed} ${WORK}/data/qwerty COPYONLY)
endif()
# "# blocked: NAME" puts a folder where the data file NAME would be written, so that writing
# it fails even for root, who may write into read-only folders.
file(STRINGS ${SCRIPT} blocked REGEX "^# blocked:")
foreach(line ${blocked})
    string(REGEX REPLACE "^# blocked: *" "" line "${line}")
    file(MAKE_DIRECTORY ${WORK}/data/${line})
endforeach()
# "# file: NAME [FROM]" puts a data file there before the start: a copy of FROM (a file under
# tests/data) or an empty one.
file(STRINGS ${SCRIPT} files REGEX "^# file:")
foreach(line ${files})
    string(REGEX REPLACE "^# file: *" "" line "${line}")
    separate_arguments(line UNIX_COMMAND "${line}")
    list(GET line 0 name)
    list(LENGTH line count)
    if(count GREATER 1)
        list(GET line 1 from)
        configure_file(${CMAKE_CURRENT_LIST_DIR}/../data/${from} ${WORK}/data/${name} COPYONLY)
    else()
        file(TOUCH ${WORK}/data/${name})
    endif()
endforeach()
file(STRINGS ${SCRIPT} header LIMIT_COUNT 3 REGEX "^# args:")
set(extra_args "")
foreach(line ${header})
    string(REGEX REPLACE "^# args: *" "" line "${line}")
    separate_arguments(parsed UNIX_COMMAND "${line}")
    list(APPEND extra_args ${parsed})
endforeach()
# EXTRA (a list) adds options of the caller's, such as a fixed --clock.
list(APPEND extra_args ${EXTRA})
# LOCALE (a run of the script in another language) replaces the phone's locale.
if(LOCALE)
    list(APPEND extra_args --locale ${LOCALE})
endif()
execute_process(
    COMMAND ${APP} --headless --script ${SCRIPT} --data-dir ${WORK}/data
            --command-log ${WORK}/commands.jsonl ${extra_args}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
# A sanitized build reports its findings on stderr, and some (undefined behaviour unless told
# to halt) let the run go on to a passing exit code.
if(err MATCHES "(ERROR|WARNING): [A-Za-z]+Sanitizer|SUMMARY: [A-Za-z]+Sanitizer|runtime error:")
    message(FATAL_ERROR "sanitizer report (exit code ${result}):\n${err}")
endif()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "script failed (${result}):\n${out}\n${err}")
endif()
# A message of the QML engine (it names its source as file.qml:line) means a view is broken
# even when every expectation held; so does a view that asks for a catalogue key that does not
# exist, and a font lookup that fontconfig complains about.
if(err MATCHES "[A-Za-z0-9_]\\.qml:[0-9]+|no catalogue text|Fontconfig warning")
    message(FATAL_ERROR "QML reported problems:\n${err}")
endif()
# A control that leads to a scene nobody registered leads nowhere.
if(err MATCHES "scene not registered: ")
    message(FATAL_ERROR "a control led to a scene that does not exist:\n${err}")
endif()
# "# removed: NAME" is a data file that the run must have removed.
file(STRINGS ${SCRIPT} removed REGEX "^# removed:")
foreach(line ${removed})
    string(REGEX REPLACE "^# removed: *" "" line "${line}")
    if(EXISTS ${WORK}/data/${line})
        message(FATAL_ERROR "the run left ${line} in the data folder")
    endif()
endforeach()
# A script may come with the exact command log it must produce, in its own language (the
# host gets the texts of the language in use).
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
if(EXISTS ${dir}/${name}.commands AND NOT LOCALE)
    file(READ ${dir}/${name}.commands want)
    file(READ ${WORK}/commands.jsonl got)
    if(NOT want STREQUAL got)
        message(FATAL_ERROR "command log differs from ${name}.commands:\n${got}")
    endif()
endif()
