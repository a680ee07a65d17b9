# A QtCore-only target reaches Qt Widgets through a target it links.
# Expect: as1_a must link QtCore only, not Qt's screen side, but reaches Qt6::Widgets
target_link_libraries(as1_b PUBLIC Qt6::Widgets)
target_link_libraries(as1_a PUBLIC as1_b Qt6::Core)
as1_forbid_qt_widgets(as1_a)
