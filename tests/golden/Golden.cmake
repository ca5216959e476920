# One golden file: runs the word-list tool over FORMEN against the test
# vocabulary and compares its output with ERWARTET. A difference fails the test
# and prints the diff; with -DAKTUALISIEREN=ON the output becomes ERWARTET.
#   cmake -DFORMENLISTE=<tool> -DVOKABULAR=<program folder> -DFORMEN=<x.formen>
#         -DERWARTET=<x.erwartet> -DIST=<output file> [-DAKTUALISIEREN=ON] -P Golden.cmake
# Lines of FORMEN that start with "#" and empty lines are left out.
file(STRINGS "${FORMEN}" ZEILEN ENCODING UTF-8)
set(EINGABE "")
foreach(ZEILE IN LISTS ZEILEN)
  if(NOT ZEILE STREQUAL "" AND NOT ZEILE MATCHES "^#")
    string(APPEND EINGABE "${ZEILE}\n")
  endif()
endforeach()
file(WRITE "${IST}.eingabe" "${EINGABE}")
execute_process(COMMAND "${FORMENLISTE}" "${VOKABULAR}" "${IST}.eingabe"
                OUTPUT_FILE "${IST}" ERROR_VARIABLE FEHLER RESULT_VARIABLE ERGEBNIS)
file(REMOVE "${IST}.eingabe")
if(FEHLER)
  file(APPEND "${IST}" "# stderr:\n${FEHLER}")
endif()
if(AKTUALISIEREN)
  file(COPY_FILE "${IST}" "${ERWARTET}")
  message(STATUS "written: ${ERWARTET}")
  return()
endif()
# The diff goes to the output as it stands.
execute_process(COMMAND diff -u "${ERWARTET}" "${IST}" RESULT_VARIABLE ANDERS)
if(ANDERS)
  message(FATAL_ERROR "the analysis of ${FORMEN} differs from ${ERWARTET} (diff above; the tool's exit status: "
                      "${ERGEBNIS}); if the change is meant, run: cmake --build build --target golden-aktualisieren")
endif()
