# Runs at install time. Puts <prefix>/bin/<program> on the PATH as a relative symlink into the
# program folder: both programs resolve the link and look for Configs.ini beside the real file,
# and a relative link keeps working when the packaging tools stage the tree elsewhere.
# Expects BALVESTRA_LAUNCHERS (program names) and BALVESTRA_PROGRAM_DIR (relative to the prefix).
set(launcher_dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
file(MAKE_DIRECTORY "${launcher_dir}")
foreach(program IN LISTS BALVESTRA_LAUNCHERS)
  set(link "${launcher_dir}/${program}")
  set(target "../${BALVESTRA_PROGRAM_DIR}/${program}")
  message(STATUS "Installing: ${link} -> ${target}")
  file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/bin/${program}")
endforeach()
