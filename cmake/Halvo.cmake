# Shared build settings of every Halvo target.

set(HALVO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
                          -fno-omit-frame-pointer)
if(HALVO_SANITIZE)
  add_compile_options(${HALVO_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()
if(HALVO_FUZZ)
  # Coverage for every library the fuzzers link; only the fuzz targets link the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings apply to our own targets only, never to Qt's or GoogleTest's headers.
function(halvo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(HALVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# halvo_library(name SOURCES ... [LIBS ...]): a module library; its headers are included as
# "<module>/<file>.h" from src/.
function(halvo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE ON)
  halvo_warnings(${name})
endfunction()

# halvo_test(name SOURCES ... [LIBS ...] [QT]): one GoogleTest program, registered test by test.
# QT gives it a QApplication for the whole run (tests/support/qt_test_main.cpp).
function(halvo_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE halvo_test_qt_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE halvo_test_support GTest::gmock ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  halvo_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# halvo_benchmark(name SOURCES ... [LIBS ...])
function(halvo_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench/support)
  halvo_warnings(${name})
endfunction()

# halvo_fuzzer(name SOURCES ... [LIBS ...]): a libFuzzer target (clang only).
function(halvo_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  halvo_warnings(${name})
endfunction()

# Adds every direct child folder of dir that has a CMakeLists.txt, in name order.
function(halvo_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt
       AND NOT child STREQUAL "${PROJECT_SOURCE_DIR}/tests/support")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# halvo_install_program(target): installs a program into bin/ and its manual page
# packaging/man/<target>.1 into share/man/man1, adds it to the programs the AppStream metadata
# lists and the target "programs" builds, and (with tests) checks that the page names every
# option --help prints (cmake/CheckManPage.cmake).
function(halvo_install_program target)
  set(page ${PROJECT_SOURCE_DIR}/packaging/man/${target}.1)
  if(NOT EXISTS ${page})
    message(FATAL_ERROR "${target} is installed but has no manual page ${page}")
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  set_property(GLOBAL APPEND PROPERTY HALVO_INSTALLED_PROGRAMS ${target})
  if(HALVO_BUILD_TESTS)
    add_test(NAME ManPage.${target}
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DPAGE=${page} -P
                     ${PROJECT_SOURCE_DIR}/cmake/CheckManPage.cmake)
  endif()
endfunction()
