# SPDX-License-Identifier: GPL-3.0-or-later
# The window side of the platform layer on Qt: message boxes, file and colour dialogs, the
# shared pictures, Qt's own texts in the interface's language.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(orv_ventanas_qt STATIC
  ${CMAKE_CURRENT_LIST_DIR}/cajas_qt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialogos_qt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/iconos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/caja_entrada_qt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/traducciones_qt.cpp
)
target_link_libraries(orv_ventanas_qt PUBLIC orv_i18n Qt6::Widgets)
