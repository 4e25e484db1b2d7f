# The tube-drilling recipe: its records and file, the drilling dialog and the grid's recipe steps.
qv_add_static_library(qv_metal_recipe
  ${CMAKE_CURRENT_LIST_DIR}/tarnek_bohrungen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ausgabe_bohrungsprogramm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drilling_recipe.cpp)
target_link_libraries(qv_metal_recipe PUBLIC qv_host_paths qv_hostapi qvplatform)
