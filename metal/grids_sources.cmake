# The grids of Strevo.dll: their geometry, values, dialogs and commands 100, 101 and 102 (with the recipe and the
# decorative bars when those libraries are there).
qv_add_static_library(qv_metal_grids
  ${CMAKE_CURRENT_LIST_DIR}/grid_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_values.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/straight_grid_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/arched_grid_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_elements.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/straight_grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/arched_grid_bars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/segmental_grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/swept_grid.cpp)
target_link_libraries(qv_metal_grids PUBLIC qv_metal_model qv_metal_dialogs qv_profiles qv_foundation_core
  qv_foundation_ui qv_settings_setup qvplatform)
if(TARGET qv_metal_recipe)
  target_link_libraries(qv_metal_grids PUBLIC qv_metal_recipe)
endif()
if(TARGET qv_metal_decorative)
  target_link_libraries(qv_metal_grids PUBLIC qv_metal_decorative)
endif()
