# --help and --version of the built program (run with cmake -P; PROGRAMM, VERSION, HILFE
# and HILFE_EN, the German and the English help, come from the test definition). Each case checks standard output word for word,
# that standard error stays empty and the exit status. Qt is pointed at a platform that
# does not exist: had the program created its application object, it would abort, so a
# passing case also shows that no window was opened.
set(ENV{QT_QPA_PLATFORM} "keine-plattform")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
# German unless a case asks for a language.
set(sprachvariablen LANGUAGE LC_ALL LC_MESSAGES LANG)
foreach(variable ${sprachvariablen})
  unset(ENV{${variable}})
endforeach()

file(READ "${HILFE}" hilfe)
file(READ "${HILFE_EN}" hilfe_en)
set(version "knobelfix (Sudoku Knobelfix) ${VERSION}\n")
set(fehler 0)

# pruefe(NAME STATUS AUSGABE ARGUMENTE...): AUSGABE is the expected standard output, or
# "-" to leave it unchecked.
function(pruefe name status ausgabe)
  execute_process(COMMAND "${PROGRAMM}" ${ARGN}
                  OUTPUT_VARIABLE aus ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 20)
  set(falsch "")
  if(NOT rc STREQUAL status)
    string(APPEND falsch " exit status ${rc}, expected ${status};")
  endif()
  if(NOT ausgabe STREQUAL "-" AND NOT aus STREQUAL ausgabe)
    string(APPEND falsch " standard output:\n${aus}\nexpected:\n${ausgabe}\n")
  endif()
  if(status STREQUAL "0" AND NOT err STREQUAL "")
    string(APPEND falsch " standard error not empty: ${err}")
  endif()
  if(falsch)
    message(SEND_ERROR "${name}:${falsch}")
  else()
    message(STATUS "${name}: ok")
  endif()
endfunction()

pruefe("--help" 0 "${hilfe}" --help)
pruefe("--version" 0 "${version}" --version)
pruefe("other arguments before --version are ignored" 0 "${version}" -x datei.txt --version)
pruefe("the first of --help and --version answers" 0 "${hilfe}" --help --version)
pruefe("the first of --version and --help answers" 0 "${version}" --version --help)

# The help speaks the language the window would: the first of LANGUAGE, LC_ALL,
# LC_MESSAGES and LANG that names one; German where it is none with a translation.
# sprache(NAME AUSGABE VARIABLE=WERT...): --help with just these variables set.
function(sprache name ausgabe)
  foreach(variable ${sprachvariablen})
    unset(ENV{${variable}})
  endforeach()
  foreach(zuweisung ${ARGN})
    string(REGEX MATCH "^[^=]*" variable "${zuweisung}")
    string(REGEX REPLACE "^[^=]*=" "" wert "${zuweisung}")
    set(ENV{${variable}} "${wert}")
  endforeach()
  pruefe("--help, ${name}" 0 "${ausgabe}" --help)
endfunction()
sprache("LANG English" "${hilfe_en}" LANG=en_US.UTF-8)
sprache("LC_MESSAGES English" "${hilfe_en}" LANG=de_DE.UTF-8 LC_MESSAGES=en_GB.UTF-8)
sprache("LC_ALL English over LANG German" "${hilfe_en}" LANG=de_DE.UTF-8 LC_ALL=en_US.UTF-8)
sprache("LANGUAGE English first" "${hilfe_en}" LANG=de_DE.UTF-8 LANGUAGE=en:de)
sprache("LANGUAGE German first" "${hilfe}" LANG=en_US.UTF-8 LANGUAGE=de:en)
sprache("LANGUAGE empty passes on" "${hilfe_en}" LANGUAGE= LANG=en_US.UTF-8)
sprache("LANG German" "${hilfe}" LANG=de_DE.UTF-8)
sprache("an unknown language falls back to German" "${hilfe}" LANG=fr_FR.UTF-8)
sprache("C asks for the texts as written" "${hilfe}" LC_ALL=C LANG=en_US.UTF-8)

# A text that cannot be written is a failure, not a success.
execute_process(COMMAND "${PROGRAMM}" --version OUTPUT_FILE /dev/full ERROR_QUIET
                RESULT_VARIABLE rc TIMEOUT 20)
if(rc STREQUAL "0")
  message(SEND_ERROR "--version into a full disk: exit status 0, expected a failure")
endif()

# Anything else is not an option: the program goes on to create its window, which fails
# here for want of a platform. After "--", --help and --version are names of files.
foreach(argumente --hilfe -h --Version datei.txt "--;--help" "--;--version")
  execute_process(COMMAND "${PROGRAMM}" ${argumente} OUTPUT_VARIABLE aus ERROR_QUIET
                  RESULT_VARIABLE rc TIMEOUT 20)
  if(rc STREQUAL "0" OR NOT aus STREQUAL "")
    message(SEND_ERROR "${argumente}: taken for an option (exit status ${rc}, output '${aus}')")
  endif()
endforeach()
