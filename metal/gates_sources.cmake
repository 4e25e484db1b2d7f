# The double gates of Strevo.dll: leaf balancing, the three dialogs, geometry and commands 200 to 202.
qv_add_static_library(qv_metal_gates
  ${CMAKE_CURRENT_LIST_DIR}/double_gate_leaves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/double_gate_profiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/double_gate_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/double_gate_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/double_gate_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gate_element_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/double_gate_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/straight_double_gate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/arched_double_gate_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/arched_double_gate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/swept_arch_double_gate.cpp)
target_link_libraries(qv_metal_gates PUBLIC qv_metal_profiles qv_metal_model qv_profiles qv_foundation_core
  qv_foundation_ui qv_settings_setup)
