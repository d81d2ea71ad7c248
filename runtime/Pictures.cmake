# Renders a program's SVG pictures to PNG at build time and compiles them into the
# program as resources under ":/pictures/<name>.png", so that no SVG is parsed at start.
# ICONS are rendered at 16, 32 and 48 pixels as ":/pictures/<name>-<size>.png".
function(forms_add_pictures target)
  cmake_parse_arguments(ARG "" "" "PICTURES;ICONS" ${ARGN})
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/pictures")
  set(pngs)
  foreach(svg IN LISTS ARG_PICTURES)
    get_filename_component(name "${svg}" NAME_WE)
    get_filename_component(src "${svg}" ABSOLUTE)
    set(png "${out_dir}/${name}.png")
    add_custom_command(OUTPUT "${png}"
      COMMAND render_picture "${src}" "${png}"
      DEPENDS render_picture "${src}" VERBATIM)
    list(APPEND pngs "${png}")
  endforeach()
  foreach(svg IN LISTS ARG_ICONS)
    get_filename_component(name "${svg}" NAME_WE)
    get_filename_component(src "${svg}" ABSOLUTE)
    foreach(size 16 32 48)
      set(png "${out_dir}/${name}-${size}.png")
      add_custom_command(OUTPUT "${png}"
        COMMAND render_picture "${src}" "${png}" ${size}
        DEPENDS render_picture "${src}" VERBATIM)
      list(APPEND pngs "${png}")
    endforeach()
  endforeach()
  qt_add_resources(${target} "${target}_pictures" PREFIX "/pictures" BASE "${out_dir}" FILES ${pngs})
endfunction()
