# The second build tree, configured with clang: TE_SANITIZE builds everything under
# AddressSanitizer and UndefinedBehaviorSanitizer, TE_FUZZ adds libFuzzer's coverage to the
# project's code and links the fuzz targets of tests/fuzz with libFuzzer. The usual tree (GCC)
# builds the same fuzz targets with a driver that replays their corpus as tests.
option(TE_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TE_FUZZ "Link the fuzz targets with libFuzzer (needs clang)" OFF)

if(TE_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TE_FUZZ needs clang (for example -DCMAKE_CXX_COMPILER=clang++-14): GCC has no libFuzzer")
endif()

if(TE_SANITIZE)
  # Every finding stops the program, so that a test or a fuzz run fails on it.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
