# A Qt-free target reaches QtCore through a target it links.
# Expect: as1_a must not depend on Qt but reaches Qt6::Core
target_link_libraries(as1_b PUBLIC Qt6::Core)
target_link_libraries(as1_a PUBLIC as1_b)
as1_forbid_qt(as1_a)
