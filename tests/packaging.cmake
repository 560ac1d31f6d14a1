# The installed tree, the desktop entry, the manual pages and the Debian package, each checked
# by tst_packaging.sh on what this build installs.
set(packaging_check ${CMAKE_CURRENT_SOURCE_DIR}/tst_packaging.sh)

add_test(NAME install_layout
    COMMAND ${packaging_check} install ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
add_test(NAME desktop_entry
    COMMAND ${packaging_check} desktop ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
add_test(NAME manpages
    COMMAND ${packaging_check} manpages ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}
        $<TARGET_FILE:varnel-scan> $<TARGET_FILE:varnel-sim>)
add_test(NAME debian_package
    COMMAND ${packaging_check} deb ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
set_tests_properties(install_layout desktop_entry manpages debian_package PROPERTIES
    LABELS packaging TIMEOUT 300)
# Both write the build tree's install_manifest.txt.
set_tests_properties(install_layout debian_package PROPERTIES RESOURCE_LOCK install_manifest)
