# Runs one scenario and compares what it printed with the expected files.
# -DRUNNER=knobelfix-scenario -DSCRIPT=path/NAME.scn -DWORKDIR=where to leave the actual output
#
# With the environment variable KNOBELFIX_UPDATE_GOLDEN=1 it writes the expected files
# from what the runner printed instead of comparing: NAME.out always, NAME.err when the
# script ended with an error (status 2), and removes a NAME.err that no longer applies.
# Review the change with git diff like any other. A run that crashed or that printed to
# standard error without ending in an error is never taken as expected.
get_filename_component(name ${SCRIPT} NAME_WE)
get_filename_component(dir ${SCRIPT} DIRECTORY)
set(expected_out ${dir}/${name}.out)
set(expected_err ${dir}/${name}.err)
set(actual_out ${WORKDIR}/${name}.actual.out)
set(actual_err ${WORKDIR}/${name}.actual.err)

# The runner works in a fresh folder of its own, holding a copy of the files the scripts
# open (dateien/), so that the files a script saves never reach the source tree and every
# run starts alike.
set(workfolder ${WORKDIR}/${name}.ordner)
file(REMOVE_RECURSE ${workfolder})
file(MAKE_DIRECTORY ${workfolder})
file(COPY ${dir}/dateien DESTINATION ${workfolder})

execute_process(COMMAND ${RUNNER}
                INPUT_FILE ${SCRIPT}
                WORKING_DIRECTORY ${workfolder}
                OUTPUT_FILE ${actual_out}
                ERROR_FILE ${actual_err}
                RESULT_VARIABLE status)

if("$ENV{KNOBELFIX_UPDATE_GOLDEN}" STREQUAL "1")
  file(READ ${actual_err} err)
  if(status STREQUAL "0" AND err STREQUAL "")
    file(REMOVE ${expected_err})
  elseif(status STREQUAL "2" AND NOT err STREQUAL "")
    configure_file(${actual_err} ${expected_err} COPYONLY)
  else()
    message(FATAL_ERROR "${name}: exit status ${status} with standard error:\n${err}\n"
                        "not taken as the expected output")
  endif()
  configure_file(${actual_out} ${expected_out} COPYONLY)
  message(STATUS "${name}: expected output written to ${expected_out}")
  return()
endif()

set(failed FALSE)
if(EXISTS ${expected_err})
  set(want_status 2)
else()
  set(want_status 0)
endif()
if(NOT status STREQUAL want_status)
  message(SEND_ERROR "${name}: exit status ${status}, expected ${want_status}")
  set(failed TRUE)
endif()

file(READ ${actual_out} out)
file(READ ${expected_out} want_out)
if(NOT out STREQUAL want_out)
  message(SEND_ERROR "${name}: standard output differs from ${expected_out}")
  set(failed TRUE)
endif()

file(READ ${actual_err} err)
if(EXISTS ${expected_err})
  file(READ ${expected_err} want_err)
else()
  set(want_err "")
endif()
if(NOT err STREQUAL want_err)
  message(SEND_ERROR "${name}: standard error differs:\n${err}\nexpected:\n${want_err}")
  set(failed TRUE)
endif()

if(failed)
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u ${expected_out} ${actual_out})
  endif()
  message(FATAL_ERROR "${name}: scenario failed (actual output in ${actual_out})")
endif()
