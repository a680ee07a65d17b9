# Two targets link each other.
# Expect: as1_a links itself through the targets it links (as1_b)
target_link_libraries(as1_a PUBLIC as1_b)
target_link_libraries(as1_b PUBLIC as1_a)
as1_check_folder_includes(as1_a as1_b)
