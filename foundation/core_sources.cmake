# Information block, element wrappers, assembly builder, geometry, the host's file saves, and the notes of what a
# reader of another program's file cut, said at the command's end.
qv_add_static_library(qv_foundation_core
  ${CMAKE_CURRENT_LIST_DIR}/info_block.cpp
  ${CMAKE_CURRENT_LIST_DIR}/info_merge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cut_on_reading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/element_wrappers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/baugruppe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_file_save.cpp)
target_link_libraries(qv_foundation_core PUBLIC qv_hostapi qvplatform)
