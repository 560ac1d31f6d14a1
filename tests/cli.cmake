varnel_add_test(tst_cli_options SOURCES tst_cli_options.cpp LIBS varnel_cli)
varnel_add_test(tst_cli_output SOURCES tst_cli_output.cpp LIBS varnel_cli)
