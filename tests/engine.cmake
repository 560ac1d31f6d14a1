varnel_add_test(tst_modbusframe SOURCES tst_modbusframe.cpp LIBS varnel_scan)
varnel_add_test(tst_posixserial SOURCES tst_posixserial.cpp LIBS varnel_serial)
