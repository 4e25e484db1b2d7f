# The Sage HWP transfer: its texts and documents (no host) and its steps with the host, used by the parts-list
# dialog and the structure tree.
qv_add_static_library(qv_bom_sage
  ${CMAKE_CURRENT_LIST_DIR}/sage_transfer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sage_steps.cpp)
target_link_libraries(qv_bom_sage PUBLIC qv_host_paths qv_bom_parts_list qv_bom_exports qv_bom_settings qv_hostapi
  qvplatform)
set_property(GLOBAL APPEND PROPERTY QV_BOM_LIBRARIES qv_bom_sage)
