# Input, dialog and settings functions, the part preview and the line-attribute options dialog.
qv_add_static_library(qv_foundation_ui
  ${CMAKE_CURRENT_LIST_DIR}/attribute_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawing_scale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ini_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_functions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kept_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/leave_focused_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/optionen_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/part_preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/time_text.cpp)
target_link_libraries(qv_foundation_ui PUBLIC qv_settings_setup qv_hostapi qvplatform)
