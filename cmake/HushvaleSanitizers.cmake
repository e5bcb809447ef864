if(HV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(HV_FUZZ)
  # Instrument everything for coverage; the fuzz targets add the libFuzzer driver.
  # clang 14's function sanitizer cannot instrument coroutines under coverage.
  # Undefined behaviour stops the run as a crash, as a sanitizer report should.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
