# The code of every lesson, for the tests and benchmarks.
add_library(all_lessons INTERFACE)

# A static library on the framework; it shares the runtime's precompiled Qt headers.
function(add_lesson_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC fw)
  target_precompile_headers(${name} REUSE_FROM rt)
endfunction()

# add_lesson(PROGRAM CLASS HEADER [SOURCES ...] [LINKS libraries...] [NEEDS targets...] [VERSION v])
#
# Declares a lesson: the program bin/PROGRAM, which shows lessons::CLASS of HEADER, its install
# rule, the test that starts and ends it on a virtual desktop, and its place in the tests of every
# lesson. CLASS is the control's name followed by "Lesson". NEEDS names what the lesson needs when
# it runs: pictures, or a partner.
function(add_lesson program class header)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "VERSION" "SOURCES;LINKS;NEEDS")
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
  if(arg_NEEDS)
    add_dependencies(${program} ${arg_NEEDS})
  endif()
  install(TARGETS ${program} RUNTIME)
  set_property(GLOBAL APPEND_STRING PROPERTY LESSON_INCLUDES "#include \"${header}\"\n")
  set_property(GLOBAL APPEND_STRING PROPERTY LESSON_ENTRIES "        {\"${program}\", makeLesson<lessons::${class}>},\n")

  string(REGEX REPLACE "Lesson$" "" control ${class})
  add_desktop_test(starts.${program} ${PROJECT_SOURCE_DIR}/tests/desktop/start_and_exit.sh ${program} ${control})
endfunction()

# add_partner(PROGRAM SOURCES...): a program that lessons start, and users never do.
function(add_partner program)
  add_executable(${program} ${ARGN})
  target_link_libraries(${program} PRIVATE rt)
  target_precompile_headers(${program} REUSE_FROM rt)
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${LESSONS_PARTNER_DIR})
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/methodlessons)
endfunction()

# add_desktop_test(NAME COMMAND...): a test on a virtual screen of its own, with a window manager
# and the built lessons on its PATH.
function(add_desktop_test name)
  add_test(NAME desktop.${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/desktop/on-desktop ${ARGN})
  # A virtual screen, its window manager and the program: counted as two processors, so that a
  # loaded machine leaves them time enough to answer the pointer.
  set_tests_properties(desktop.${name} PROPERTIES
    TIMEOUT 180 PROCESSORS 2 ENVIRONMENT_MODIFICATION PATH=path_list_prepend:${PROJECT_BINARY_DIR}/bin)
endfunction()
