# The Windows program, its resources, and the end-to-end driver.
set(JIX_RC ${CMAKE_SOURCE_DIR}/resources/jix.rc)
if(EXISTS ${JIX_RC})
  enable_language(RC)
  # The compiler does not see the files the script pulls in.
  set_source_files_properties(${JIX_RC} PROPERTIES OBJECT_DEPENDS
    "${JIX_GENERATED}/jix.manifest;${JIX_GENERATED}/jix_version.h;${CMAKE_SOURCE_DIR}/resources/jix.ico")
  # The top floor's library brings the others, in floor order (cmake/floors.cmake).
  add_executable(Jix WIN32 ${JIX_RC})
  target_link_libraries(Jix PRIVATE jix_ui)
  target_link_options(Jix PRIVATE -static)
  # WinMain is in the ui library, and the C runtime that asks for it comes last.
  target_link_options(Jix PRIVATE -Wl,-u,WinMain)
  # No link time in the file: the same sources give the same program, and so the same release zip.
  target_link_options(Jix PRIVATE -Wl,--no-insert-timestamp)
  # A release carries no symbols: they were over half of the file.
  target_link_options(Jix PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
  # The linker's map names every archive member it pulled in: the release
  # test checks that THIRD-PARTY-NOTICES.txt covers each library they come from.
  target_link_options(Jix PRIVATE -Wl,-Map,${CMAKE_BINARY_DIR}/Jix.map)
  # Subsystem 6.0 (Vista) rather than the linker's 5.2: newer systems give an
  # older version the old frame metrics. Address space layout randomisation
  # (with 64-bit addresses) and no-execute data, said explicitly.
  target_link_options(Jix PRIVATE -Wl,--major-subsystem-version,6 -Wl,--minor-subsystem-version,0
    -Wl,--major-os-version,6 -Wl,--minor-os-version,0
    -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
  # Sections at page offsets in the file: Wine then maps them from the file
  # and touches only the pages it uses, where it otherwise reads each section
  # whole into memory of the process's own.
  target_link_options(Jix PRIVATE -Wl,--file-alignment,4096)
  jix_warnings(Jix)
  set_target_properties(Jix PROPERTIES OUTPUT_NAME Jix RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  # The words file and the help file travel beside the program.
  add_custom_command(TARGET Jix POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/resources/dWords.txt
            ${CMAKE_BINARY_DIR}/dWords.txt
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/resources/ReadMe.htm
            ${CMAKE_BINARY_DIR}/ReadMe.htm)
  # The help page's pictures, in help/ beside it; copied on every build, as
  # they change without the program.
  file(GLOB JIX_HELP_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/help/*.png)
  if(JIX_HELP_PICTURES)
    add_custom_target(jix_help_pictures ALL
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/help
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${JIX_HELP_PICTURES} ${CMAKE_BINARY_DIR}/help)
  endif()
endif()

file(GLOB JIX_DRIVER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*_win.cpp)
if(JIX_DRIVER_SOURCES)
  set(JIX_DRIVER_RC ${CMAKE_SOURCE_DIR}/tests/e2e/driver.rc)
  set_source_files_properties(${JIX_DRIVER_RC} PROPERTIES OBJECT_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/driver.manifest)
  add_executable(jix_driver ${JIX_DRIVER_SOURCES} ${JIX_DRIVER_RC})
  target_include_directories(jix_driver PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(jix_driver PRIVATE user32 gdi32 comctl32 psapi shell32 advapi32)
  target_link_options(jix_driver PRIVATE -static)
  jix_warnings(jix_driver)
  set_target_properties(jix_driver PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
