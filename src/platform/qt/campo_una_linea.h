// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line field keeps one line: what is pasted or typed into it has its line breaks, tabs
// and non-breaking spaces turned into blanks, which every check and the language read as
// blanks (a pasted break would split a quote in a message over two lines, and a non-breaking
// space looks like a blank but is not one).
#pragma once

#include <QLineEdit>
#include <QString>
#include <QValidator>

namespace orv {

// The text with each CR LF, CR, LF, tab and non-breaking space as one blank; `cursor` is a
// position in the text, moved to the same place in the result.
inline QString unaLinea(const QString& texto, int& cursor) {
    QString r;
    r.reserve(texto.size());
    const int antes = cursor;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') {
            if (i + 1 < antes) --cursor;  // two characters become one
            continue;                     // the LF that follows gives the blank
        }
        r += (c == u'\r' || c == u'\n' || c == u'\t' || c == QChar(0x00A0)) ? QChar(u' ') : c;
    }
    return r;
}

// As a validator, so the field holds the mended text before anyone hears of a change; it
// refuses nothing.
class ValidadorUnaLinea : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& texto, int& cursor) const override {
        texto = unaLinea(texto, cursor);
        return Acceptable;
    }
};

inline void hacerCampoDeUnaLinea(QLineEdit* campo) {
    campo->setValidator(new ValidadorUnaLinea(campo));
}

}  // namespace orv
