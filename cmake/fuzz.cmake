# libFuzzer targets: each tests/fuzz/fuzz_*.cpp becomes one program.
file(GLOB JIX_FUZZERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_*.cpp)
foreach(src ${JIX_FUZZERS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  jix_floor_of(${src} floor)
  jix_link_floor(${name} ${floor})
  jix_link_fake(${name} ${floor})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endforeach()

# Coverage of the code under test too, not only of the targets themselves:
# without it libFuzzer sees one edge per target and mutates blind.
foreach(lib ${JIX_FLOORS})
  target_compile_options(jix_${lib}_objects PRIVATE -fsanitize=fuzzer-no-link)
endforeach()
target_compile_options(jix_fake PRIVATE -fsanitize=fuzzer-no-link)
target_compile_options(jix_fake_prompt PRIVATE -fsanitize=fuzzer-no-link)
