# The structure tree of command 102: the walk, the tree dialog with its tree list and hidden tree, the structure
# list and the tree's Sage HWP transfer.
qv_add_static_library(qv_bom_structure_tree
  ${CMAKE_CURRENT_LIST_DIR}/strukturbaum_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/strukturbaum_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/strukturliste.cpp
  ${CMAKE_CURRENT_LIST_DIR}/strukturbaum_sage.cpp)
target_link_libraries(qv_bom_structure_tree PUBLIC qv_host_paths qv_bom_sage qv_bom_parts_list_dialog qv_bom_positions
  qv_bom_parts_list qv_bom_settings qv_foundation_ui qv_foundation_core qv_hostapi qvplatform)
set_property(GLOBAL APPEND PROPERTY QV_BOM_LIBRARIES qv_bom_structure_tree)
