# Build helpers shared by every folder.

set(QV_PLUGIN_DIR ${CMAKE_BINARY_DIR}/plugins)

# What the demo and the README's examples run (tools/run_demo.sh): qvhost and everything built into the plug-in
# folder, which a work folder is given (the plug-in libraries, the outside programs' stand-ins, the host's own
# qvhost.exe); see qv_demo_takes_the_plugin_folder.
add_custom_target(qv_demo)

# Sets `out` to every target the project's folders have added so far, folder by folder from the top.
function(qv_every_target out)
  set(all)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND all ${targets})
  endwhile()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Makes qv_demo build every program and library whose output lies in the plug-in folder or below it. Called once
# every folder has added its targets, so that no program a library starts is left out of the demo's build.
function(qv_demo_takes_the_plugin_folder)
  qv_every_target(targets)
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
endfunction()

# Gives every target compiled in batches (unity build) batches of even size, at most CMAKE_UNITY_BUILD_BATCH_SIZE
# sources each and as few as that allows: 106 sources make three batches of 36, not two of 40 and one of 26. Called
# once every folder has added its targets and sources.
function(qv_even_unity_batches)
  if(NOT CMAKE_UNITY_BUILD OR CMAKE_UNITY_BUILD_BATCH_SIZE LESS 1)
    return()
  endif()
  qv_every_target(targets)
  foreach(target IN LISTS targets)
    get_target_property(unity ${target} UNITY_BUILD)
    get_target_property(sources ${target} SOURCES)
    if(NOT unity OR NOT sources)
      continue()
    endif()
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    if(count LESS_EQUAL CMAKE_UNITY_BUILD_BATCH_SIZE)
      continue()
    endif()
    math(EXPR batches "(${count} + ${CMAKE_UNITY_BUILD_BATCH_SIZE} - 1) / ${CMAKE_UNITY_BUILD_BATCH_SIZE}")
    math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
    set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${size})
  endforeach()
endfunction()

# Code linked statically into every plug-in library: hidden, so that each loaded library keeps its own copy
# of the binding, the buffers and the statics.
function(qv_add_static_library name)
  add_library(${name} STATIC ${ARGN})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# A shared library of the suite links only where every symbol it asks for is defined by a library it names: left
# open, a symbol that nothing defines would end the host at its first call, or a loading with immediate binding
# (LD_BIND_NOW, a distribution's -z now). clang's sanitizer runtime (the fuzz build) lies in the program, which
# defines its symbols for the libraries.
function(qv_refuse_undefined_symbols target)
  if(NOT QV_FUZZ)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# A plug-in library, named exactly as the host knows it ("Strevo.dll").
function(qv_add_plugin target file_name)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES
    PREFIX "" SUFFIX "" OUTPUT_NAME ${file_name}
    LIBRARY_OUTPUT_DIRECTORY ${QV_PLUGIN_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
  qv_refuse_undefined_symbols(${target})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# The test programs: one per test folder, `qv_<folder>_tests` (tests/e2e/ gives qv_e2e_tests), compiled in batches
# (unity build) and linked once, rather than one per file. qv_add_test(name sources...) adds its sources to the
# folder's program and makes `name` a part of it: a target that the folder gives its libraries, definitions and
# dependencies as it would a program, all of which the program takes at the folder's end. Every test of the program
# is one CTest entry, run in a process of its own and labelled with the folder ("e2e", "platform", ...), so that a
# run can pick a folder's tests (ctest -L e2e). In the debug builds the sources share one precompiled header of
# GoogleTest and the standard library (tests/support/test_pch.h).
# The object library `qv_<folder>_tests_objects` that compiles a test folder's sources, with the precompiled
# header its batches share. The top level makes one for each test folder before adding any folder: ninja (1.11)
# starts the steps that are ready in the order the build file names them, and the test batches, the longest steps
# of a build, named after every library, started last and ran on alone at the build's end.
function(qv_add_test_objects folder)
  set(objects qv_${folder}_tests_objects)
  if(TARGET ${objects})
    return()
  endif()
  # The precompiled header serves the debug builds (the sanitizer build) only: optimising, g++ 12 reports a copy
  # out of a std::string's bounds that is none in a test compiled with it (pormeda_entry_test.cpp).
  if(NOT TARGET qv_test_pch)
    # An object library of its own compiles the precompiled header once for every test program's sources (the
    # same flags: they too are an object library).
    file(WRITE ${PROJECT_BINARY_DIR}/qv_test_pch.cpp "")
    add_library(qv_test_pch OBJECT ${PROJECT_BINARY_DIR}/qv_test_pch.cpp)
    # Compiled for a program, not for a library (the compiler's default, position-independent executables).
    set_target_properties(qv_test_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_link_libraries(qv_test_pch PRIVATE GTest::gtest GTest::gmock nlohmann_json::nlohmann_json)
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
      target_precompile_headers(qv_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/test_pch.h)
    endif()
    # A part holds no code: it carries what the folder gives it to its program.
    file(WRITE ${PROJECT_BINARY_DIR}/qv_test_part.cpp "")
  endif()
  # The folder's test sources compile in an object library, which waits for none of the plug-ins and programs the
  # tests start (a program's own sources would): only the program's link does.
  add_library(${objects} OBJECT)
  set_target_properties(${objects} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_link_libraries(${objects} PRIVATE GTest::gtest GTest::gmock)
  target_include_directories(${objects} PRIVATE ${PROJECT_SOURCE_DIR})
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_precompile_headers(${objects} REUSE_FROM qv_test_pch)
  endif()
  # Where the built plug-ins and the sources (fixtures, data/) are, as compile definitions and in the
  # environment of each test, and the Python that reads written files back (QV_TEST_PYTHON3).
  target_compile_definitions(${objects} PRIVATE QV_TEST_PLUGIN_DIR="${QV_PLUGIN_DIR}"
    QV_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QV_TEST_SQLITE_ODBC_DRIVER="${QV_SQLITE_ODBC_DRIVER}"
    QV_TEST_PYTHON3="${QV_PYTHON3}")
endfunction()

function(qv_add_test name)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(program qv_${folder}_tests)
  set(objects ${program}_objects)
  qv_add_test_objects(${folder})
  if(NOT TARGET ${program})
    # The weak worker of the entry, for the programs that link the host API layer.
    add_executable(${program} ${PROJECT_SOURCE_DIR}/tests/support/worker_stub.cpp)
    target_link_libraries(${program} PRIVATE ${objects} GTest::gtest_main GTest::gmock)
    # Linked at a fixed address: each test is a process of its own, and a position-independent sanitizer build
    # of a program spends a third of a short test's start on relocating its data.
    target_link_options(${program} PRIVATE -no-pie)
    gtest_discover_tests(${program} DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS ${folder} ENVIRONMENT "QV_PLUGIN_DIR=${QV_PLUGIN_DIR}"
      ENVIRONMENT_MODIFICATION "QV_SOURCE_DIR=set:${PROJECT_SOURCE_DIR}")
    # (A deferred call reads its arguments' variables when it runs: the name goes in as text.)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL qv_take_test_parts [[${program}]])")
  endif()
  target_sources(${objects} PRIVATE ${ARGN})
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/qv_test_part.cpp)
  set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON UNITY_BUILD OFF)
  set_property(TARGET ${program} APPEND PROPERTY QV_TEST_PARTS ${name})
endfunction()

# At the folder's end: the program's sources take their parts' libraries, definitions, include folders and
# options, the program the libraries and dependencies (a definition given to one part reaches the folder's other
# sources too).
function(qv_take_test_parts program)
  set(objects ${program}_objects)
  get_target_property(parts ${program} QV_TEST_PARTS)
  foreach(part ${parts})
    foreach(property LINK_LIBRARIES COMPILE_DEFINITIONS INCLUDE_DIRECTORIES COMPILE_OPTIONS
        MANUALLY_ADDED_DEPENDENCIES)
      get_target_property(values ${part} ${property})
      if(NOT values)
        continue()
      endif()
      if(property STREQUAL "LINK_LIBRARIES")
        target_link_libraries(${objects} PRIVATE ${values})
        target_link_libraries(${program} PRIVATE ${values})
      elseif(property STREQUAL "COMPILE_DEFINITIONS")
        target_compile_definitions(${objects} PRIVATE ${values})
      elseif(property STREQUAL "INCLUDE_DIRECTORIES")
        target_include_directories(${objects} PRIVATE ${values})
      elseif(property STREQUAL "COMPILE_OPTIONS")
        target_compile_options(${objects} PRIVATE ${values})
      else()
        add_dependencies(${program} ${values})
      endif()
    endforeach()
  endforeach()
endfunction()
include(GoogleTest)
