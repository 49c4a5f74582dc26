# Runs at install time, for the .deb only. Puts a link named Configs.ini into the program folder
# that leads to /etc/balvestra/Configs.ini, relative to the program folder.
# Expects BALVESTRA_PROGRAM_DIR (relative to the prefix).
set(program_dir "${CMAKE_INSTALL_PREFIX}/${BALVESTRA_PROGRAM_DIR}")
file(RELATIVE_PATH target "${program_dir}" /etc/balvestra/Configs.ini)
set(link "$ENV{DESTDIR}${program_dir}/Configs.ini")
message(STATUS "Installing: ${link} -> ${target}")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${program_dir}")
file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${program_dir}/Configs.ini")
