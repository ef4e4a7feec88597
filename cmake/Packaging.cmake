# A Debian package whose dependencies dpkg-shlibdeps works out from the binaries: the program, and
# the module it loads for SVG and printing, which brings Qt SVG and Qt Print Support.
set(CPACK_PACKAGE_NAME trivane)
set(CPACK_PACKAGE_VERSION ${TRIVANE_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR "The Trivane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chart three cycles counted from a date of birth")
set(CPACK_PACKAGE_CONTACT "The Trivane developers <trivane@localhost>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# dpkg-shlibdeps works them out at packaging time (cmake/PackageDependencies.cmake.in), the sound
# module's as recommendations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/CPackDependencies.cmake
    INPUT ${CMAKE_CURRENT_LIST_DIR}/PackageDependencies.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackDependencies.cmake)
# Recommended rather than required: apt installs recommendations by default, and without them
# the program still works.
# - Qt's own translations, for the boxes' context menu: the program's own texts are compiled in;
#   without these that menu stays English.
# - Qt's Wayland platform, loaded at run time, so dpkg-shlibdeps cannot see it; without it the
#   program runs on X11 or XWayland, only not natively on a Wayland desktop. Debian's Qt itself
#   only recommends its X11 platform.
# - Qt Multimedia and what it needs, for the sound module (added at packaging time): without them
#   the program runs silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
