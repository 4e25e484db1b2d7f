# The XML writer and the file exports of the parts list (pure text building, no host).
qv_add_static_library(qv_bom_exports
  ${CMAKE_CURRENT_LIST_DIR}/xml_document.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_exports.cpp)
target_link_libraries(qv_bom_exports PUBLIC qvplatform)
set_property(GLOBAL APPEND PROPERTY QV_BOM_LIBRARIES qv_bom_exports)
