# The whole program in a real X server, closed by keyboard as a user would.
add_test(NAME tst_app_shutdown
    COMMAND xvfb-run -a -s "-screen 0 1024x768x24" ${CMAKE_CURRENT_SOURCE_DIR}/tst_app_shutdown.sh
            $<TARGET_FILE:varnel> $<TARGET_FILE:varnel-sim>)
set_tests_properties(tst_app_shutdown PROPERTIES TIMEOUT 120 LABELS "worker")
