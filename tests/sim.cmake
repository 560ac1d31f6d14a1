# Starts the real varnel-sim program for tests of any area that need a live line.
add_library(varnel_testsupport STATIC support/simprocess.h support/simprocess.cpp)
target_include_directories(varnel_testsupport PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(varnel_testsupport PUBLIC Qt5::Core)
target_compile_definitions(varnel_testsupport PUBLIC VARNEL_SIM_PATH="$<TARGET_FILE:varnel-sim>")
add_dependencies(varnel_testsupport varnel-sim)

varnel_add_test(tst_sim_bus SOURCES tst_sim_bus.cpp LIBS varnel_simbus)
varnel_add_test(tst_sim_port SOURCES tst_sim_port.cpp LIBS varnel_simbus varnel_scan)
varnel_add_test(tst_sim_program SOURCES tst_sim_program.cpp
    LIBS varnel_testsupport varnel_simbus varnel_serial varnel_scan)
