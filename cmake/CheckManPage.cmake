# Checks that a manual page names every option its program's --help prints. A program whose
# --help lists sub-commands under "Commands:" has every command and every option of each
# command's --help checked as well.
#   cmake -DPROGRAM=path/to/program -DPAGE=path/to/program.1 -P CheckManPage.cmake

function(help_of out)
  execute_process(COMMAND ${PROGRAM} ${ARGN} --help OUTPUT_VARIABLE text ERROR_VARIABLE err
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR text STREQUAL "")
    message(FATAL_ERROR "'${PROGRAM} ${ARGN} --help' failed (${status}): ${err}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

help_of(help)
set(texts "${help}")
set(commands "")
# The command names: the first word of each line under "Commands:" up to the blank line.
string(REGEX MATCH "Commands:\n(([^\n]+\n)+)" section "${help}")
if(section)
  string(REGEX MATCHALL "\n  [a-z][a-z0-9-]*" names "\n${CMAKE_MATCH_1}")
  foreach(name ${names})
    string(STRIP "${name}" name)
    list(APPEND commands ${name})
    help_of(command_help ${name})
    string(APPEND texts "\n${command_help}")
  endforeach()
endif()

file(READ ${PAGE} page)
# Troff writes a hyphen as \-; fonts switch with \fB, \fI, \fR.
string(REPLACE "\\-" "-" page "${page}")
string(REGEX REPLACE "\\\\f[BIRP]" "" page "${page}")
# Brackets would keep CMake from splitting the list below: "[--all]" counts as " --all ".
string(REGEX REPLACE "[][()|]" " " texts "${texts}")
string(REGEX MATCHALL "(^|[ \t\n,])--?[a-zA-Z][a-zA-Z0-9-]*" found "${texts}")
set(options "")
foreach(option ${found})
  string(REGEX REPLACE "^[ \t\n,]" "" option "${option}")
  list(APPEND options ${option})
endforeach()
list(REMOVE_DUPLICATES options)
if(options STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help printed no options")
endif()
set(missing "")
foreach(option ${options} ${commands})
  string(REGEX MATCH "(^|[^a-zA-Z0-9-])${option}($|[^a-zA-Z0-9-])" hit "${page}")
  if(hit STREQUAL "")
    list(APPEND missing ${option})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "${PAGE} does not name: ${missing}")
endif()
list(LENGTH options count)
message(STATUS "${PAGE} names all ${count} options of ${PROGRAM}")
