# The build-time renderer, started with the build's private runtime folder as every Qt
# program here is.
set(RENDER_PICTURE ${CMAKE_COMMAND} -E env "XDG_RUNTIME_DIR=${FORMS_RUNTIME_DIR}" $<TARGET_FILE:render_picture>)

# Renders a program's SVG pictures at build time and embeds their ready pixels in the
# program, uncompressed, as ":/pictures/<name>.pic" (read with forms::picture("<name>")),
# so that nothing is parsed or decoded at start. ICONS are rendered at 16, 32 and 48
# pixels as "<name>-<size>".
#
# The pixels go through rcc's two passes: the compiler sees only a placeholder array, and
# rcc writes the data into the compiled object, so no compiler reads megabytes of C++. The
# object is linked into every program and test that links the target, whole, so that its
# resources register at start even though nothing refers to them by name.

function(forms_add_pictures target)
  cmake_parse_arguments(ARG "" "" "PICTURES;ICONS" ${ARGN})
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/pictures")
  set(pictures)
  foreach(svg IN LISTS ARG_PICTURES)
    get_filename_component(name "${svg}" NAME_WE)
    get_filename_component(src "${svg}" ABSOLUTE)
    set(pic "${out_dir}/${name}.pic")
    add_custom_command(OUTPUT "${pic}"
      COMMAND ${RENDER_PICTURE} "${src}" "${pic}"
      DEPENDS render_picture "${src}" VERBATIM)
    list(APPEND pictures "${pic}")
  endforeach()
  foreach(svg IN LISTS ARG_ICONS)
    get_filename_component(name "${svg}" NAME_WE)
    get_filename_component(src "${svg}" ABSOLUTE)
    foreach(size 16 32 48)
      set(pic "${out_dir}/${name}-${size}.pic")
      add_custom_command(OUTPUT "${pic}"
        COMMAND ${RENDER_PICTURE} "${src}" "${pic}" ${size}
        DEPENDS render_picture "${src}" VERBATIM)
      list(APPEND pictures "${pic}")
    endforeach()
  endforeach()

  set(qrc "<RCC>\n  <qresource prefix=\"/pictures\">\n")
  foreach(pic IN LISTS pictures)
    get_filename_component(file "${pic}" NAME)
    string(APPEND qrc "    <file>${file}</file>\n")
  endforeach()
  string(APPEND qrc "  </qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT "${out_dir}/${target}_pictures.qrc" CONTENT "${qrc}")
  qt_add_big_resources(object "${out_dir}/${target}_pictures.qrc" OPTIONS --no-compress)
  add_custom_target(${target}_pictures DEPENDS ${object})
  add_dependencies(${target} ${target}_pictures)
  target_link_libraries(${target} INTERFACE "${object}")
endfunction()
