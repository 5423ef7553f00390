# Compiles `#include "ALLOWED"` with the include directories INCLUDES, which must build, and
# `#include "H"` for each H of FORBIDDEN, which must fail because H is not found (both lists
# joined by "|"). Run as a script: cmake -DCOMPILER=... -DINCLUDES=... -DALLOWED=... -DFORBIDDEN=...
# -DWORK=... -P include_probe.cmake
string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" forbidden "${FORBIDDEN}")
set(flags -std=c++20 -fPIC -fsyntax-only)
foreach(dir IN LISTS includes)
    list(APPEND flags -I${dir})
endforeach()
file(MAKE_DIRECTORY ${WORK})

function(probe header out_rc out_errors)
    string(MAKE_C_IDENTIFIER ${header} name)
    set(source ${WORK}/${name}.cpp)
    file(WRITE ${source} "#include \"${header}\"\n")
    execute_process(COMMAND ${COMPILER} ${flags} ${source} RESULT_VARIABLE rc
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    set(${out_rc} ${rc} PARENT_SCOPE)
    set(${out_errors} "${output}${errors}" PARENT_SCOPE)
endfunction()

probe(${ALLOWED} rc errors)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ALLOWED} should build with these include directories:\n${errors}")
endif()
foreach(header IN LISTS forbidden)
    probe(${header} rc errors)
    string(REPLACE "." "\\." pattern ${header})
    # GCC: "H: No such file or directory"; clang: "'H' file not found".
    if(rc EQUAL 0 OR NOT errors MATCHES "${pattern}: No such file|'${pattern}' file not found")
        message(FATAL_ERROR "${header} should not be found:\n${errors}")
    endif()
    message(STATUS "${header}: not found, as it should be")
endforeach()
