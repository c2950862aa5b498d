// SPDX-License-Identifier: GPL-3.0-or-later
// A fast lossless PNG writer for the plot's pictures: rows without filters, of palette
// indices when there are at most 256 colours and of 8-bit RGB otherwise, deflated by zlib as
// runs of one byte in bands of rows, on several cores for a large picture. Qt's
// writer tries every row filter and deflates harder with zlib on one core, many times slower
// for a full-HD plot that is mostly one colour, and offers no setting to stop it.
#pragma once

#include <QByteArray>
#include <QImage>

namespace orv {

// The PNG file of an opaque image (any format; alpha, if there is any, is dropped), with its
// resolution, deflated on at most `hilos` threads (0: the cores the machine's load leaves
// free). The bytes do not depend on the threads, nor on the process. Empty when the image
// is null.
QByteArray pngRapido(const QImage& imagen, unsigned hilos = 0);

}  // namespace orv
