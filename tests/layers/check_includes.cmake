# Fails when a source folder includes a folder of its own layer or of a
# higher one, so that the folders stay in layers without loops.
#
#   cmake -DSOURCE_DIR=<src> -P check_includes.cmake
#
# Each entry is one layer, from the bottom, its folders separated by commas.
# A folder may include itself and the folders of every layer below its own;
# folders of the same layer may not include each other.
set(layers
  platform
  base
  records,drawing
  tournament
  scoring
  editing,backup
  reports
  printing
  live
  app,report_command)

# Folders that hold no code the others include (the program's resources).
set(outside_layers resources)

# Includes that still point up or sideways, each as
# "<including file under src>|<included path>". Keep this list short: every
# entry is a loop still to be taken apart.
set(allowed_exceptions)

cmake_minimum_required(VERSION 3.20)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_includes.cmake needs -DSOURCE_DIR=<src>")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(layer_index 0)
foreach(layer IN LISTS layers)
  string(REPLACE "," ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(layer_of_${folder} ${layer_index})
  endforeach()
  math(EXPR layer_index "${layer_index} + 1")
endforeach()

set(faults)

# Every source folder must have a layer, so that a new folder is placed.
file(GLOB entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${SOURCE_DIR}/${entry} AND NOT DEFINED layer_of_${entry}
     AND NOT entry IN_LIST outside_layers)
    list(APPEND faults "src/${entry}/ has no layer in tests/layers/check_includes.cmake")
  endif()
endforeach()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT sources)
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${source}")
  if(NOT DEFINED layer_of_${folder})
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} include_lines
       REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line IN LISTS include_lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    string(REGEX MATCH "^[^/]+" target "${included}")
    if(target STREQUAL folder)
      continue()
    endif()
    if(NOT DEFINED layer_of_${target})
      if(IS_DIRECTORY ${SOURCE_DIR}/${target})
        list(APPEND faults "src/${source}: #include \"${included}\" reaches a folder with no layer")
      endif()
      continue()
    endif()
    if(layer_of_${target} LESS layer_of_${folder})
      continue()
    endif()
    if("${source}|${included}" IN_LIST allowed_exceptions)
      continue()
    endif()
    if(layer_of_${target} EQUAL layer_of_${folder})
      set(direction "sideways into ${target}/, a folder of its own layer")
    else()
      set(direction "up into ${target}/, a higher layer")
    endif()
    list(APPEND faults "src/${source}: #include \"${included}\" points ${direction}")
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults fault_count)
  list(JOIN faults "\n" fault_text)
  # One fault a line, unwrapped, so that each names its file and include whole.
  message(NOTICE "${fault_text}")
  message(FATAL_ERROR "${fault_count} include(s) break the layers (see above).")
endif()
message(STATUS "Every include points down the layers.")
