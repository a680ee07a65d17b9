# src/a holds sources but the layer table does not list it.
# Expect: src/a/a.cpp is in src/a, which the layer table (cmake/As1Layers.cmake) does not list: add it to the layer table
set(AS1_LAYERS "0: b")
target_link_libraries(as1_a PUBLIC as1_b)
as1_check_folder_includes(as1_a as1_b)
