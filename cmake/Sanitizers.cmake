# AddressSanitizer and UndefinedBehaviorSanitizer for everything built, Qt-free or not, when
# TRIVANE_SANITIZE is on (the asan and fuzz presets). Set globally rather than on a target: a
# sanitizer must see every object of a program, the libraries' and the tests' alike.
if(TRIVANE_SANITIZE)
    set(_sanitize -fsanitize=address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
    if(TRIVANE_BUILD_FUZZERS)
        # Coverage for libFuzzer in every library the fuzz targets link.
        list(APPEND _sanitize -fsanitize=fuzzer-no-link)
    endif()
    add_compile_options(${_sanitize})
    add_link_options(${_sanitize})
endif()
