# The free bar field of Strevo.dll (command 300): its geometry, dialog and command.
qv_add_static_library(qv_metal_bar_field
  ${CMAKE_CURRENT_LIST_DIR}/bar_field_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/freies_stabfeld_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/polygon_bar_field.cpp)
target_link_libraries(qv_metal_bar_field PUBLIC qv_metal_profiles qv_metal_model qv_foundation_core qv_foundation_ui
  qv_settings_setup)
