# cmake --install lays out the header, the versioned library, a CMake package and a pkg-config file,
# and nothing else: the runtime and the protobuf schemas are linked into the library.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_directory ${CMAKE_INSTALL_LIBDIR}/cmake/Ombrix)

# Not a file set, which would hide the header's directory from consumers' CMake before 3.23.
install(TARGETS ombrix EXPORT OmbrixTargets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/ombrix.h TYPE INCLUDE)
install(EXPORT OmbrixTargets NAMESPACE Ombrix:: DESTINATION ${package_directory})

write_basic_package_version_file(OmbrixConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/OmbrixConfig.cmake ${PROJECT_BINARY_DIR}/OmbrixConfigVersion.cmake
        DESTINATION ${package_directory})

# The pkg-config file finds the prefix from its own place, as the CMake package does, so that a copy
# installed with --prefix works too. Absolute directories stay as they are.
set(pkgconfig_directory ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
cmake_path(ABSOLUTE_PATH pkgconfig_directory BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           OUTPUT_VARIABLE full_pkgconfig_directory)
cmake_path(RELATIVE_PATH CMAKE_INSTALL_PREFIX BASE_DIRECTORY ${full_pkgconfig_directory}
           OUTPUT_VARIABLE OMBRIX_PC_PREFIX)
foreach(directory LIBDIR INCLUDEDIR)
  set(OMBRIX_PC_${directory} "\${prefix}")
  cmake_path(APPEND OMBRIX_PC_${directory} ${CMAKE_INSTALL_${directory}})
endforeach()
configure_file(cmake/ombrix.pc.in ombrix.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ombrix.pc DESTINATION ${pkgconfig_directory})
