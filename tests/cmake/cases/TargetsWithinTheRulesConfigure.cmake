# A Qt-free target links the plain target whose header it includes: every
# check lets it through.
# Expect: configures
target_link_libraries(as1_a PUBLIC as1_b)
as1_forbid_qt(as1_a)
as1_check_folder_includes(as1_a as1_b)
