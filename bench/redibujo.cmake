# SPDX-License-Identifier: GPL-3.0-or-later
# One full redraw of a document with graphs of every type on a full-HD image.
add_executable(redibujo_bench ${CMAKE_CURRENT_LIST_DIR}/redibujo_bench.cpp)
target_link_libraries(redibujo_bench PRIVATE orv_platform orv_plot benchmark::benchmark)
