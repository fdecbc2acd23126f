# Compiler settings, the compiler cache, precompiled headers, and the helpers that turn a folder into a target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    -Wno-sign-compare -Wno-unused-parameter)
# The standard library of Debian 12 trips this one inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)

# Paths below the checkout are hashed as relative ones, so checkouts in different folders share their objects.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_MAXSIZE=6G
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A target is built in one of three ways: HOT for code that runs per pixel or per frame, SCREEN for the many files
# whose compile time matters more than their speed, and TOOL for programs that only make files.
# Numbers come from servers, so overflow must be harmless: integers wrap, and reals too large for one saturate.
set(common -fPIC -fwrapv -fno-strict-float-cast-overflow -DQT_NO_KEYWORDS)
if(VELMORA_SANITIZE)
  set(VELMORA_LINK_SANITIZERS -fsanitize=address,undefined)
  list(APPEND common ${VELMORA_LINK_SANITIZERS} -fno-sanitize=vptr,function,float-cast-overflow
       -fno-sanitize-recover=all
       -fno-omit-frame-pointer -gline-tables-only -fdebug-compilation-dir=. -D_GLIBCXX_ASSERTIONS)
  if(VELMORA_FUZZ)
    list(APPEND common -fsanitize=fuzzer-no-link)
  endif()
  set(VELMORA_FLAGS_HOT ${common} -O1)
  set(VELMORA_FLAGS_SCREEN ${common} -O0 -fsanitize-address-outline-instrumentation)
else()
  set(VELMORA_FLAGS_HOT ${common} -O2)
  set(VELMORA_FLAGS_SCREEN ${common} -O1)
endif()
set(VELMORA_FLAGS_TOOL -fPIC -DQT_NO_KEYWORDS -O2)

# Precompiles cmake/pch/<header>.h and returns the file. A precompiled header holds the absolute path of its source, so
# one kept in the build folder would spoil ccache for every other checkout. Ours hold system headers only and live in
# the user's cache folder, under a hash of all that goes into them.
function(velmora_precompile result header flags)
  set(source ${PROJECT_SOURCE_DIR}/cmake/pch/${header}.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/cmake/precompile ${source} ${CMAKE_CXX_COMPILER} -std=c++20 ${flags}
                  OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  set(${result} ${file} PARENT_SCOPE)
endfunction()

# Gives a target its way of building (HOT, SCREEN or TOOL) and its precompiled header (standard, qt or tests).
function(velmora_configure target way header)
  set(flags ${VELMORA_FLAGS_${way}})
  if(header STREQUAL "qt")
    get_target_property(folders Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
    list(FILTER folders EXCLUDE REGEX "^\\$<")
    list(TRANSFORM folders PREPEND -isystem)
    list(APPEND flags ${folders} -DQT_NO_DEBUG)
  elseif(header STREQUAL "tests")
    list(APPEND flags -DGTEST_HAS_PTHREAD=1)
  endif()
  velmora_precompile(file ${header} "${flags}")
  target_compile_options(${target} PRIVATE ${flags} "SHELL:-Xclang -include-pch -Xclang ${file}")
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  if(NOT way STREQUAL "TOOL")
    target_link_options(${target} PRIVATE ${VELMORA_LINK_SANITIZERS})
  endif()
endfunction()

# Lists the sources below a folder, apart from its main.cpp.
function(velmora_sources result folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$|/src/platform/plugins/")
  set(${result} ${files} PARENT_SCOPE)
endfunction()
