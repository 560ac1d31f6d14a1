# The window: its form and icons, and whole scans run from it against the simulated bus.
varnel_add_test(tst_form SOURCES tst_form.cpp LIBS varnel_ui varnel_icons)
