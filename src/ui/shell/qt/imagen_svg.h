// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's pictures from the program's SVG files, crisp at the screen's pixel ratio, and
// the placing of its windows.
#pragma once

#include <QPixmap>
#include <filesystem>

class QWidget;

namespace orv {

// The picture at lado logical pixels for the widget's screen; the graph-type picture of a
// function when the file cannot be drawn.
QPixmap imagenSvg(const std::filesystem::path& ruta, int lado, const QWidget* para);

}  // namespace orv
