# One library per folder, each floor above the ones it may use:
#   core; store and display above it (never each other); dialogs; ui.
# The portable sources of a floor are one object library. The test programs
# link a floor's objects and those of the floors below it, all of them, so a
# call that climbs is an undefined symbol. On Windows each floor is also a
# static library of its objects and its *_win.cpp adapters; the program links
# them top floor first, so a lower floor finds nothing of an upper one.
set(JIX_FLOORS core store display dialogs ui)
set(JIX_BELOW_core "")
set(JIX_BELOW_store core)
set(JIX_BELOW_display core)
set(JIX_BELOW_dialogs store display core)
set(JIX_BELOW_ui dialogs store display core)

foreach(floor ${JIX_FLOORS})
  set(portable)
  set(adapters)
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${floor}/*.cpp)
  foreach(f ${found})
    if(f MATCHES "_win\\.cpp$")
      list(APPEND adapters ${f})
    else()
      list(APPEND portable ${f})
    endif()
  endforeach()
  add_library(jix_${floor}_objects OBJECT ${portable})
  target_include_directories(jix_${floor}_objects PUBLIC ${CMAKE_SOURCE_DIR})
  jix_warnings(jix_${floor}_objects)
  set(JIX_ADAPTERS_${floor} ${adapters})
endforeach()

if(WIN32)
  foreach(floor ${JIX_FLOORS})
    add_library(jix_${floor} STATIC $<TARGET_OBJECTS:jix_${floor}_objects> ${JIX_ADAPTERS_${floor}})
    target_include_directories(jix_${floor} PUBLIC ${CMAKE_SOURCE_DIR})
    jix_warnings(jix_${floor})
    foreach(below ${JIX_BELOW_${floor}})
      target_link_libraries(jix_${floor} PUBLIC jix_${below})
    endforeach()
  endforeach()
  # The system's libraries after the lowest floor, so every floor finds them.
  target_link_libraries(jix_core PUBLIC user32 gdi32 comctl32 advapi32)

  # The program's link alone would let a lower floor reach a member of an
  # upper library that another call had already brought in. A DLL must find
  # every symbol, so each floor is also linked whole, with only the floors
  # below it, into one that nothing uses: a call that climbs fails there.
  file(WRITE ${CMAKE_BINARY_DIR}/floor_link_check.cpp "// Only the libraries matter.\n")
  foreach(floor ${JIX_FLOORS})
    add_library(jix_${floor}_link_check SHARED ${CMAKE_BINARY_DIR}/floor_link_check.cpp)
    target_link_libraries(jix_${floor}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,jix_${floor}>")
    target_link_options(jix_${floor}_link_check PRIVATE -static)
    set_target_properties(jix_${floor}_link_check PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link_check ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link_check)
  endforeach()
endif()

# target links every object of floor and of the floors below it.
function(jix_link_floor target floor)
  target_link_libraries(${target} PRIVATE jix_${floor}_objects)
  foreach(below ${JIX_BELOW_${floor}})
    target_link_libraries(${target} PRIVATE jix_${below}_objects)
  endforeach()
endfunction()

# The floor a test source needs: the highest floor that it, or a header of
# tests/unit/ that it includes, includes from.
function(jix_floor_of source out)
  set(texts)
  file(STRINGS ${source} lines REGEX "^#include \"")
  foreach(line ${lines})
    if(line MATCHES "^#include \"(tests/unit/[^\"]+)\"")
      file(STRINGS ${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1} more REGEX "^#include \"")
      list(APPEND lines ${more})
    endif()
  endforeach()
  set(level 1)
  set(wants_store OFF)
  set(wants_display OFF)
  foreach(line ${lines})
    if(line MATCHES "^#include \"ui/")
      set(level 4)
    elseif(line MATCHES "^#include \"dialogs/" AND level LESS 3)
      set(level 3)
    elseif(line MATCHES "^#include \"store/")
      set(wants_store ON)
    elseif(line MATCHES "^#include \"display/")
      set(wants_display ON)
    endif()
  endforeach()
  if(level EQUAL 1 AND wants_store AND wants_display)
    set(level 3)  # both floors of the middle: the dialogs' program has them
  endif()
  if(level EQUAL 4)
    set(${out} ui PARENT_SCOPE)
  elseif(level EQUAL 3)
    set(${out} dialogs PARENT_SCOPE)
  elseif(wants_store)
    set(${out} store PARENT_SCOPE)
  elseif(wants_display)
    set(${out} display PARENT_SCOPE)
  else()
    set(${out} core PARENT_SCOPE)
  endif()
endfunction()
