# One place for the warning flags; every target of ours links trivane_warnings.
add_library(trivane_warnings INTERFACE)
target_compile_options(trivane_warnings INTERFACE
    -Wall
    -Wextra
    -Wpedantic
    -Wshadow
    # Narrowing between float and double is where the chart's arithmetic can go quietly wrong.
    -Wconversion
    -Wsign-conversion
    -Wold-style-cast
    -Wnon-virtual-dtor
    -Woverloaded-virtual
    -Wnull-dereference
    $<$<BOOL:${TRIVANE_WARNINGS_AS_ERRORS}>:-Werror>)
