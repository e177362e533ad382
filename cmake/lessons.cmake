# The code of every lesson, for the tests and benchmarks.
add_library(all_lessons INTERFACE)

# A static library on the framework; it shares the runtime's precompiled Qt headers.
function(add_lesson_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC fw)
  target_precompile_headers(${name} REUSE_FROM rt)
endfunction()

# add_lesson(PROGRAM CLASS HEADER [SOURCES ...] [LINKS libraries...] [DATA targets...] [VERSION v])
#
# Declares a lesson: the program bin/PROGRAM, which shows lessons::CLASS of HEADER, its install
# rule, and the test that starts and ends it on a virtual desktop. CLASS is the control's name
# followed by "Lesson". DATA names the targets of data/ that the lesson needs when it runs.
function(add_lesson program class header)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "VERSION" "SOURCES;LINKS;DATA")
  if(arg_SOURCES)
    add_lesson_library(${program}_code ${arg_SOURCES})
    target_link_libraries(${program}_code PUBLIC ${arg_LINKS})
    set(arg_LINKS ${program}_code)
  endif()
  target_link_libraries(all_lessons INTERFACE ${arg_LINKS})

  set(version 1.00)
  if(arg_VERSION)
    set(version ${arg_VERSION})
  endif()
  file(RELATIVE_PATH header ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${header})
  configure_file(${PROJECT_SOURCE_DIR}/lessons/main.cpp.in ${program}_main.cpp @ONLY)
  add_executable(${program} ${CMAKE_CURRENT_BINARY_DIR}/${program}_main.cpp)
  target_link_libraries(${program} PRIVATE ${arg_LINKS})
  target_precompile_headers(${program} REUSE_FROM rt)
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  if(arg_DATA)
    add_dependencies(${program} ${arg_DATA})
  endif()
  install(TARGETS ${program} RUNTIME DESTINATION bin)

  string(REGEX REPLACE "Lesson$" "" control ${class})
  add_desktop_test(starts.${program} ${PROJECT_SOURCE_DIR}/tests/desktop/start_and_exit.sh ${program} ${control})
endfunction()

# add_desktop_test(NAME COMMAND...): a test on a virtual screen of its own, with a window manager
# and the built lessons on its PATH.
function(add_desktop_test name)
  add_test(NAME desktop.${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/desktop/on-desktop ${ARGN})
  set_tests_properties(desktop.${name} PROPERTIES
    TIMEOUT 180 ENVIRONMENT_MODIFICATION PATH=path_list_prepend:${PROJECT_BINARY_DIR}/bin)
endfunction()
