# Installs the build BUILD into a new prefix under WORK and checks what lands there. Then builds the
# example against that copy alone, once through the CMake package and once through pkg-config, and
# runs each build as check_output.cmake does.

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
  set(COMMAND ${program} ${MODEL})
  include(${CHECK_OUTPUT})
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
set(package ${LIBDIR}/cmake/Ombrix)
expect("Installed" "${installed}" "include/ombrix.h;${package}/OmbrixConfig.cmake;\
${package}/OmbrixConfigVersion.cmake;${package}/OmbrixTargets-${CONFIGURATION}.cmake;\
${package}/OmbrixTargets.cmake;${LIBDIR}/libombrix.so;${LIBDIR}/libombrix.so.${SOVERSION};\
${LIBDIR}/libombrix.so.${VERSION};${LIBDIR}/pkgconfig/ombrix.pc")

set(library ${prefix}/${LIBDIR}/libombrix.so)
file(READ_SYMLINK ${library} link)
expect("libombrix.so links to" "${link}" libombrix.so.${SOVERSION})
file(READ_SYMLINK ${library}.${SOVERSION} link)
expect("libombrix.so.${SOVERSION} links to" "${link}" libombrix.so.${VERSION})
execute_process(COMMAND ${OBJDUMP} -p ${library}.${VERSION} OUTPUT_VARIABLE headers)
string(REGEX MATCH "SONAME +[^\n]*" soname "${headers}")
expect("The library's" "${soname}" "SONAME               libombrix.so.${SOVERSION}")

# Through the CMake package, found by its prefix as a user's project finds it.
set(cmake_build ${WORK}/cmake)
run(${CMAKE_COMMAND} -S ${CONSUMER} -B ${cmake_build} -G ${GENERATOR} -DCMAKE_C_COMPILER=${CC}
    -DCMAKE_PREFIX_PATH=${prefix})
file(STRINGS ${cmake_build}/CMakeCache.txt found REGEX "^Ombrix_DIR:")
expect("The package found" "${found}" "Ombrix_DIR:PATH=${prefix}/${package}")
run(${CMAKE_COMMAND} --build ${cmake_build})
run_example(${cmake_build}/edges)

# Through pkg-config, with nothing but its flags, and the library found at run time by the loader.
set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs ombrix OUTPUT_VARIABLE flags
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(${CC} ${EXAMPLE} ${flags} -o ${WORK}/edges)
set(ENV{LD_LIBRARY_PATH} ${prefix}/${LIBDIR})
run_example(${WORK}/edges)
