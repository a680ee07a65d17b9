# src/a/a.cpp includes b/b.h, but as1_a does not link as1_b.
# Expect: src/a/a.cpp includes b/b.h, but its target as1_a does not link as1_b, which builds src/b
as1_check_folder_includes(as1_a as1_b)
