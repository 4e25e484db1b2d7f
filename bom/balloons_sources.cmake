# Position balloons, linked by both libraries that place them: the geometry (one pure function from the balloon's
# values to its element list), the preview while its centre is placed and the balloon keys of [Einstellungen].
qv_add_static_library(qv_bom_balloons
  ${CMAKE_CURRENT_LIST_DIR}/balloon_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/balloon_preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/balloon_settings.cpp)
target_link_libraries(qv_bom_balloons PUBLIC qv_settings_setup qv_hostapi qvplatform)
set_property(GLOBAL APPEND PROPERTY QV_BOM_LIBRARIES qv_bom_balloons)
