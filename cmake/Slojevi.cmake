# The layer arrows of the design, enforced by the build: app -> report -> drawing/ifc -> core.
# No target sees the source root. Each folder gets an include root of its own in the build tree
# that holds only a link named after the folder, so <core/ZopraTypes.h> resolves through it and
# nothing else does; a library passes its root on to the layers above it through its links.
# An include against the arrows then fails to compile ("No such file or directory").

# The include root of one folder of the source tree, e.g. build/ukljuci/core/core -> core/.
function(zopra_korijen_ukljucivanja mapa izlaz)
  set(korijen ${PROJECT_BINARY_DIR}/ukljuci/${mapa})
  file(MAKE_DIRECTORY ${korijen})
  if(NOT EXISTS ${korijen}/${mapa})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${mapa} ${korijen}/${mapa} SYMBOLIC)
  endif()
  set(${izlaz} ${korijen} PARENT_SCOPE)
endfunction()

# The static library of the current folder: every .cpp below it, its headers reachable as
# <folder/Header.h>. The arguments after the name are the lower layers it may use.
function(zopra_biblioteka ime)
  file(RELATIVE_PATH mapa ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  zopra_korijen_ukljucivanja(${mapa} korijen)
  file(GLOB_RECURSE izvori CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT izvori)
    # A folder whose first unit has not arrived yet still gives a target to link.
    add_library(${ime} INTERFACE)
    target_include_directories(${ime} INTERFACE ${korijen})
    target_link_libraries(${ime} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${ime} STATIC ${izvori})
  target_include_directories(${ime} PUBLIC ${korijen})
  target_link_libraries(${ime} PRIVATE zopra_upozorenja PUBLIC ${ARGN})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/ProvjeriInterno.cmake)
