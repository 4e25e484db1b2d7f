# Build helpers shared by every folder.

set(QV_PLUGIN_DIR ${CMAKE_BINARY_DIR}/plugins)

# What the demo and the README's examples run (tools/run_demo.sh): qvhost, every plug-in library and the outside
# programs' stand-ins that a work folder is given.
add_custom_target(qv_demo)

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
  add_dependencies(qv_demo ${target})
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
