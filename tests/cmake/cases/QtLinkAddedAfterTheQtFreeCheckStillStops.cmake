# The links that bring Qt come after the target was declared Qt-free: the
# check runs at the end of the configure, so it still sees them.
# Expect: as1_a must not depend on Qt but reaches Qt6::Core
as1_forbid_qt(as1_a)
target_link_libraries(as1_a PUBLIC as1_b)
target_link_libraries(as1_b PUBLIC Qt6::Core)
