# The parts list of command 100: its entries, their collection from DB-Info values, ordering and numbering, the
# names of their extra fields while the list is open (no host), the walk over the drawing, the list dialog with its
# small dialogs, and the write-back.
qv_add_static_library(qv_bom_parts_list
  ${CMAKE_CURRENT_LIST_DIR}/stk_liste.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parts_collection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/extra_field_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parts_numbering.cpp)
target_link_libraries(qv_bom_parts_list PUBLIC qv_bom_settings qvplatform)
set_property(GLOBAL APPEND PROPERTY QV_BOM_LIBRARIES qv_bom_parts_list)

qv_add_static_library(qv_bom_parts_list_dialog
  ${CMAKE_CURRENT_LIST_DIR}/list_small_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stueckliste_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stueckliste_operations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stueckliste_exports.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stueckliste_excel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stueckliste_sage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ansicht_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stueckliste_write_back.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parts_list_command.cpp)
target_link_libraries(qv_bom_parts_list_dialog PUBLIC qv_host_paths qv_bom_parts_list qv_bom_sage qv_bom_exports qv_bom_spreadsheet qv_sort_strings qv_patterns_common
  qv_foundation_ui qv_foundation_core qv_settings_setup qv_hostapi qvplatform)
set_property(GLOBAL APPEND PROPERTY QV_BOM_LIBRARIES qv_bom_parts_list_dialog)
