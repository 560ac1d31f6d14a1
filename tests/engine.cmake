varnel_add_test(tst_modbusframe SOURCES tst_modbusframe.cpp LIBS varnel_modbus)
varnel_add_test(tst_posixserial SOURCES tst_posixserial.cpp LIBS varnel_serial)
varnel_add_test(tst_pollthread SOURCES tst_pollthread.cpp LIBS varnel_scan varnel_simbus
    LABELS worker)
varnel_add_test(tst_scan_e2e SOURCES tst_scan_e2e.cpp LIBS varnel_worker varnel_testsupport
    LABELS worker)
varnel_add_test(tst_faults SOURCES tst_faults.cpp LIBS varnel_scan varnel_testsupport
    LABELS worker)
