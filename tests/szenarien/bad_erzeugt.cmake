# Inputs too large or too odd to keep as files, made here and run through the runner:
# an empty script, lines of 100,000 characters, every byte value, and an error after
# 100,000 blank lines. Each must end in the runner's own answer, never in a crash.
# -DRUNNER=knobelfix-scenario -DWORKDIR=where to put the inputs and outputs
set(failed FALSE)
set(start_state "Versuche=0 Zufallszahlen=0 Logikzahlen=0 Panels=0/0/0/0 Timer1=off/1 Generiermodus=0 Sicherung_vorhanden=0 Kandidatenzahl=0 Zufallssaat=0 Edit=1/1/20 Edit4=hidden Boxes=1000 Label2=shown Form2=hidden\n")

# Runs INPUT (a file) and compares status, standard output and standard error.
function(check name want_status want_out want_err)
  execute_process(COMMAND ${RUNNER}
                  INPUT_FILE ${WORKDIR}/${name}.in
                  OUTPUT_VARIABLE out
                  ERROR_VARIABLE err
                  RESULT_VARIABLE status)
  if(NOT status STREQUAL want_status OR NOT out STREQUAL want_out OR NOT err STREQUAL want_err)
    message(SEND_ERROR "${name}: status ${status} (want ${want_status})\n"
                       "out: [${out}]\nwant: [${want_out}]\nerr: [${err}]\nwant: [${want_err}]")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

string(REPEAT "x" 100000 x100k)
string(REPEAT "9" 100000 nines100k)
string(REPEAT "\n" 100000 blank100k)
string(REPEAT "x" 40 x40)

# An empty script: no output, status 0.
file(WRITE ${WORKDIR}/bad_leer.in "")
check(bad_leer 0 "" "")

# A command word of 100,000 characters: quoted in the error only in part.
file(WRITE ${WORKDIR}/bad_lange_zeile.in "state\n${x100k}\nstate\n")
check(bad_lange_zeile 2 "${start_state}" "error: line 2: unknown command '${x40}...'\n")

# A field text of 100,000 digits: beyond the 32-bit range, so Edit3 keeps its default.
file(WRITE ${WORKDIR}/bad_langer_text.in "text Edit3 ${nines100k}\nstate\n")
check(bad_langer_text 0 "${start_state}" "")

# A comment of 100,000 characters is skipped like any other.
file(WRITE ${WORKDIR}/bad_langer_kommentar.in "# ${x100k}\nstate\n")
check(bad_langer_kommentar 0 "${start_state}" "")

# An argument of 100,000 digits is out of range, whatever its length.
file(WRITE ${WORKDIR}/bad_lange_zahl.in "tick ${nines100k}\n")
check(bad_lange_zahl 2 "" "error: line 1: number out of range: '9999999999999999999999999999999999999999...' (0 to 999999999999)\n")

# Every byte value from 1 to 255 in order: the line break in it (byte 10) ends line 1,
# a line of control characters that is no command.
set(bytes "")
foreach(i RANGE 1 255)
  string(ASCII ${i} c)
  string(APPEND bytes "${c}")
endforeach()
file(WRITE ${WORKDIR}/bad_binaer.in "${bytes}")
check(bad_binaer 2 "" "error: line 1: unknown command '?????????'\n")

# Line 2 on its own: the bytes 11 to 255, of which 128 and above are no valid UTF-8.
string(SUBSTRING "${bytes}" 10 245 ab11)
file(WRITE ${WORKDIR}/bad_binaer2.in "state\n${ab11}")
check(bad_binaer2 2 "${start_state}" "error: line 2: invalid UTF-8\n")

# After 100,000 blank lines the line number still counts every line.
file(WRITE ${WORKDIR}/bad_zeilennummer.in "state\n${blank100k}jump\n")
check(bad_zeilennummer 2 "${start_state}" "error: line 100002: unknown command 'jump'\n")

if(failed)
  message(FATAL_ERROR "generated bad inputs: some runs did not give the expected answer")
endif()
