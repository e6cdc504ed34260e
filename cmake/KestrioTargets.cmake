# The feature folders. Inside each, code under a `widgets/` or `pages/` folder (at any
# depth) is visual and builds into the views; everything else builds into the core.
set(KESTRIO_FEATURE_DIRS
  app login settings links common api repo stock_management scan product_information cart order_history)
set(KESTRIO_VISUAL_PATH_REGEX "/(widgets|pages)/")

# Every layer has an include folder in the build tree that holds links to its own
# headers only, under their paths below src/. A library sees its layer's folder and,
# through the libraries it links, those of the layers below: an include that runs
# against the layers does not compile. Made anew at each configure, so that a moved
# or deleted header leaves no link behind.
set(KESTRIO_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)
file(REMOVE_RECURSE ${KESTRIO_LAYERS_DIR})

# Links the headers among the given files into the layer's folder; returns the folder.
function(kestrio_layer_links layer files out)
  set(folder ${KESTRIO_LAYERS_DIR}/${layer})
  file(MAKE_DIRECTORY ${folder})
  foreach(file IN LISTS files)
    if(NOT file MATCHES "\\.h$")
      continue()
    endif()
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src ${file})
    get_filename_component(link_dir ${folder}/${relative} DIRECTORY)
    file(MAKE_DIRECTORY ${link_dir})
    file(CREATE_LINK ${file} ${folder}/${relative} SYMBOLIC)
  endforeach()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# Each library takes every source below its folders, so a new file needs no
# build-file edit: re-running the build picks it up. VISUAL keeps only the visual
# sources of the folders, NON_VISUAL only the others. LAYER names the include folder
# its headers are linked into.
function(kestrio_library name)
  cmake_parse_arguments(ARG "VISUAL;NON_VISUAL" "LAYER" "DIRS;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  if(NOT ARG_LAYER)
    message(FATAL_ERROR "kestrio_library(${name}): no LAYER")
  endif()
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/src/${dir}/*.h)
    foreach(source IN LISTS found)
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src/${dir} ${source})
      if("/${relative}" MATCHES "${KESTRIO_VISUAL_PATH_REGEX}")
        set(visual TRUE)
      else()
        set(visual FALSE)
      endif()
      if((ARG_VISUAL AND NOT visual) OR (ARG_NON_VISUAL AND visual))
        continue()
      endif()
      list(APPEND sources ${source})
    endforeach()
  endforeach()
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  if(KESTRIO_SHARED_LAYERS)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  kestrio_unity(${name})
  kestrio_layer_links(${ARG_LAYER} "${sources}" layer_folder)
  target_include_directories(${name} PUBLIC ${layer_folder})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  kestrio_warnings(${name})
endfunction()

# Compiles the target's sources in batches: the headers most units of a library share
# (Qt, QCoro, the layers below) are read, and their inline templates instantiated, once
# a batch instead of once a file.
function(kestrio_unity target)
  if(NOT KESTRIO_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON
    UNITY_BUILD_BATCH_SIZE ${KESTRIO_UNITY_BATCH_SIZE})
  # A batch includes its sources as if they were headers, and g++ then takes a coroutine
  # frame holding a file-local type for a header's type with a hidden member.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

function(kestrio_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER
    QT_NO_CAST_FROM_ASCII QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()

# Every target under dir that runs moc runs it through a wrapper that leaves out the
# compiler's own include folders (cmake/moc_without_system_headers.in). Targets that
# already name their moc keep it.
function(kestrio_moc_without_system_headers dir)
  set(wrapper ${CMAKE_BINARY_DIR}/moc_without_system_headers)
  get_target_property(KESTRIO_REAL_MOC Qt6::moc IMPORTED_LOCATION)
  set(flags "")
  foreach(include IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    string(APPEND flags " -I${include}")
  endforeach()
  string(STRIP "${flags}" KESTRIO_COMPILER_INCLUDE_FLAGS)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc_without_system_headers.in ${wrapper} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
  kestrio_set_moc_below(${dir} ${wrapper})
endfunction()

function(kestrio_set_moc_below dir wrapper)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(moc ${target} AUTOMOC_EXECUTABLE)
    if(automoc AND NOT moc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    kestrio_set_moc_below(${subdir} ${wrapper})
  endforeach()
endfunction()
