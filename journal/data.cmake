# Lays out the data tree of Журнал below DEST (or the install prefix's "Журнал"):
# the start-mode flag, the teacher password and the 99 pupil files. A file that exists
# is never touched: it holds a class's names and marks, or the teacher's own password.
if(NOT DEST)
  set(DEST "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/Журнал")
endif()

function(seed relative content)
  if(NOT EXISTS "${DEST}/${relative}")
    file(WRITE "${DEST}/${relative}" "${content}")
  endif()
endfunction()

seed("Quobra/Dremp.dat" "1\r\n")
foreach(n RANGE 1 33)
  seed("Оценочный лист/Имена/name${n}.dat" "\r\n")
  seed("Тест 1/Оценки/Uch${n}.dat" "\r\n")
  seed("Тест 2/Оценки/Uch${n}.dat" "\r\n")
endforeach()

# The default password "1", which the README tells the teacher to change; only its hash
# is stored, made by the program's own tool, which stands beside it.
if(NOT EXISTS "${DEST}/Quobra/Teacher.dat")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E echo "1\n1"
    COMMAND "${DEST}/journal-password"
    RESULT_VARIABLE failed OUTPUT_QUIET)
  if(failed)
    message(FATAL_ERROR "The default teacher password could not be set in ${DEST}/Quobra/Teacher.dat")
  endif()
endif()
