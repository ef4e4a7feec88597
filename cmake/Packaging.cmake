# A Debian package whose dependencies dpkg-shlibdeps works out from the binary.
set(CPACK_PACKAGE_NAME trivane)
set(CPACK_PACKAGE_VERSION ${TRIVANE_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR "The Trivane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chart three cycles counted from a date of birth")
set(CPACK_PACKAGE_CONTACT "The Trivane developers <trivane@localhost>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program's own translations are compiled in; Qt's, for the boxes' context menu, come from
# this package. Without it that menu stays English and everything else works, so recommended
# (apt installs recommendations by default) rather than required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
