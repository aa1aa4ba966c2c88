# libFuzzer targets: each tests/fuzz/fuzz_*.cpp becomes one program.
file(GLOB JIX_FUZZERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_*.cpp)
foreach(src ${JIX_FUZZERS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE jix_fake)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endforeach()

# Coverage of the code under test too, not only of the targets themselves:
# without it libFuzzer sees one edge per target and mutates blind.
target_compile_options(jix_core PRIVATE -fsanitize=fuzzer-no-link)
target_compile_options(jix_fake PRIVATE -fsanitize=fuzzer-no-link)
