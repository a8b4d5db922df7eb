# The program's icon for Windows, ${CAVES_QUIZ_WINDOWS_ICON} (caves-quiz.ico in the top of the
# build folder), rendered from the vector image at each size Windows shows it: 16, 20, 24 and 32
# (small icons at 100–200 %), 40, 48 and 64 (large icons, the taskbar, Explorer's lists) and 256
# (Explorer's largest icons, Settings). The 256 px image is kept as PNG, as Windows reads it since
# Vista: as a bitmap it would weigh 256 KB. The .exe's resources and the installer both take the
# icon from here; whatever reads it depends on the target windows_icon.
find_program(CAVES_QUIZ_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(CAVES_QUIZ_ICOTOOL icotool REQUIRED)
set(CAVES_QUIZ_WINDOWS_ICON ${CMAKE_BINARY_DIR}/caves-quiz.ico)
set(svg ${PROJECT_SOURCE_DIR}/src/form/icons/caves-quiz.svg)
set(images ${CMAKE_BINARY_DIR}/icon)
set(renders)
set(bitmaps)
foreach(size 16 20 24 32 40 48 64 256)
  list(APPEND renders COMMAND ${CAVES_QUIZ_RSVG_CONVERT} --width ${size} --height ${size}
                              --output ${images}/${size}.png ${svg})
  if(NOT size EQUAL 256)
    list(APPEND bitmaps ${images}/${size}.png)
  endif()
endforeach()
add_custom_command(
  OUTPUT ${CAVES_QUIZ_WINDOWS_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${images}
  ${renders}
  COMMAND ${CAVES_QUIZ_ICOTOOL} --create --output ${CAVES_QUIZ_WINDOWS_ICON} ${bitmaps}
          --raw=${images}/256.png
  DEPENDS ${svg}
  COMMENT "Making caves-quiz.ico"
  VERBATIM)
add_custom_target(windows_icon ALL DEPENDS ${CAVES_QUIZ_WINDOWS_ICON})
unset(svg)
unset(images)
unset(renders)
unset(bitmaps)
