# cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=symbol -P embed_file.cmake
# Writes a C++ source that holds INPUT's bytes as the array brenmarrow::NAME
# (with a terminating zero byte the count leaves out) and their count as
# NAME + "Size". Only the generated source depends on INPUT, so a changed
# INPUT recompiles that one file.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR bytes "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," body "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n" body "${body}")
set(text "// Generated from ${INPUT}; do not edit.\n#include <cstddef>\n\nnamespace brenmarrow {\n\n")
string(APPEND text "extern const char ${NAME}[];\nextern const std::size_t ${NAME}Size;\n")
string(APPEND text "const char ${NAME}[] = {\n${body}0};\nconst std::size_t ${NAME}Size = ${bytes};\n\n}  // namespace brenmarrow\n")
# Rewritten only when the bytes changed, so an unchanged file compiles nothing.
file(WRITE "${OUTPUT}.tmp" "${text}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUTPUT}.tmp" "${OUTPUT}")
file(REMOVE "${OUTPUT}.tmp")
