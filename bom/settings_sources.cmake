# The settings of the bill of materials: module profile and parts-list settings file, and a view's columns
# written anew with their settings.
qv_add_static_library(qv_bom_settings
  ${CMAKE_CURRENT_LIST_DIR}/bom_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_columns.cpp)
target_link_libraries(qv_bom_settings PUBLIC qvplatform)
set_property(GLOBAL APPEND PROPERTY QV_BOM_LIBRARIES qv_bom_settings)
