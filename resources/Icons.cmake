# Builds .ico files from the SVG sources: every image is rendered with rsvg-convert; the true-colour
# images keep its alpha channel, the palette images are reduced to an indexed palette with
# ImageMagick (a hard 1-bit mask, since their masks know no partial transparency); icotool packs
# them at the bit depth the icon format expects.

foreach(_tool rsvg-convert convert icotool)
  string(MAKE_C_IDENTIFIER "KOYOMARU_${_tool}" _var)
  string(TOUPPER "${_var}" _var)
  find_program(${_var} ${_tool})
endforeach()
if(NOT KOYOMARU_RSVG_CONVERT OR NOT KOYOMARU_CONVERT OR NOT KOYOMARU_ICOTOOL)
  message(FATAL_ERROR
    "The icon tools are missing: run tools/setup.sh "
    "(Debian packages librsvg2-bin, imagemagick and icoutils).")
endif()

set(KOYOMARU_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons)
file(MAKE_DIRECTORY ${KOYOMARU_ICON_DIR})

# The 16-colour images use the standard VGA palette, so they look the same on any 4-bit screen.
set(_vga16 000000 800000 008000 808000 000080 800080 008080 c0c0c0
           808080 ff0000 00ff00 ffff00 0000ff ff00ff 00ffff ffffff)
list(TRANSFORM _vga16 PREPEND "xc:#")
set(KOYOMARU_VGA16_PALETTE ${KOYOMARU_ICON_DIR}/vga16.png)
add_custom_command(
  OUTPUT ${KOYOMARU_VGA16_PALETTE}
  COMMAND ${KOYOMARU_CONVERT} ${_vga16} +append ${KOYOMARU_VGA16_PALETTE}
  COMMENT "Making the 16-colour palette"
  VERBATIM)

# koyomaru_icon_image(<svg> <size> <colours 16|256> <output variable>)
function(koyomaru_icon_image svg size colours out_var)
  get_filename_component(_name ${svg} NAME_WE)
  set(_base ${KOYOMARU_ICON_DIR}/${_name}-${size})
  set(_out ${_base}-${colours}.png)
  if(colours EQUAL 16)
    set(_reduce -remap ${KOYOMARU_VGA16_PALETTE})
  else()
    # One entry stays free for the transparent colour that PNG8 adds.
    set(_reduce -colors 255)
  endif()
  add_custom_command(
    OUTPUT ${_out}
    COMMAND ${KOYOMARU_RSVG_CONVERT} -w ${size} -h ${size} -o ${_base}.png ${svg}
    COMMAND ${KOYOMARU_CONVERT} ${_base}.png -alpha extract -threshold 50% ${_base}-mask.png
    COMMAND ${KOYOMARU_CONVERT} ${_base}.png -alpha off +dither ${_reduce}
            ${_base}-mask.png -alpha off -compose CopyOpacity -composite PNG8:${_out}
    DEPENDS ${svg} ${KOYOMARU_VGA16_PALETTE}
    COMMENT "Rendering ${_name} at ${size}x${size} in ${colours} colours"
    VERBATIM)
  set(${out_var} ${_out} PARENT_SCOPE)
endfunction()

# koyomaru_icon_image32(<svg> <size> <output variable>): true colour with alpha.
function(koyomaru_icon_image32 svg size out_var)
  get_filename_component(_name ${svg} NAME_WE)
  set(_out ${KOYOMARU_ICON_DIR}/${_name}-${size}-rgba.png)
  add_custom_command(
    OUTPUT ${_out}
    COMMAND ${KOYOMARU_RSVG_CONVERT} -w ${size} -h ${size} -o ${_out} ${svg}
    DEPENDS ${svg}
    COMMENT "Rendering ${_name} at ${size}x${size} with alpha"
    VERBATIM)
  set(${out_var} ${_out} PARENT_SCOPE)
endfunction()

# koyomaru_icon(<ico> [IMAGES32 <png>...] [PNG <png>...] IMAGES8 <png>... IMAGES4 <png>...)
# IMAGES32 are stored as 32-bit bitmaps, PNG as PNG-compressed images (for 256 px, where a
# bitmap would take a quarter of a megabyte).
# Also writes <ico name>-preview.png beside it: every image read back from the .ico, enlarged
# to 256 px on the classic dialog grey, to look at after changing a drawing.
function(koyomaru_icon ico)
  cmake_parse_arguments(PARSE_ARGV 1 _arg "" "" "IMAGES32;PNG;IMAGES8;IMAGES4")
  set(_images32)
  if(_arg_IMAGES32)
    set(_images32 -b 32 ${_arg_IMAGES32})
  endif()
  set(_png)
  foreach(_image ${_arg_PNG})
    list(APPEND _png -r ${_image})
  endforeach()
  get_filename_component(_name ${ico} NAME_WE)
  set(_preview ${KOYOMARU_ICON_DIR}/${_name}-preview.png)
  add_custom_command(
    OUTPUT ${ico} ${_preview}
    COMMAND ${KOYOMARU_ICOTOOL} -c -o ${ico} ${_images32} ${_png} -b 8 ${_arg_IMAGES8}
            -b 4 ${_arg_IMAGES4}
    COMMAND ${KOYOMARU_CONVERT} ${ico} -filter point -resize 256x256 -background "#d4d0c8"
            -alpha remove +append ${_preview}
    DEPENDS ${_arg_IMAGES32} ${_arg_PNG} ${_arg_IMAGES8} ${_arg_IMAGES4}
    COMMENT "Packing ${_name}.ico"
    VERBATIM)
endfunction()
