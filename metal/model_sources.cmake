# The generators' model: bar division, parameter list, bars, frame members, element references, mitre angles and
# the numbers they write (the parameter list remembers its dialog's entries through the settings save).
qv_add_static_library(qv_metal_model
  ${CMAKE_CURRENT_LIST_DIR}/stabaufteilung.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parameter_liste.cpp
  ${CMAKE_CURRENT_LIST_DIR}/part_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/format_number.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mitre_angle.cpp)
target_link_libraries(qv_metal_model PUBLIC qv_foundation_core qv_settings_setup)
