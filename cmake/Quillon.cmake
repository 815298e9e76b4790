# Helpers shared by every area's CMakeLists.
#
#   qs_library(<name> DIRS <dir>... [LIBS <target>...] [WIDGETS] [AUTOMOC])
#     A static library of the *.cpp files directly inside each DIR (tests/ and
#     forms/ subfolders are separate targets). Adding a source file needs no
#     CMake edit: the globs are re-checked at build time.
#
#   qs_test(<name> DIRS <dir>... [LIBS <target>...] [WIDGETS])
#     One GoogleTest executable from the *.cpp files of each DIR, every test
#     registered in ctest so that `ctest -j` runs them in parallel, each with
#     QT_QPA_PLATFORM=offscreen. Skipped while the folders hold no source.
#
#   qs_bench(<name> DIRS <dir>... [LIBS <target>...] [WIDGETS])
#     One Google Benchmark executable from the *.cpp files of each DIR, with
#     the shared main (a Qt application object; offscreen for WIDGETS); built
#     only where Google Benchmark is installed, never registered as a test.

function(_qs_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(_qs_use_pch target widgets)
  if(widgets)
    target_precompile_headers(${target} REUSE_FROM qs_pch_widgets)
  else()
    target_precompile_headers(${target} REUSE_FROM qs_pch_core)
  endif()
endfunction()

function(qs_library name)
  cmake_parse_arguments(QS "WIDGETS;AUTOMOC" "" "DIRS;LIBS" ${ARGN})
  _qs_glob_sources(sources ${QS_DIRS})
  if(NOT sources)
    # An area that holds only headers so far still gets a target to link against.
    set(sources "${PROJECT_SOURCE_DIR}/cmake/pch/pch_core.cpp")
    set(stub TRUE)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(QS_WIDGETS)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
  else()
    target_link_libraries(${name} PUBLIC Qt6::Core)
  endif()
  if(QS_LIBS)
    target_link_libraries(${name} PUBLIC ${QS_LIBS})
  endif()
  if(QS_AUTOMOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  if(NOT stub)
    _qs_use_pch(${name} "${QS_WIDGETS}")
  endif()
endfunction()

function(qs_test name)
  cmake_parse_arguments(QS "WIDGETS;AUTOMOC" "" "DIRS;LIBS" ${ARGN})
  _qs_glob_sources(sources ${QS_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(QS_WIDGETS)
    target_link_libraries(${name} PRIVATE qs_test_main_widgets)
  else()
    target_link_libraries(${name} PRIVATE qs_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${QS_LIBS} qs_test_support GTest::gtest GTest::gmock Qt6::Test)
  if(QS_AUTOMOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  _qs_use_pch(${name} "${QS_WIDGETS}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QS_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

function(qs_bench name)
  cmake_parse_arguments(QS "WIDGETS" "" "DIRS;LIBS" ${ARGN})
  if(NOT benchmark_FOUND)
    return()
  endif()
  _qs_glob_sources(sources ${QS_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  if(QS_WIDGETS)
    target_link_libraries(${name} PRIVATE qs_bench_main_widgets)
  else()
    target_link_libraries(${name} PRIVATE qs_bench_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${QS_LIBS} qs_test_support benchmark::benchmark)
endfunction()
