# Profile editor (command 91), steel-profile sketch (command 500), profile slots and polygon profile (command 400)
# of Strevo.dll.
qv_add_static_library(qv_metal_profiles
  ${CMAKE_CURRENT_LIST_DIR}/profil_edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_sketch_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_sketch_materials.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_sketch_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_sketch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_slots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/polygon_profile_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/polygon_profil_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/polygon_profile.cpp)
target_link_libraries(qv_metal_profiles PUBLIC qv_profiles qv_foundation_core qv_foundation_ui qv_settings_setup)
