# Decorative bars: the picker over the component database and their placement into the grids.
qv_add_static_library(qv_metal_decorative
  ${CMAKE_CURRENT_LIST_DIR}/zierstabauswahl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zierstab_marker_rule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zierstab_placement.cpp)
target_link_libraries(qv_metal_decorative PUBLIC qv_foundation_ui qv_foundation_core qv_hostapi qvplatform)
