# `cpack -G DEB` in the build folder: a Debian package of everything `cmake --install`
# installs (the two programs, the guide, the desktop entry, the icon and the file type),
# installed under /usr. The libraries (Qt 6, NLopt, libstdc++) are declared by name rather
# than computed with dpkg-shlibdeps, so that the list says what the program needs and stays
# the same from one build machine to the next.
set(CPACK_PACKAGE_NAME tarvik-rlc)
set(CPACK_PACKAGE_VENDOR "Tarvik RLC")
set(CPACK_PACKAGE_CONTACT "Tarvik RLC developers <tarvik-rlc@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Coil gun designer: coil model, discharge and projectile simulation")
set(CPACK_PACKAGE_DESCRIPTION
  "Designs single-stage coil guns: the coil's geometry, resistance and inductance from its winding data, a simulation of the capacitor discharge through a thyristor, MOSFET or IGBT switch or a half bridge, the projectile pulled through the coil, graphs and printed reports. Includes tarvik-rlc-cli, the same program without windows.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6widgets6, libqt6printsupport6, libqt6svg6, libqt6gui6, libqt6core6, libnlopt0, libstdc++6, fonts-dejavu-core")
# The field-solver force model runs these when they are there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gmsh, getdp-sparskit")

include(CPack)
