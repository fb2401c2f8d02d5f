# Sites of many walks: the site file, placement, levelling and the mosaic.
add_library(b3d_siteground STATIC site/SiteGround.cpp)
target_link_libraries(b3d_siteground PUBLIC b3d_surveywalk)
b3d_add_test(NAME tst_site SOURCES site/tst_site.cpp LIBS b3d_siteground)
b3d_add_test(NAME tst_sitecommand SOURCES site/tst_sitecommand.cpp LIBS b3d_siteground)
add_dependencies(tst_sitecommand b3d)
b3d_add_test(NAME tst_sitepanel SOURCES site/tst_sitepanel.cpp GUI LIBS b3d_siteground)
add_dependencies(tst_sitepanel b3d_translations)
