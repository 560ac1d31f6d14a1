varnel_add_test(tst_cli_options SOURCES tst_cli_options.cpp LIBS varnel_cli)
varnel_add_test(tst_cli_output SOURCES tst_cli_output.cpp LIBS varnel_cli)

# The real program against real simulated buses; its workers run under ThreadSanitizer too.
varnel_add_test(tst_cli_scan SOURCES tst_cli_scan.cpp LIBS varnel_testsupport Qt5::Core
    LABELS worker)
target_compile_definitions(tst_cli_scan PRIVATE
    VARNEL_SCAN_PATH="$<TARGET_FILE:varnel-scan>" VARNEL_VERSION="${PROJECT_VERSION}")
add_dependencies(tst_cli_scan varnel-scan)
