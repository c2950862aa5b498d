// SPDX-License-Identifier: GPL-3.0-or-later
// A fast lossless PNG writer for the plot's pictures: rows without filters, of palette
// indices when there are at most 256 colours and of 8-bit RGB otherwise, deflated at zlib's
// fastest level by Qt's own zlib. Qt's writer tries every row filter and
// deflates harder, four times slower for a full-HD plot that is mostly one colour, and
// offers no setting to stop it.
#pragma once

#include <QByteArray>
#include <QImage>

namespace orv {

// The PNG file of an opaque image (any format; alpha, if there is any, is dropped), with its
// resolution. Empty when the image is null.
QByteArray pngRapido(const QImage& imagen);

}  // namespace orv
