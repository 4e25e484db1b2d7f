# Build helpers shared by every folder.

set(QV_PLUGIN_DIR ${CMAKE_BINARY_DIR}/plugins)

# What the demo and the README's examples run (tools/run_demo.sh): qvhost and everything built into the plug-in
# folder, which a work folder is given (the plug-in libraries, the outside programs' stand-ins, the host's own
# qvhost.exe); see qv_demo_takes_the_plugin_folder.
add_custom_target(qv_demo)

# Makes qv_demo build every program and library whose output lies in the plug-in folder or below it. Called once
# every folder has added its targets, so that no program a library starts is left out of the demo's build.
function(qv_demo_takes_the_plugin_folder)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        get_target_property(output ${target} RUNTIME_OUTPUT_DIRECTORY)
      elseif(type STREQUAL "MODULE_LIBRARY" OR type STREQUAL "SHARED_LIBRARY")
        get_target_property(output ${target} LIBRARY_OUTPUT_DIRECTORY)
      else()
        continue()
      endif()
      string(FIND "${output}/" "${QV_PLUGIN_DIR}/" at)
      if(output AND at EQUAL 0)
        add_dependencies(qv_demo ${target})
      endif()
    endforeach()
  endwhile()
endfunction()

# Code linked statically into every plug-in library: hidden, so that each loaded library keeps its own copy
# of the binding, the buffers and the statics.
function(qv_add_static_library name)
  add_library(${name} STATIC ${ARGN})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# A plug-in library, named exactly as the host knows it ("Strevo.dll").
function(qv_add_plugin target file_name)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES
    PREFIX "" SUFFIX "" OUTPUT_NAME ${file_name}
    LIBRARY_OUTPUT_DIRECTORY ${QV_PLUGIN_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# A GoogleTest program registered with CTest; its tests carry the label of their folder ("e2e", "platform", ...),
# so that a run can pick a folder's tests (ctest -L e2e).
function(qv_add_test name)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # Where the built plug-ins and the sources (fixtures, data/) are, as compile definitions and in the
  # environment of each test.
  target_compile_definitions(${name} PRIVATE QV_TEST_PLUGIN_DIR="${QV_PLUGIN_DIR}"
    QV_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QV_TEST_SQLITE_ODBC_DRIVER="${QV_SQLITE_ODBC_DRIVER}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${folder} ENVIRONMENT "QV_PLUGIN_DIR=${QV_PLUGIN_DIR}"
    ENVIRONMENT_MODIFICATION "QV_SOURCE_DIR=set:${PROJECT_SOURCE_DIR}")
endfunction()
include(GoogleTest)
