set(OMBRIX_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

set(CMAKE_C_STANDARD 11)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(MSVC)
  add_compile_options(/W4 /utf-8)
else()
  add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion)
endif()

if(OMBRIX_SANITIZERS)
  add_compile_options(-fsanitize=${OMBRIX_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${OMBRIX_SANITIZERS})
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# With this macro protobuf's headers give its classes another layout than the installed library has.
if(OMBRIX_SANITIZERS MATCHES thread)
  add_compile_options(-U__SANITIZE_THREAD__)
endif()
