# Writes one desktop entry at install time, when the prefix is known: the entry's Exec
# and TryExec name the installed program by its absolute path.
# In: ENTRY_TEMPLATE, ENTRY_PROGRAM (relative to the prefix), ENTRY_FILE (its name).

# Exec is a command line: a path with a blank or another reserved character is quoted,
# and the quoting's backslashes are escaped once more as the entry's string value.
function(exec_argument path out)
  string(REPLACE "%" "%%" value "${path}")
  if(value MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(REPLACE "`" "\\`" value "${value}")
    string(REPLACE "$" "\\$" value "${value}")
    set(value "\"${value}\"")
  endif()
  string(REPLACE "\\" "\\\\" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(program "${CMAKE_INSTALL_PREFIX}/${ENTRY_PROGRAM}")
exec_argument("${program}" ENTRY_EXEC)
string(REPLACE "\\" "\\\\" ENTRY_TRY_EXEC "${program}")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${ENTRY_FILE}")
message(STATUS "Installing: ${entry}")
configure_file("${ENTRY_TEMPLATE}" "${entry}" @ONLY)
