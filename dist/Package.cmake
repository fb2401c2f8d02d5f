# The Debian package: `cpack -G DEB` in the build folder writes
# bramelin3d_<version>_amd64.deb, installing under /usr. Its dependencies come
# from dpkg-shlibdeps (package dpkg-dev), plus the Qt plug-ins the program
# loads at run time, which no linker sees, Leaflet for the map page and the
# font the views draw with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bramelin3d)
set(CPACK_PACKAGE_VENDOR "Bramelin3D")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${B3D_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "record and view ground scans of a hand-carried probe")
set(CPACK_PACKAGE_DESCRIPTION
    "Bramelin3D records a walk over a field with a ground-scanning probe into a
dataset, keeps it safe on disk and shows it as a coloured 3D landscape, a 2D
anomaly map and a depth scale, with live views, sound and GPS positions while
recording.
.
The b3d command works on dataset files without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${B3D_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt5multimedia5-plugins, libjs-leaflet, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qttranslations5-l10n, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
