# The spreadsheet transfer of the parts list: the automation connection, the transfer profile (".epr") with its
# editor, and the transfer's two dialogs.
qv_add_static_library(qv_bom_spreadsheet
  ${CMAKE_CURRENT_LIST_DIR}/excel_com.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transfer_profile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profil_definieren_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/excel_dialogs.cpp)
target_link_libraries(qv_bom_spreadsheet PUBLIC qv_bom_settings qv_settings_setup qv_hostapi qvplatform)
set_property(GLOBAL APPEND PROPERTY QV_BOM_LIBRARIES qv_bom_spreadsheet)
