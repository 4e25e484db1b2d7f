# The sorted string array, a library of its own: the component database links it unchanged.
qv_add_static_library(qv_bom_sort_strings
  ${CMAKE_CURRENT_LIST_DIR}/sort_string_array.cpp)
target_link_libraries(qv_bom_sort_strings PUBLIC qvplatform)
set_property(GLOBAL APPEND PROPERTY QV_BOM_LIBRARIES qv_bom_sort_strings)
