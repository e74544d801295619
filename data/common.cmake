# The computed files of EPHE/COMMON, written by vantrel_makecommon. The year table and the
# koota tables take no input; Saturn's entries need the Swiss Ephemeris data files, and the
# build stops with the tool's message when they cannot be read.
set(MAKECOMMON $<TARGET_FILE:vantrel_makecommon>)
set(COMMON_OUTPUTS)
foreach(kind_file conyear:CONYEAR.DAT sadesat:SADESAT.Dat yoni:SCYONI.DAT graha:SCGRAHA.DAT rasi:SCRASI.DAT)
  string(REPLACE ":" ";" pair ${kind_file})
  list(GET pair 0 kind)
  list(GET pair 1 file)
  add_custom_command(OUTPUT ${EPHE}/COMMON/${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${EPHE}/COMMON
    COMMAND ${MAKECOMMON} ${kind} ${EPHE}/COMMON/${file}
    DEPENDS vantrel_makecommon
    COMMENT "Writing ${file}"
    VERBATIM)
  list(APPEND COMMON_OUTPUTS ${EPHE}/COMMON/${file})
endforeach()
add_custom_target(vantrel_common_data DEPENDS ${COMMON_OUTPUTS})
add_dependencies(vantrel_data vantrel_common_data)
