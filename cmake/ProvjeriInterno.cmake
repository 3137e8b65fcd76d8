# Folder-private headers: <folder>/<part>/Interno.h belongs to the files of <folder>/<part> and to
# their white-box tests in tests/<folder>/; any other file that includes it fails the configure
# step, naming the file and the header.
#
# Runs at configure time on the source tree (included by the top CMakeLists.txt) and as a script
# on a small tree of its own in the tests:
#   cmake -DKORIJEN=<tree> -P cmake/ProvjeriInterno.cmake

function(zopra_provjeri_interno korijen)
  get_filename_component(korijen ${korijen} ABSOLUTE)
  set(datoteke "")
  foreach(mapa core drawing report ifc app tests bench)
    if(IS_DIRECTORY ${korijen}/${mapa})
      file(GLOB_RECURSE u_mapi RELATIVE ${korijen} ${korijen}/${mapa}/*.cpp ${korijen}/${mapa}/*.h)
      list(APPEND datoteke ${u_mapi})
    endif()
  endforeach()
  # The script's own test tree breaks the rule on purpose.
  list(FILTER datoteke EXCLUDE REGEX "^tests/slojevi/")

  set(prekrsaji "")
  foreach(datoteka IN LISTS datoteke)
    file(STRINGS ${korijen}/${datoteka} redovi
         REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*Interno\\.h[\">]")
    get_filename_component(mapa_datoteke ${datoteka} DIRECTORY)
    foreach(red IN LISTS redovi)
      string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*)[\">].*$" "\\1" ukljuceno "${red}")
      # A path with a folder is taken from the root; a bare name or ./.. from the file's folder.
      if(ukljuceno MATCHES "^\\.|^[^/]*$")
        set(put ${mapa_datoteke}/${ukljuceno})
      else()
        set(put ${ukljuceno})
      endif()
      cmake_path(NORMAL_PATH put)
      cmake_path(GET put PARENT_PATH vlasnik)
      string(REGEX MATCH "^[^/]+" vrh "${vlasnik}")
      if(NOT mapa_datoteke STREQUAL vlasnik AND NOT mapa_datoteke STREQUAL "tests/${vrh}")
        list(APPEND prekrsaji "  ${datoteka}: ${ukljuceno}")
      endif()
    endforeach()
  endforeach()

  if(prekrsaji)
    list(JOIN prekrsaji "\n" popis)
    message(FATAL_ERROR
      "Interno.h is private to its folder (and that folder's tests), but is included from:\n"
      "${popis}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED KORIJEN)
  zopra_provjeri_interno(${KORIJEN})
endif()
