# The parts-list output of command 103: its collection walk with the key of the lookups, the output dialog, the
# list forms put into the drawing with their fill walk, the list's text file, and the title-block dialog.
qv_add_static_library(qv_bom_list_forms
  ${CMAKE_CURRENT_LIST_DIR}/parts_output_walk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_form_values.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_form_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_forms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/schriftkopf_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/insert_liste_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parts_output_command.cpp)
target_link_libraries(qv_bom_list_forms PUBLIC qv_host_paths qv_bom_parts_list qv_bom_exports qv_bom_positions qv_bom_settings
  qv_foundation_ui qv_foundation_core qv_settings_setup qv_hostapi qvplatform)
set_property(GLOBAL APPEND PROPERTY QV_BOM_LIBRARIES qv_bom_list_forms)
