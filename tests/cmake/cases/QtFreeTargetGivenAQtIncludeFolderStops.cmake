# A target the Qt-free one links hands on a Qt include folder without
# linking Qt.
# Expect: as1_a must not depend on Qt but as1_b brings /usr/include/qt6/QtCore (INTERFACE_INCLUDE_DIRECTORIES)
set_property(TARGET as1_b PROPERTY INTERFACE_INCLUDE_DIRECTORIES /usr/include/qt6/QtCore)
target_link_libraries(as1_a PUBLIC as1_b)
as1_forbid_qt(as1_a)
