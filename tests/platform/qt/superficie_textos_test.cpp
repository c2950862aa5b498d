// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the Qt surfaces, which measure and draw in the application's font: an
// application on the offscreen platform, no display.
#include <gtest/gtest.h>
#include <QXmlStreamReader>

#include <string>

#include "platform/qt/superficie_qt.h"

namespace orv {
namespace {

constexpr Color rojo = 255;

// A text reaches the picture as the windows show it: a Latin-1 byte of an old document as its
// letter, in UTF-8 in the SVG, with XML's special characters escaped and its forbidden ones
// left out, so that every reader takes the document.
TEST(SuperficieArchivo, TextsAreTheirLettersInWellFormedSvgAndInTheImage) {
    struct Caso {
        std::string texto;
        std::string escrito;  // UTF-8, the text element's content as a reader finds it
    };
    const Caso casos[] = {
        {"a=x\xF1(x)", "a=x\u00F1(x)"},
        {"b=\xC3\xB1+\xE9", "b=\u00F1+\u00E9"},
        {"1 < x & y > 2", "1 < x & y > 2"},
        {"c\x01\x1F=\x7F\tx", "c=\x7F\tx"},
        {"\xEF\xBF\xBE"
         "d]]>",
         "d]]>"},
        {"-1,5E+07", "-1,5E+07"},
    };
    for (const Caso& c : casos) {
        SuperficieSvg svg(200, 50);
        svg.limpiar();
        svg.texto(150, 300, c.texto, rojo);
        QXmlStreamReader lector(svg.documento());
        QString leido;
        bool hallado = false;
        while (!lector.atEnd()) {
            if (lector.readNext() == QXmlStreamReader::StartElement && lector.name() == u"text") {
                leido = lector.readElementText();
                hallado = true;
            }
        }
        EXPECT_FALSE(lector.hasError()) << c.texto << ": " << lector.errorString().toStdString();
        EXPECT_TRUE(hallado) << c.texto;
        EXPECT_EQ(leido.toStdString(), c.escrito) << c.texto;
    }
    // The image and the SVG measure a Latin-1 letter as the same letter in UTF-8, and leave
    // the control characters out.
    SuperficieImagen imagen(100, 50);
    SuperficieSvg svg(100, 50);
    for (const Superficie* s :
         {static_cast<const Superficie*>(&imagen), static_cast<const Superficie*>(&svg)}) {
        EXPECT_EQ(s->medirTexto("x\xF1").ancho, s->medirTexto("x\xC3\xB1").ancho);
        EXPECT_NE(s->medirTexto("x\xF1").ancho, s->medirTexto("x").ancho);
        EXPECT_EQ(s->medirTexto("x\x1B]0;z").ancho, s->medirTexto("x]0;z").ancho);
    }
}

}  // namespace
}  // namespace orv
