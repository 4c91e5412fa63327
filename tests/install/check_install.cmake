# Installs the build BUILD into a new prefix under WORK and checks what lands there. Then builds the
# example against that copy alone, once through the CMake package and once through pkg-config, and
# runs each build as check_output.cmake does. A cross-build's consumers are built with its
# toolchain, and run under its EMULATOR.

set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})

function(run)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
  if(failed)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command}\n${output}")
  endif()
endfunction()

function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}:\n  ${actual}\nnot\n  ${expected}")
  endif()
endfunction()

function(run_example program)
  set(COMMAND ${EMULATOR} ${program}${EXECUTABLE_SUFFIX} ${MODEL})
  include(${CHECK_OUTPUT})
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

# On Windows the DLL goes with the programs, which find it on their PATH, and programs link with its
# import library; no names link to other names.
set(package ${LIBDIR}/cmake/Ombrix)
if(SYSTEM STREQUAL Windows)
  set(loaded ${BINDIR}/ombrix.dll)
  set(library_files ${loaded} ${LIBDIR}/ombrix.dll.a)
  set(linked ${LIBDIR}/ombrix.dll.a)
  set(ENV{WINEPATH} ${prefix}/${BINDIR})
else()
  set(loaded ${LIBDIR}/libombrix.so.${VERSION})
  set(library_files ${LIBDIR}/libombrix.so ${LIBDIR}/libombrix.so.${SOVERSION} ${loaded})
  set(linked ${loaded})
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
set(expected include/ombrix.h ${package}/OmbrixConfig.cmake ${package}/OmbrixConfigVersion.cmake
    ${package}/OmbrixTargets-${CONFIGURATION}.cmake ${package}/OmbrixTargets.cmake ${library_files}
    ${LIBDIR}/pkgconfig/ombrix.pc)
list(SORT expected)
expect("Installed" "${installed}" "${expected}")

if(NOT SYSTEM STREQUAL Windows)
  set(library ${prefix}/${LIBDIR}/libombrix.so)
  file(READ_SYMLINK ${library} link)
  expect("libombrix.so links to" "${link}" libombrix.so.${SOVERSION})
  file(READ_SYMLINK ${library}.${SOVERSION} link)
  expect("libombrix.so.${SOVERSION} links to" "${link}" libombrix.so.${VERSION})
  execute_process(COMMAND ${OBJDUMP} -p ${library}.${VERSION} OUTPUT_VARIABLE headers)
  string(REGEX MATCH "SONAME +[^\n]*" soname "${headers}")
  expect("The library's" "${soname}" "SONAME               libombrix.so.${SOVERSION}")
endif()

# Through the CMake package, found by its prefix as a user's project finds it. A cross-build finds
# packages only below its root directories, so the prefix is one of them.
set(cmake_build ${WORK}/cmake)
set(options -DCMAKE_C_COMPILER=${CC} -DCMAKE_PREFIX_PATH=${prefix})
if(TOOLCHAIN)
  list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_FIND_ROOT_PATH=${prefix})
endif()
run(${CMAKE_COMMAND} -S ${CONSUMER} -B ${cmake_build} -G ${GENERATOR} ${options})
file(STRINGS ${cmake_build}/CMakeCache.txt found REGEX "^Ombrix_DIR:")
expect("The package found" "${found}" "Ombrix_DIR:PATH=${prefix}/${package}")
file(READ ${cmake_build}/imported.txt imported)
expect("The imported target names" "${imported}" "${prefix}/${loaded};${prefix}/${linked}")
run(${CMAKE_COMMAND} --build ${cmake_build})
run_example(${cmake_build}/edges)

# Through pkg-config, with nothing but its flags, and the library found at run time by the loader.
set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs ombrix OUTPUT_VARIABLE flags
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(${CC} ${EXAMPLE} ${flags} -o ${WORK}/edges${EXECUTABLE_SUFFIX})
set(ENV{LD_LIBRARY_PATH} ${prefix}/${LIBDIR})
run_example(${WORK}/edges)
