# A QtTest executable run by CTest on Qt's offscreen platform.
function(forms_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} forms_testing Qt6::Test)
  forms_share_qt_headers(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts;XDG_RUNTIME_DIR=${FORMS_RUNTIME_DIR}"
    TIMEOUT 120)
endfunction()
