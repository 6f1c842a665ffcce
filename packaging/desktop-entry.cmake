# Makes the desktop entry when installing, under the prefix installed to: its actions open the
# examples by their full installed name. Needs SOURCE, OUTPUT, RIPPLEWALK_APP_ID and
# EXAMPLES_DIR (below the prefix).
set(examples "${CMAKE_INSTALL_PREFIX}/${EXAMPLES_DIR}")
# The name is one argument in double quotes, as the Desktop Entry specification has it: inside
# them ", `, $ and \ take a backslash. The value is a string besides, in which a backslash is
# written twice, and % starts a field code unless doubled.
string(REPLACE "\\" "\\\\" examples "${examples}")
string(REPLACE "\"" "\\\"" examples "${examples}")
string(REPLACE "`" "\\`" examples "${examples}")
string(REPLACE "$" "\\$" examples "${examples}")
string(REPLACE "\\" "\\\\" examples "${examples}")
string(REPLACE "%" "%%" examples "${examples}")
set(RIPPLEWALK_EXAMPLES "${examples}")
configure_file("${SOURCE}" "${OUTPUT}" @ONLY)
