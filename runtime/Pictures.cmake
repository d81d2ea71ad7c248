# Renders a program's SVG pictures at build time and compiles their ready pixels into the
# program, uncompressed, as ":/pictures/<name>.pic" (read with forms::picture("<name>")),
# so that nothing is parsed or decoded at start. ICONS are rendered at 16, 32 and 48
# pixels as "<name>-<size>".
function(forms_add_pictures target)
  cmake_parse_arguments(ARG "" "" "PICTURES;ICONS" ${ARGN})
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/pictures")
  set(pictures)
  foreach(svg IN LISTS ARG_PICTURES)
    get_filename_component(name "${svg}" NAME_WE)
    get_filename_component(src "${svg}" ABSOLUTE)
    set(pic "${out_dir}/${name}.pic")
    add_custom_command(OUTPUT "${pic}"
      COMMAND render_picture "${src}" "${pic}"
      DEPENDS render_picture "${src}" VERBATIM)
    list(APPEND pictures "${pic}")
  endforeach()
  foreach(svg IN LISTS ARG_ICONS)
    get_filename_component(name "${svg}" NAME_WE)
    get_filename_component(src "${svg}" ABSOLUTE)
    foreach(size 16 32 48)
      set(pic "${out_dir}/${name}-${size}.pic")
      add_custom_command(OUTPUT "${pic}"
        COMMAND render_picture "${src}" "${pic}" ${size}
        DEPENDS render_picture "${src}" VERBATIM)
      list(APPEND pictures "${pic}")
    endforeach()
  endforeach()
  qt_add_resources(${target} "${target}_pictures" PREFIX "/pictures" BASE "${out_dir}" FILES ${pictures}
    OPTIONS --no-compress)
endfunction()
