# A target the Qt-free one links hands on one of Qt's definitions without
# linking Qt.
# Expect: as1_a must not depend on Qt but as1_b brings QT_CORE_LIB (INTERFACE_COMPILE_DEFINITIONS)
set_property(TARGET as1_b PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_CORE_LIB)
target_link_libraries(as1_a PUBLIC as1_b)
as1_forbid_qt(as1_a)
