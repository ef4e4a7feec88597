# One place for the warning flags; every target of ours links trivane_warnings.
add_library(trivane_warnings INTERFACE)
target_compile_options(trivane_warnings INTERFACE
    -Wall
    -Wextra
    -Wpedantic
    -Wshadow
    # Narrowing between float and double is where the chart's arithmetic can go quietly wrong,
    # and so is widening: the cycles' rates are single precision on purpose, and each use widens
    # them where it says so.
    -Wconversion
    -Wsign-conversion
    -Wdouble-promotion
    -Wimplicit-fallthrough
    # printf-style calls with a format that is no literal, or arguments of the wrong type.
    -Wformat=2
    -Wsuggest-override
    # Conditions joined with && or || that are always true or false, or test the same thing
    # twice (GCC only).
    $<$<CXX_COMPILER_ID:GNU>:-Wlogical-op>
    -Wold-style-cast
    -Wnon-virtual-dtor
    -Woverloaded-virtual
    -Wnull-dereference
    # GCC 14 (Debian 13) reports a "potential null pointer dereference" inside std::function's
    # and QPointer's own inline code once inlined into ours: it cannot see that the pointer it
    # fears is null was tested a line before. A warning placed in the standard library's and Qt's
    # headers cannot be silenced for those headers alone, so it is silenced for that compiler
    # version only; GCC 12 and clang still check our code for it.
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_GREATER_EQUAL:$<CXX_COMPILER_VERSION>,14>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,15>>:-Wno-null-dereference>
    $<$<BOOL:${TRIVANE_WARNINGS_AS_ERRORS}>:-Werror>)
