# Dialogs of the metal library shared by its generators.
qv_add_static_library(qv_metal_dialogs
  ${CMAKE_CURRENT_LIST_DIR}/abstand_konstant_dialog.cpp)
target_link_libraries(qv_metal_dialogs PUBLIC qvplatform)
