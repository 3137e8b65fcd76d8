# One warning list that every target of the project links.
add_library(zopra_upozorenja INTERFACE)
target_compile_options(zopra_upozorenja INTERFACE
  -Wall -Wextra -pedantic -Wshadow -Wold-style-cast -Wnon-virtual-dtor
  -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference -Wdouble-promotion
  -Wimplicit-fallthrough)
if(ZOPRA_WERROR)
  target_compile_options(zopra_upozorenja INTERFACE -Werror)
endif()

# The static library of one folder: every .cpp below it, headers reachable as <folder/Header.h>.
# The arguments after the name are the lower layers it may use (the layer arrows of the design).
function(zopra_biblioteka ime)
  file(GLOB_RECURSE izvori CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT izvori)
    # A folder whose first unit has not arrived yet still gives a target to link.
    add_library(${ime} INTERFACE)
    target_include_directories(${ime} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${ime} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${ime} STATIC ${izvori})
  target_include_directories(${ime} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ime} PRIVATE zopra_upozorenja PUBLIC ${ARGN})
endfunction()
