# The window opens on an X desktop through Qt's xcb platform plugin, which Qt
# loads at run time: dpkg-shlibdeps, which reads only the programs' own
# libraries, cannot see it. Where the Debian package of the Gui library holds
# the plugin too (Debian bookworm: libqt6gui6), shlibdeps lists it already;
# where it comes in a package of its own (qt6-qpa-plugins on older Ubuntu),
# the .deb must depend on that package, or the window does not open on a
# desktop installed without recommended packages. dpkg -S names the package
# of each file. Sets BALVESTRA_PLATFORM_PLUGIN_DEPENDS to that package, or to
# nothing when none is needed or dpkg does not know the files.

function(balvestra_owning_package file out_var)
  set(${out_var} "" PARENT_SCOPE)
  find_program(BALVESTRA_DPKG_QUERY dpkg-query)
  if(NOT BALVESTRA_DPKG_QUERY OR NOT file)
    return()
  endif()
  # On a merged /usr the package may list the file under /lib rather than /usr/lib.
  set(candidates "${file}")
  if(file MATCHES "^/usr(/lib.*)$")
    list(APPEND candidates "${CMAKE_MATCH_1}")
  elseif(file MATCHES "^/lib")
    list(APPEND candidates "/usr${file}")
  endif()
  foreach(candidate IN LISTS candidates)
    execute_process(COMMAND "${BALVESTRA_DPKG_QUERY}" -S "${candidate}"
                    OUTPUT_VARIABLE owners RESULT_VARIABLE status ERROR_QUIET)
    # "libqt6gui6:amd64: /usr/lib/..."; the package name ends at the first colon.
    if(status EQUAL 0 AND owners MATCHES "^([^:, ]+)")
      set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

set(BALVESTRA_PLATFORM_PLUGIN_DEPENDS "")
# The plugin's own CMake target is missing when its build dependencies (libxkbcommon-dev) are,
# so the file is looked for where Qt keeps its plugins.
set(xcb_plugin "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/libqxcb.so")
if(EXISTS "${xcb_plugin}" AND TARGET Qt6::Gui)
  get_target_property(gui_library Qt6::Gui LOCATION)
  get_filename_component(gui_library "${gui_library}" REALPATH)
  balvestra_owning_package("${xcb_plugin}" plugin_package)
  balvestra_owning_package("${gui_library}" gui_package)
  if(NOT plugin_package)
    message(STATUS "No Debian package holds ${xcb_plugin}: the .deb names no package for it")
  elseif(plugin_package STREQUAL gui_package)
    message(STATUS "The xcb platform plugin comes with ${plugin_package}, which the programs "
                   "link: dpkg-shlibdeps lists it")
  else()
    set(BALVESTRA_PLATFORM_PLUGIN_DEPENDS "${plugin_package}")
    message(STATUS "The xcb platform plugin comes with ${plugin_package}: the .deb depends on it")
  endif()
endif()
