# cmake -DNM=<nm> -DMODULE=<module> -DLIST=<file> -P ProgramExports.cmake
# Writes the dynamic list of the program: the symbols the module takes from
# outside without a library's version. The program exports those only (the
# module's libraries give the rest); a name the program does not define is
# passed over by the linker.
execute_process(COMMAND ${NM} -D --undefined-only ${MODULE} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "${NM} cannot read ${MODULE}")
endif()
string(REGEX MATCHALL "[ \t]U [^@\n]+\n" symbols "${symbols}")
set(list "{\n")
foreach(line ${symbols})
  string(REGEX REPLACE "^[ \t]U ([^\n]+)\n$" "\\1" symbol "${line}")
  string(APPEND list "  ${symbol};\n")
endforeach()
string(APPEND list "};\n")
# Unchanged content keeps the file's time, so the program is not linked again.
file(CONFIGURE OUTPUT ${LIST} CONTENT "${list}" @ONLY)
