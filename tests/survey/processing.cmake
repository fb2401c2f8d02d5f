b3d_add_test(NAME tst_fieldfilters SOURCES processing/tst_fieldfilters.cpp processing/SurveyField.h)
b3d_add_test(NAME tst_processcommand SOURCES processing/tst_processcommand.cpp
             processing/SurveyField.h)
add_dependencies(tst_processcommand b3d)
b3d_add_test(NAME tst_destagger SOURCES processing/tst_destagger.cpp LIBS b3d_surveywalk)
b3d_add_test(NAME tst_processdialog SOURCES processing/tst_processdialog.cpp processing/SurveyField.h
             GUI)
