# One warning list that every target of the project links.
add_library(zopra_upozorenja INTERFACE)
target_compile_options(zopra_upozorenja INTERFACE
  -Wall -Wextra -pedantic -Wshadow -Wold-style-cast -Wnon-virtual-dtor
  -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference -Wdouble-promotion
  -Wimplicit-fallthrough)
if(ZOPRA_WERROR)
  target_compile_options(zopra_upozorenja INTERFACE -Werror)
endif()
