# Lays out the data tree of Журнал below DEST (or the install prefix's "Журнал"):
# the start-mode flag and the 99 pupil files. A file that exists is never touched:
# it holds a class's names and marks.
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
