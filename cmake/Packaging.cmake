# The Debian package: `cpack -G DEB` in a release build makes quillon_<version>_amd64.deb with
# the editor, quillon-tool, the icons, the desktop entry, the *.cdb MIME type and the
# translations (the install() rules in app/, cli/ and translations/). Runtime dependencies come from dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VENDOR "Quillon")
set(CPACK_PACKAGE_CONTACT "Quillon developers <quillon@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Channel database editor for DVB-S satellite receivers")
set(CPACK_PACKAGE_DESCRIPTION
    "Quillon edits the channel database (.cdb) of a DVB-S satellite receiver: satellites, transponders, TV and radio channels in receiver order and sixteen favourite lists, and exchanges it with the receiver over a serial cable. quillon-tool does the same from the command line.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quillon)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations, so standard dialogs speak the editor's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
