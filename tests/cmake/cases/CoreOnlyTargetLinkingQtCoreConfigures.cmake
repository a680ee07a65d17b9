# A QtCore-only target links QtCore and nothing of Qt's screen side.
# Expect: configures
target_link_libraries(as1_a PUBLIC Qt6::Core)
as1_forbid_qt_widgets(as1_a)
