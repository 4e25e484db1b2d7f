# Positions in the drawing: the position-symbol dialog with its options and the balloon placement (101), the
# position capture with the assembly cut-out (104) and the information-block commands (105, 106), and the
# assembly-name dialog.
qv_add_static_library(qv_bom_positions
  ${CMAKE_CURRENT_LIST_DIR}/dialog_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/balloon_options_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/positionssymbol_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/balloon_dialog_steps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/optionen_positionssymbol_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/position_balloons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pos_erfassung_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/position_capture_block.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form_element_callback.cpp
  ${CMAKE_CURRENT_LIST_DIR}/assembly_cut_out.cpp
  ${CMAKE_CURRENT_LIST_DIR}/info_block_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/baugruppenname_dialog.cpp)
target_link_libraries(qv_bom_positions PUBLIC qv_bom_balloons qv_bom_parts_list qv_bom_settings qv_foundation_ui
  qv_foundation_core qv_settings_setup qv_hostapi qvplatform)
set_property(GLOBAL APPEND PROPERTY QV_BOM_LIBRARIES qv_bom_positions)
