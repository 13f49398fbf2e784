# ctest -R CatalogueCurrent: lupdate, run on a copy of a catalogue over the sources it is made
# from, must leave the copy unchanged; otherwise a text was added, changed or removed in the
# sources without the catalogue (and its translations) following.
#   -DLUPDATE=... -DCATALOGUE=... -DSOURCES_FILE=<one source per line> -DOPTIONS=<a,b,c> -DWORK=<dir>
string(REPLACE "," ";" OPTIONS "${OPTIONS}")
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${CATALOGUE} NAME)
set(copy ${WORK}/${name})
configure_file(${CATALOGUE} ${copy} COPYONLY)
file(STRINGS ${SOURCES_FILE} sources)
execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${sources} -ts ${copy}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result}):\n${output}")
endif()
file(READ ${CATALOGUE} before)
file(READ ${copy} after)
if(NOT before STREQUAL after)
  execute_process(COMMAND diff -u ${CATALOGUE} ${copy} OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "${name} is not current; run the lupdate target and translate:\n"
                      "${difference}")
endif()
