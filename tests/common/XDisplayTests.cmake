# Writes the ctest file of an X-display test program from the program's own
# list of cases (--gtest_list_tests), after each build of the program: each
# case on an X display of its own (xvfb-run), with each screen and each
# window manager its suite names (custovar_x_display_tests in
# tests/CMakeLists.txt). Run with cmake -P and:
#   EXE     the test program
#   CONFIG  the file of the suites' screens and managers, which sets
#           X_SUITES (the suites), X_SCREENS_<suite> and X_MANAGERS_<suite>
#           (plain: no window manager; openbox: under it), X_FIRST_DISPLAY,
#           X_XVFB_RUN and X_UNDER (the script that runs a command under
#           openbox)
#   OUT     the ctest file written
cmake_minimum_required(VERSION 3.22)
include(${CONFIG})

set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${EXE} --gtest_list_tests
  OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc}):\n${errors}")
endif()

# The cases as the program lists them: "Suite." lines, then "  Case" lines.
set(cases)
string(REPLACE "\n" ";" lines "${listed}")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.[ ]*$")
    set(suite ${CMAKE_MATCH_1})
  elseif(line MATCHES "^  ([A-Za-z0-9_/]+)[ ]*$" AND suite)
    list(APPEND cases "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT cases)
  message(FATAL_ERROR "${EXE} lists no cases:\n${listed}")
endif()

set(display ${X_FIRST_DISPLAY})
set(content "# Written from ${EXE} --gtest_list_tests by tests/common/XDisplayTests.cmake.\n")
foreach(case IN LISTS cases)
  string(REGEX REPLACE "\\..*" "" suite "${case}")
  if(NOT suite IN_LIST X_SUITES)
    message(FATAL_ERROR "${EXE} has the case ${case}, whose suite ${suite} the program's "
      "custovar_x_display_tests names no screen for: it would never run")
  endif()
  list(LENGTH X_SCREENS_${suite} screens)
  list(LENGTH X_MANAGERS_${suite} managers)
  foreach(manager IN LISTS X_MANAGERS_${suite})
    foreach(screen IN LISTS X_SCREENS_${suite})
      # The names tell the screen and the manager apart where the suite has several.
      set(name ${case})
      if(screens GREATER 1)
        string(APPEND name ".${screen}")
      endif()
      if(managers GREATER 1 AND manager STREQUAL "openbox")
        string(APPEND name ".openbox")
      endif()
      set(under)
      if(manager STREQUAL "openbox")
        set(under "[==[${X_UNDER}]==]")
      endif()
      string(APPEND content
        "add_test([==[${name}]==] [==[${X_XVFB_RUN}]==] -a -n ${display} "
        "-s [==[-screen 0 ${screen}x24]==] ${under} [==[${EXE}]==] [==[--gtest_filter=${case}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=xcb "
        "FAIL_REGULAR_EXPRESSION [==[Running 0 tests]==])\n")
      math(EXPR display "${display} + 10")
    endforeach()
  endforeach()
endforeach()
file(WRITE ${OUT} "${content}")
