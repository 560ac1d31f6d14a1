# The window: its form and icons, and whole scans run from it against the simulated bus.
varnel_add_test(tst_form SOURCES tst_form.cpp LIBS varnel_ui varnel_icons)
varnel_add_test(tst_window SOURCES tst_window.cpp LIBS varnel_ui varnel_icons varnel_testsupport)
varnel_add_test(tst_window_cmdline SOURCES tst_window_cmdline.cpp LIBS varnel_ui varnel_icons)
varnel_add_test(tst_window_copy SOURCES tst_window_copy.cpp LIBS varnel_ui varnel_icons varnel_testsupport)
