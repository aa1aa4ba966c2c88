# The benchmark's yardstick and probe (scripts/bench.sh runs them under Wine):
# an empty window built as the program is, and the helper that prepares
# settings and times a start-up.
add_executable(jix_bench_empty WIN32 ${CMAKE_SOURCE_DIR}/bench/empty_window_win.cpp)
target_link_libraries(jix_bench_empty PRIVATE user32 gdi32)
target_link_options(jix_bench_empty PRIVATE -static $<$<CONFIG:Release,MinSizeRel>:-s>)
jix_warnings(jix_bench_empty)

add_executable(jix_bench_probe ${CMAKE_SOURCE_DIR}/bench/bench_probe_win.cpp
                               ${CMAKE_SOURCE_DIR}/tests/e2e/harness_win.cpp)
target_include_directories(jix_bench_probe PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(jix_bench_probe PRIVATE user32 gdi32)
target_link_options(jix_bench_probe PRIVATE -static)
jix_warnings(jix_bench_probe)

set_target_properties(jix_bench_empty jix_bench_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
