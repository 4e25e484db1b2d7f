# The flags a distribution builds its packages with (QV_HARDENED): Debian's, as `dpkg-buildflags` gives them with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all (buffer checks of the C library, stack protection, format checks, the
# relocations read-only and bound at load; position-independent programs, which Debian's g++ makes by itself), and
# what other distributions add: stack clash protection, control-flow protection and the standard library's own
# checks (an index past a container's end aborts). The plain build of the test command is built so, so that a
# change a packager's build refuses fails there first.

find_program(QV_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT QV_DPKG_BUILDFLAGS)
  message(FATAL_ERROR " QV_HARDENED takes the distribution's flags from dpkg-buildflags, which is missing here: "
    "install dpkg-dev (tools/setup.sh does).")
endif()

# The C library's buffer checks at level 3 also check the buffers whose size is known only at run time (one
# allocated with a size computed as the program runs), which level 2 leaves alone; both levels mark the same
# results as ones to use.
set(QV_HARDENED_FORTIFY 3 CACHE STRING "_FORTIFY_SOURCE of the hardened build: 3, or 2 as Debian 12 gives it")
set_property(CACHE QV_HARDENED_FORTIFY PROPERTY STRINGS 2 3)

# Asked as a packager's build asks, in the source folder (the flags map its path away) and with none of the
# packager's own additions from the environment.
function(qv_distribution_flags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DEB_BUILD_OPTIONS --unset=DEB_${kind}_APPEND --unset=DEB_${kind}_SET
      --unset=DEB_${kind}_MAINT_APPEND --unset=DEB_${kind}_MAINT_SET DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${QV_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

qv_distribution_flags(CPPFLAGS qv_cppflags)
qv_distribution_flags(CXXFLAGS qv_cxxflags)
qv_distribution_flags(LDFLAGS qv_ldflags)
string(REGEX REPLACE "-D_FORTIFY_SOURCE=[0-9]+" "" qv_cppflags "${qv_cppflags}")
set(qv_compile "${qv_cppflags} -D_FORTIFY_SOURCE=${QV_HARDENED_FORTIFY} -D_GLIBCXX_ASSERTIONS ${qv_cxxflags}")
string(APPEND qv_compile " -fstack-clash-protection -fcf-protection")
string(REGEX REPLACE " +" " " qv_compile "${qv_compile}")
string(STRIP "${qv_compile}" qv_compile)

# First on the line, as a packager's CXXFLAGS and LDFLAGS are: the build type's optimising and debugging information
# (-O2 -g1) follow and decide, the suite's warnings follow too.
string(PREPEND CMAKE_CXX_FLAGS "${qv_compile} ")
foreach(kind EXE SHARED MODULE)
  string(PREPEND CMAKE_${kind}_LINKER_FLAGS "${qv_ldflags} ")
endforeach()
message(STATUS "Hardened: ${qv_compile} | ${qv_ldflags}")
