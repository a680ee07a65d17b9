# src/a/a.cpp includes b/b.h, and as1_a links as1_b, but src/b sits on a
# higher floor than src/a.
# Expect: src/a/a.cpp includes b/b.h, but src/b is on floor 1 of the layer table, above src/a on floor 0
set(AS1_LAYERS "0: a" "1: b")
target_link_libraries(as1_a PUBLIC as1_b)
as1_check_folder_includes(as1_a as1_b)
