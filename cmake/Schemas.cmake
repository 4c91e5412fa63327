# Code that is generated from schemas. It lives in the build directory, and is held to none of the
# project's warnings.

find_package(Protobuf REQUIRED)
find_program(FLATC_EXECUTABLE flatc REQUIRED)
find_path(FLATBUFFERS_INCLUDE_DIR flatbuffers/flatbuffers.h REQUIRED)

# Makes <target>, which provides "<name>_generated.h" for the schema <name>.fbs.
function(ombrix_add_flatbuffers_schema target schema)
  cmake_path(ABSOLUTE_PATH schema)
  cmake_path(GET schema STEM name)
  set(directory ${CMAKE_CURRENT_BINARY_DIR}/${target})
  add_custom_command(
    OUTPUT ${directory}/${name}_generated.h
    COMMAND ${FLATC_EXECUTABLE} --cpp --scoped-enums -o ${directory} ${schema}
    DEPENDS ${schema}
    VERBATIM
  )
  add_library(${target} INTERFACE ${directory}/${name}_generated.h)
  target_include_directories(${target} SYSTEM INTERFACE ${directory} ${FLATBUFFERS_INCLUDE_DIR})
endfunction()

# Makes <target>, which provides "<name>.pb.h" and its classes for the schema <name>.proto. The name
# is registered with libprotobuf for the whole process, so it must be one that no host uses.
function(ombrix_add_protobuf_schema target schema)
  cmake_path(ABSOLUTE_PATH schema)
  cmake_path(GET schema STEM name)
  cmake_path(GET schema PARENT_PATH schema_directory)
  set(directory ${CMAKE_CURRENT_BINARY_DIR}/${target})
  file(MAKE_DIRECTORY ${directory})
  add_custom_command(
    OUTPUT ${directory}/${name}.pb.h ${directory}/${name}.pb.cc
    COMMAND protobuf::protoc --cpp_out=${directory} --proto_path=${schema_directory} ${schema}
    DEPENDS ${schema}
    VERBATIM
  )
  add_library(${target} STATIC ${directory}/${name}.pb.cc)
  target_compile_options(${target} PRIVATE -w)
  target_include_directories(${target} SYSTEM PUBLIC ${directory})
  target_link_libraries(${target} PUBLIC protobuf::libprotobuf)
endfunction()
