# Sets OUT to every C++ source in the given folders and below.
function(find_sources OUT)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${OUT} ${sources} PARENT_SCOPE)
endfunction()

# Links TARGET against the libraries that pkg-config knows by the given names.
function(link_packages TARGET SCOPE)
  pkg_check_modules(${TARGET}_${SCOPE} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  target_link_libraries(${TARGET} ${SCOPE} PkgConfig::${TARGET}_${SCOPE})
endfunction()

# A GoogleTest program of the tests in FOLDERS, each of which becomes a CTest test.
function(add_test_program NAME)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LIBRARIES")
  find_sources(sources ${arg_FOLDERS})
  add_executable(${NAME} ${sources})
  target_include_directories(${NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  # Optimising the test macros costs more time than it saves.
  target_compile_options(${NAME} PRIVATE -O0)
  target_link_libraries(${NAME} PRIVATE ${arg_LIBRARIES} GTest::gmock GTest::gtest_main)
  set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  gtest_discover_tests(${NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
