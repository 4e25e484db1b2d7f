# Steel-profile catalogue (profile table file, loader, combo filler) and the profile picker.
qv_add_static_library(qv_profiles
  ${CMAKE_CURRENT_LIST_DIR}/profile_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profil_bestimmung.cpp)
target_link_libraries(qv_profiles PUBLIC qv_foundation_core qv_hostapi qvplatform)
if(TARGET qv_foundation_ui)
  target_link_libraries(qv_profiles PUBLIC qv_foundation_ui)
endif()
