# Folders on one floor may include each other's headers.
# Expect: configures
set(AS1_LAYERS "0: a b")
target_link_libraries(as1_a PUBLIC as1_b)
as1_check_folder_includes(as1_a as1_b)
