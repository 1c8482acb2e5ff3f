# Picks clang when no compiler is given. Included before project().
if(NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  find_program(CMAKE_CXX_COMPILER NAMES clang++-16 clang++ REQUIRED)
endif()
