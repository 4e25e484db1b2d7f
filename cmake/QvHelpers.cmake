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

# The test programs: one per test folder, `qv_<folder>_tests` (tests/e2e/ gives qv_e2e_tests), linked once, rather
# than one per file. qv_add_test(name sources...) compiles its sources as an object library `name`, which the
# folder gives its libraries, definitions and dependencies as it would a program, and links it into the folder's
# program. Every test of the program is one CTest entry, run in a process of its own and labelled with the folder
# ("e2e", "platform", ...), so that a run can pick a folder's tests (ctest -L e2e).
# The sources share one precompiled header of GoogleTest and the standard library (tests/support/test_pch.h).
function(qv_add_test name)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(program qv_${folder}_tests)
  if(NOT TARGET qv_test_pch)
    # A target of its own compiles the precompiled header once for every test.
    file(WRITE ${PROJECT_BINARY_DIR}/qv_test_pch.cpp "")
    add_library(qv_test_pch OBJECT ${PROJECT_BINARY_DIR}/qv_test_pch.cpp)
    target_link_libraries(qv_test_pch PRIVATE GTest::gtest GTest::gmock nlohmann_json::nlohmann_json)
    target_precompile_headers(qv_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/test_pch.h)
  endif()
  if(NOT TARGET ${program})
    # The weak worker of the entry, for the programs that link the host API layer.
    add_executable(${program} ${PROJECT_SOURCE_DIR}/tests/support/worker_stub.cpp)
    target_link_libraries(${program} PRIVATE GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${program} DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS ${folder} ENVIRONMENT "QV_PLUGIN_DIR=${QV_PLUGIN_DIR}"
      ENVIRONMENT_MODIFICATION "QV_SOURCE_DIR=set:${PROJECT_SOURCE_DIR}")
    # What the folder's parts depend on (add_dependencies), the program depends on: it is known at the folder's end.
    # (A deferred call reads its arguments' variables when it runs: the name goes in as text.)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL qv_take_test_dependencies [[${program}]])")
  endif()
  add_library(${name} OBJECT ${ARGN})
  # Tests name their fixtures and helpers freely: each file is compiled on its own.
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${name} REUSE_FROM qv_test_pch)
  # Where the built plug-ins and the sources (fixtures, data/) are, as compile definitions and in the
  # environment of each test.
  target_compile_definitions(${name} PRIVATE QV_TEST_PLUGIN_DIR="${QV_PLUGIN_DIR}"
    QV_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QV_TEST_SQLITE_ODBC_DRIVER="${QV_SQLITE_ODBC_DRIVER}")
  target_link_libraries(${program} PRIVATE ${name})
  set_property(TARGET ${program} APPEND PROPERTY QV_TEST_PARTS ${name})
endfunction()

function(qv_take_test_dependencies program)
  get_target_property(parts ${program} QV_TEST_PARTS)
  foreach(part ${parts})
    get_target_property(dependencies ${part} MANUALLY_ADDED_DEPENDENCIES)
    if(dependencies)
      add_dependencies(${program} ${dependencies})
    endif()
  endforeach()
endfunction()
include(GoogleTest)
