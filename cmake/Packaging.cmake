# The Debian package: `cpack --preset deb` after the release build (see the README).
set(CPACK_PACKAGE_NAME "tessar")
set(CPACK_PACKAGE_VENDOR "De Veltrum")
set(CPACK_PACKAGE_CONTACT "De Veltrum <info@veltrum.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Algebratrainer voor het voortgezet onderwijs")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SQLite driver of Qt SQL is a plugin, which the shared-library scan does not see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6sql6-sqlite, qt6-translations-l10n, fonts-liberation2 | fonts-liberation")
# Runs natively on a Wayland desktop when Qt's Wayland plugin is there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
