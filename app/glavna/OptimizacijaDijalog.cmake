# The "Optimizacija" dialog as a small Qt library of its own, for the main window to link.
# Included from app/CMakeLists.txt when the window is built.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(zopra_optimizacija_dijalog STATIC
            ${CMAKE_CURRENT_LIST_DIR}/OptimizacijaDijalog.cpp
            ${CMAKE_CURRENT_LIST_DIR}/OptimizacijaDijalog.h)
set_target_properties(zopra_optimizacija_dijalog PROPERTIES AUTOMOC ON)
target_include_directories(zopra_optimizacija_dijalog PUBLIC ${zopra_app_korijen})
target_link_libraries(zopra_optimizacija_dijalog PUBLIC Qt6::Widgets zopra_core
                      PRIVATE zopra_upozorenja)
