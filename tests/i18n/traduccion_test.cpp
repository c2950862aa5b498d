// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the message catalogue: its texts byte for byte, the translation rules and the
// detection of the critical failure texts.
#include "i18n/traduccion.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/archivo.h"

namespace orv {
namespace {

// Compares the built-in message rows with a reference file and with a selection written out by
// hand, then runs the lookup functions over parameterised cases. The selection also supplies the
// long texts kFila58 to kFila66, from which near misses are derived with reemplazar. Texts that
// may hold line breaks mostly pass through visible on both sides of a comparison, and NombreCaso
// turns each parameterised case into a test name that a later test checks. The last tests cover
// translation line by line and the causes of system errors, which have to fit into the same lookup
// without repeating a key.
Traduccion enIdioma(std::string idioma) {
    Traduccion t;
    t.idioma = std::move(idioma);
    return t;
}

// Shows CR and LF in failure messages, where they would otherwise break the line.
std::string visible(std::string_view s) {
    std::string r;
    for (char c : s) {
        if (c == '\r') {
            r += "\\r";
        } else if (c == '\n') {
            r += "\\n";
        } else {
            r += c;
        }
    }
    return r;
}

// A parameterised case's name in the test list: its number, its language and the start of
// its text, letters and digits only. The same in every build, so `ctest -R` can pick one.
struct NombreCaso {
    // Serves each case type here, since all have idioma and texto members that convert to a
    // string_view. Index 5 with "EN" and "Causa: código " gives 5_EN_Causa_c_digo_: colon and
    // blank share one underscore, and so do the two bytes of the accented letter.
    template <class Caso>
    std::string operator()(const ::testing::TestParamInfo<Caso>& info) const {
        // The index keeps names apart within a suite where the rest is the same: "Causa: " and
        // "Causa:" both end up as EN_Causa_.
        std::string r = std::to_string(info.index);
        for (std::string_view parte :
             {std::string_view(info.param.idioma), std::string_view(info.param.texto)}) {
            r += '_';
            // An empty part gets a word of its own, so that it can be seen in the name: index 11
            // with no language and "Causa: " gives 11_vacio_Causa_.
            if (parte.empty()) r += "vacio";
            // The limit counts bytes, not letters. Cutting a UTF-8 letter in half does no harm,
            // because neither of its bytes would be kept.
            for (char c : parte.substr(0, 32)) {
                // Plain ranges depend on no locale, and they accept the bytes of accented letters,
                // which may be negative as char and are not valid arguments for isalnum.
                const bool alfanumerico =
                    (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                // Calling back() is valid because r already holds the index and an underscore. The
                // test on it makes a run of other bytes collapse into one underscore.
                if (alfanumerico)
                    r += c;
                else if (r.back() != '_')
                    r += '_';
            }
        }
        return r;
    }
};

// ---------------------------------------------------------------------------------------
// The catalogue against the reference file: one line per row, Spanish TAB English, with
// backslash escapes for backslash, tab, CR and LF.

std::string desescapar(std::string_view s) {
    std::string r;
    // One pass from left to right, taking each escape as a pair. An escaped backslash followed by
    // the letter t therefore gives a backslash and a t; replacing the escapes one kind after
    // another could turn that into a tab.
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            r += s[i];
            continue;
        }
        // Moves on to the letter after the backslash, and the loop's own increment then passes
        // that letter. The check comes first because a string_view has no element at index size().
        if (++i == s.size()) {
            ADD_FAILURE() << "backslash at end of: " << s;
            break;
        }
        switch (s[i]) {
            case '\\':
                r += '\\';
                break;
            case 't':
                r += '\t';
                break;
            case 'r':
                r += '\r';
                break;
            case 'n':
                r += '\n';
                break;
            // Both characters of an unknown escape are left out of the result. The failure is not
            // fatal, so the remaining lines are still read and reported.
            default:
                ADD_FAILURE() << "unknown escape \\" << s[i] << " in: " << s;
        }
    }
    return r;
}

// Gives the rows in file order, Spanish first, with the escapes resolved. A line without exactly
// one tab is reported and left out, so the row count checked by the caller falls short as well.
std::vector<std::pair<std::string, std::string>> leerReferencia() {
    // Binary mode hands over the bytes as stored. In text mode some platforms turn CR LF into LF,
    // and the check for raw CRs would then find nothing.
    std::ifstream f(std::string(ORV_TEST_DATA) + "/mensajes.tsv", std::ios::binary);
    EXPECT_TRUE(f.is_open()) << "cannot open mensajes.tsv";
    // The extra parentheses around the first argument keep this from being parsed as the
    // declaration of a function.
    const std::string todo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(todo.find('\r'), std::string::npos) << "the reference file holds only escaped CRs";
    std::vector<std::pair<std::string, std::string>> filas;
    std::size_t desde = 0;
    while (desde < todo.size()) {
        std::size_t fin = todo.find('\n', desde);
        // A last line without a line feed ends with the text. A line feed at the very end adds no
        // empty row, because desde then equals the size and the loop stops.
        if (fin == std::string::npos) fin = todo.size();
        const std::string_view linea = std::string_view(todo).substr(desde, fin - desde);
        // Moved past the line before it is examined, since the continue below would otherwise meet
        // the same line again without end.
        desde = fin + 1;
        const std::size_t tab = linea.find('\t');
        if (tab == std::string_view::npos || linea.find('\t', tab + 1) != std::string_view::npos) {
            ADD_FAILURE() << "line " << filas.size() + 1 << " needs exactly one tab: " << linea;
            continue;
        }
        filas.emplace_back(desescapar(linea.substr(0, tab)), desescapar(linea.substr(tab + 1)));
    }
    return filas;
}

TEST(TablaMensajes, EveryRowMatchesTheReferenceFile) {
    const auto referencia = leerReferencia();
    const auto tabla = tablaMensajes();
    // The fixed count catches a row missing from both the table and the reference, which comparing
    // the two sizes would not. Both size checks are fatal because the loop uses one index for both
    // lists.
    ASSERT_EQ(referencia.size(), 66u);
    ASSERT_EQ(tabla.size(), referencia.size());
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        EXPECT_EQ(visible(tabla[i].es), visible(referencia[i].first)) << "Spanish of row " << i + 1;
        EXPECT_EQ(visible(tabla[i].en), visible(referencia[i].second))
            << "English of row " << i + 1;
    }
}

// ---------------------------------------------------------------------------------------
// A selection of rows written out here: trailing blanks, inner double blanks, accents,
// misspellings as they stand, and the multi-line rows.

struct FilaEsperada {
    int fila;  // 1-based, in table order
    std::string_view es;
    std::string_view en;
};

constexpr FilaEsperada kFilasEsperadas[] = {
    {1, "No se encuentran MÁXIMOS ni Mínimos.", "Cannot find maximun nor minimun values."},
    {6, "Trabajo de impresión cancelado.", "Impression job canceled."},
    {8, "Causa: ", "Reason: "},
    {13, "El archivo no es compatible con esta versión del programa.",
     "File you try to open is uncompatible with that program version."},
    {17, "Graficador de funciones matemáticas", "Mathematical function grapher"},
    {19, "ORV - ATENCIÓN", "ORV - NOTIFY"},
    {25, "Causa: código ", "Reason: code "},
    {38, "El valor debe ser numérico y mayor o igual que cero.",
     "Value must be numeric and greater than zero."},
    {44, "Detalle: gráfico activo ", "Detail: active graphic "},
    {47, "ORV - Reporte de errores criticos", "ORV - Critical error report"},
    {50, "El campo %1 no puede estar vacío.", "Text field %1 can't be empty."},
    {53, "Error en paréntesis en el campo %1.", "Parenthesis error in field %1."},
    {58,
     "Error: No se puede graficar.\r\n"
     "Causa: Los valores del rango son demasiado cercanos entre si.  La diferencia tiende a cero "
     "en el rango de las x y/o el de las y.\r\n"
     "Solución: Modifique el rango separando mas dichos valores.\r\n"
     "Nota: Asegúrese de editar el valor completo.  El mismo puede ser demasiado grande para el "
     "campo en que aparece y podría requerir del uso de flechas o mouse para verlo completo.",
     "Cannot graph because interval range is too small."},
    {59, "Error: No se entiende el elemento: ", "Cannot understand expression: "},
    {60, "Error de sintaxis.", "Syntax error."},
    {62,
     "No se pudieron cargar los datos en memoria correctamente.\r\n"
     "Memoria inestable.  Se recomienda reiniciar.",
     "Could not load data into memory. Restart program recommended."},
    {63,
     "Error: Se ha detectado un problema al probar alguna función en su sistema.\r\n"
     "Consecuencia: NO se puede iniciar el programa.\r\n"
     "\r\n"
     "Detalles de la prueba:",
     "Error detected while testing program functions.\r\n"
     "Cannot start system.\r\n"
     "Test details:"},
    {65, "¿Está seguro que desea borrar el elemento seleccionado?",
     "Confirm remove selected item?"},
    {66,
     "Un error en la configuración impidió que el programa se inicie correctamente.\r\n"
     "Si tenía instalada una versión anterior de este programa en la misma carpeta destino, "
     "debería elegir otra carpeta para la nueva instalación, o bien  desinstalar la versión vieja "
     "antes de instalar la nueva.\r\n"
     "Además, a fin de evitar errores, se recomienda borrar cualquier fichero que haya quedado en "
     "la carpeta antes de instalar la nueva versión.",
     "Startup error.\r\n"
     "If you have installed a previous version of this software, please make sure you have "
     "uninstalled it before installing the new version.\r\n"
     "Futhermore, after uninstalling it is advisable to remove any remaining file in the target "
     "folder before installing a new version."},
};

// Searches by row number because the selection has gaps: row 6 stands at index 1. A number that is
// not listed records a failure and gives the first entry, so that the returned reference still
// refers to something valid.
const FilaEsperada& filaEsperada(int fila) {
    for (const FilaEsperada& f : kFilasEsperadas) {
        if (f.fila == fila) return f;
    }
    ADD_FAILURE() << "row " << fila << " is not in the selection";
    return kFilasEsperadas[0];
}

TEST(TablaMensajes, SelectedRowsHoldTheirExactTextsAndTranslateBothWays) {
    const auto tabla = tablaMensajes();
    const Traduccion es = enIdioma("ES");
    const Traduccion en = enIdioma("EN");
    for (const FilaEsperada& f : kFilasEsperadas) {
        SCOPED_TRACE("row " + std::to_string(f.fila));
        // Fatal, because the next line indexes the table with this number. Rows count from 1, so
        // row 66 is element 65 and needs at least 66 rows.
        ASSERT_LE(static_cast<std::size_t>(f.fila), tabla.size());
        const FilaMensaje& fila = tabla[f.fila - 1];
        EXPECT_EQ(visible(fila.es), visible(f.es));
        EXPECT_EQ(visible(fila.en), visible(f.en));
        EXPECT_EQ(visible(en.traducir(f.es)), visible(f.en));
        EXPECT_EQ(visible(es.traducir(f.es)), visible(f.es));
        // An English text is no key: translating it again leaves it as it is.
        EXPECT_EQ(visible(en.traducir(f.en)), visible(f.en));
        EXPECT_EQ(visible(es.traducir(f.en)), visible(f.en));
    }
}

TEST(TablaMensajes, NoSpanishKeyIsRepeatedAcrossCatalogueAndOwnRows) {
    // One set for both tables: a lookup that takes the first match would never reach a second row
    // with the same key, whichever table holds it. The insertion reports false for a key already
    // present.
    std::set<std::string_view> vistas;
    for (const auto filas : {tablaMensajes(), mensajesPropios()}) {
        for (const FilaMensaje& f : filas) {
            EXPECT_TRUE(vistas.insert(f.es).second) << "repeated key: " << visible(f.es);
        }
    }
}

TEST(TablaMensajes, EveryRowTranslatesToItsOwnEnglishText) {
    // With unique keys the first matching row is the row itself, so this is the in-order
    // lookup rule for every key of the catalogue and of our own rows.
    const Traduccion en = enIdioma("EN");
    const Traduccion es = enIdioma("ES");
    for (const auto filas : {tablaMensajes(), mensajesPropios()}) {
        for (const FilaMensaje& f : filas) {
            EXPECT_EQ(visible(en.traducir(f.es)), visible(f.en));
            EXPECT_EQ(visible(es.traducir(f.es)), visible(f.es));
            // If an English text were also a Spanish key with another translation, translating a
            // text twice would change it.
            EXPECT_EQ(visible(en.traducir(f.en)), visible(f.en)) << "English text is a key";
        }
    }
}

TEST(TablaMensajes, OwnRowsHoldTheNestingMessage) {
    const auto propios = mensajesPropios();
    // Other windows add their own rows after it.
    ASSERT_FALSE(propios.empty());
    EXPECT_EQ(propios[0].es,
              "La expresión es demasiado larga o tiene demasiados paréntesis anidados.");
    EXPECT_EQ(propios[0].en, "The expression is too long or too deeply nested.");
    // Looks the message up as well, so a row that stands in the table but is not found by traducir
    // would fail here.
    EXPECT_EQ(enIdioma("EN").traducir(
                  "La expresión es demasiado larga o tiene demasiados paréntesis anidados."),
              "The expression is too long or too deeply nested.");
}

// ---------------------------------------------------------------------------------------
// traducir: whole texts compared exactly, Spanish and unknown languages unchanged.

struct CasoTraducir {
    std::string_view idioma;
    // Owning strings, because some cases are built at run time by joining texts or by reemplazar.
    // A view of such a temporary would dangle once the expression ends.
    std::string texto;
    std::string esperado;
};

// GoogleTest finds this function through the namespace of its argument and uses it to show a case.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const CasoTraducir& c, std::ostream* os) {
    *os << c.idioma << " \"" << visible(c.texto) << "\" -> \"" << visible(c.esperado) << '"';
}

class Traducir : public ::testing::TestWithParam<CasoTraducir> {};

TEST_P(Traducir, GivesTheExpectedText) {
    const CasoTraducir& c = GetParam();
    EXPECT_EQ(visible(enIdioma(std::string(c.idioma)).traducir(c.texto)), visible(c.esperado))
        << "idioma " << c.idioma << ", text " << visible(c.texto);
}

// These strings are built before main runs. That works because filaEsperada reads a constexpr
// array, which is ready before any dynamic initialisation starts.
const std::string kFila58 = std::string(filaEsperada(58).es);
const std::string kFila62 = std::string(filaEsperada(62).es);
const std::string kFila63 = std::string(filaEsperada(63).es);
const std::string kFila66 = std::string(filaEsperada(66).es);

// Searches s and not the result, so inserted text is not replaced again. With "a\r\nb" and "\r\n"
// to "\n", the match at 1 adds "a" and a line feed, desde becomes 3, and "b" follows at the end.
// The text in de must not be empty: an empty match would be found at the same place for ever.
std::string reemplazar(std::string_view s, std::string_view de, std::string_view a) {
    std::string r;
    std::size_t desde = 0;
    for (std::size_t p = s.find(de); p != std::string_view::npos; p = s.find(de, desde)) {
        r.append(s.substr(desde, p - desde)).append(a);
        desde = p + de.size();
    }
    // Adds what follows the last match. Without a match desde is still 0 and the whole text is
    // copied; after a match at the very end it equals the size, for which substr gives an empty
    // view.
    return r.append(s.substr(desde));
}

// The texts expected back unchanged are near misses of keys: a blank missing, added or put in
// front, another case, a lost or added accent, or a further letter. "Causa: " becomes "Reason: ",
// while "Causa:" and "Causa:  " stay as they are. The lookup must not trim or normalise, because
// rows with trailing blanks are meant to have a value appended.
INSTANTIATE_TEST_SUITE_P(
    BlanksCaseAndAccents, Traducir,
    ::testing::Values(
        CasoTraducir{"EN", "Causa: ", "Reason: "}, CasoTraducir{"EN", "Causa:", "Causa:"},
        CasoTraducir{"EN", "Causa:  ", "Causa:  "}, CasoTraducir{"EN", " Causa: ", " Causa: "},
        CasoTraducir{"EN", "causa: ", "causa: "},
        CasoTraducir{"EN", "Causa: código ", "Reason: code "},
        CasoTraducir{"EN", "Causa: código", "Causa: código"},
        CasoTraducir{"EN", "Causa: codigo ", "Causa: codigo "},
        CasoTraducir{"EN", "Gráfico", "Graphic"}, CasoTraducir{"EN", "Grafico", "Grafico"},
        CasoTraducir{"EN", "GRÁFICO", "GRÁFICO"}, CasoTraducir{"EN", "Detalle", "Detail"},
        CasoTraducir{"EN", "Detalle: gráfico activo ", "Detail: active graphic "},
        CasoTraducir{"EN", "Detalle: gráfico activo b", "Detalle: gráfico activo b"},
        CasoTraducir{"EN", "ORV - Reporte de errores criticos", "ORV - Critical error report"},
        CasoTraducir{"EN", "ORV - Reporte de errores críticos",
                     "ORV - Reporte de errores críticos"},
        CasoTraducir{"EN", "Memoria inestable. Se recomienda reiniciar.",
                     "Memoria inestable. Se recomienda reiniciar."}),
    NombreCaso{});

// The language code is compared exactly too. "EN" translates, while "en", "EN " with a blank, "FR"
// and an empty code leave the Spanish text as it is.
INSTANTIATE_TEST_SUITE_P(
    UnknownTextsAndLanguages, Traducir,
    ::testing::Values(CasoTraducir{"EN", "Hola", "Hola"}, CasoTraducir{"EN", "", ""},
                      CasoTraducir{"EN", "x mínimo", "x mínimo"},
                      CasoTraducir{"EN", "Reason: ", "Reason: "},
                      CasoTraducir{"ES", "Causa: ", "Causa: "}, CasoTraducir{"ES", "Hola", "Hola"},
                      CasoTraducir{"ES", "Error de sintaxis.", "Error de sintaxis."},
                      CasoTraducir{"FR", "Causa: ", "Causa: "},
                      CasoTraducir{"FR", "Error de sintaxis.", "Error de sintaxis."},
                      CasoTraducir{"en", "Causa: ", "Causa: "},
                      CasoTraducir{"EN ", "Causa: ", "Causa: "},
                      CasoTraducir{"", "Causa: ", "Causa: "}),
    NombreCaso{});

// Multi-line rows are found only whole, with their CR LF line breaks.
INSTANTIATE_TEST_SUITE_P(
    MultiLineRowsOnlyWhole, Traducir,
    ::testing::Values(
        CasoTraducir{"EN", "Error: No se puede graficar.", "Error: No se puede graficar."},
        CasoTraducir{"EN", kFila58 + "\r\n", kFila58 + "\r\n"},
        CasoTraducir{"EN", reemplazar(kFila58, "\r\n", "\n"), reemplazar(kFila58, "\r\n", "\n")},
        CasoTraducir{"EN", reemplazar(kFila58, "\r\n", " "), reemplazar(kFila58, "\r\n", " ")},
        CasoTraducir{"EN", "No se pudieron cargar los datos en memoria correctamente.",
                     "No se pudieron cargar los datos en memoria correctamente."},
        CasoTraducir{"EN", reemplazar(kFila62, "  ", " "), reemplazar(kFila62, "  ", " ")},
        CasoTraducir{"EN", reemplazar(kFila63, "\r\n\r\n", "\r\n"),
                     reemplazar(kFila63, "\r\n\r\n", "\r\n")},
        CasoTraducir{"EN", "Detalles de la prueba:", "Detalles de la prueba:"},
        CasoTraducir{"EN", reemplazar(kFila66, "o bien  desinstalar", "o bien desinstalar"),
                     reemplazar(kFila66, "o bien  desinstalar", "o bien desinstalar")},
        CasoTraducir{"EN", kFila58, std::string(filaEsperada(58).en)},
        CasoTraducir{"EN", kFila62, std::string(filaEsperada(62).en)},
        CasoTraducir{"EN", kFila63, std::string(filaEsperada(63).en)},
        CasoTraducir{"EN", kFila66, std::string(filaEsperada(66).en)}),
    NombreCaso{});

TEST(TraducirFila63, EnglishTextHasNoEmptyLine) {
    const std::string ingles = enIdioma("EN").traducir(kFila63);
    EXPECT_EQ(visible(ingles),
              "Error detected while testing program functions.\\r\\nCannot start system.\\r\\n"
              "Test details:");
    EXPECT_EQ(ingles.find("\r\n\r\n"), std::string::npos);
    // Keeps the check above meaningful: the Spanish text does hold an empty line, so its absence
    // in the English one is a difference between the two columns of the row.
    EXPECT_NE(kFila63.find("\r\n\r\n"), std::string::npos);
}

// ---------------------------------------------------------------------------------------
// traducirConParametro: translate first, then replace every "%1".

struct CasoParametro {
    // Views are enough here, because these cases are built from literals, which live as long as
    // the program.
    std::string_view idioma;
    std::string_view texto;
    std::string_view valor;
    std::string_view esperado;
};

// The texts are printed as they are, since none of these cases holds a line break.
void PrintTo(const CasoParametro& c, std::ostream* os) {
    *os << c.idioma << " \"" << c.texto << "\" with \"" << c.valor << "\" -> \"" << c.esperado
        << '"';
}

class TraducirConParametro : public ::testing::TestWithParam<CasoParametro> {};

TEST_P(TraducirConParametro, GivesTheExpectedText) {
    const CasoParametro& c = GetParam();
    EXPECT_EQ(enIdioma(std::string(c.idioma)).traducirConParametro(c.texto, c.valor), c.esperado)
        << "idioma " << c.idioma << ", text " << c.texto << ", value " << c.valor;
}

// The markers are replaced in one pass. A value of "%1" must come out as it is and not be replaced
// again, and "%%1" with "a" gives "%a" because the first percent sign belongs to no marker. "%2"
// and a lone percent sign stay, and a text without a marker ignores the value. An empty value
// leaves the two blanks that surrounded the marker.
INSTANTIATE_TEST_SUITE_P(
    Rows50And53AndMarkers, TraducirConParametro,
    ::testing::Values(
        CasoParametro{"EN", "El campo %1 no puede estar vacío.", "Y",
                      "Text field Y can't be empty."},
        CasoParametro{"ES", "El campo %1 no puede estar vacío.", "Y",
                      "El campo Y no puede estar vacío."},
        CasoParametro{"FR", "El campo %1 no puede estar vacío.", "Y",
                      "El campo Y no puede estar vacío."},
        CasoParametro{"EN", "Error en paréntesis en el campo %1.", "x mínimo",
                      "Parenthesis error in field x mínimo."},
        CasoParametro{"ES", "Error en paréntesis en el campo %1.", "x mínimo",
                      "Error en paréntesis en el campo x mínimo."},
        // The lookup uses the text with its marker, never the text with the value in place.
        CasoParametro{"EN", "El campo Y no puede estar vacío.", "Z",
                      "El campo Y no puede estar vacío."},
        CasoParametro{"EN", "El campo %1 no puede estar vacío.", "", "Text field  can't be empty."},
        CasoParametro{"EN", "El campo %1 no puede estar vacío.", "%1",
                      "Text field %1 can't be empty."},
        CasoParametro{"EN", "%1 y %1", "ab", "ab y ab"}, CasoParametro{"EN", "%1%1", "q", "qq"},
        CasoParametro{"EN", "%%1", "a", "%a"}, CasoParametro{"EN", "100%", "a", "100%"},
        CasoParametro{"EN", "%2", "a", "%2"}, CasoParametro{"EN", "Causa: ", "a", "Reason: "},
        CasoParametro{"EN", "", "a", ""}),
    NombreCaso{});

// ---------------------------------------------------------------------------------------
// esErrorCritico: one of three translated texts anywhere in the text, exact case.

struct CasoCritico {
    std::string_view idioma;
    // Owns its text because some cases join a prefix to a whole row or change its line breaks at
    // run time.
    std::string texto;
    bool esperado;
};

void PrintTo(const CasoCritico& c, std::ostream* os) {
    *os << c.idioma << " \"" << visible(c.texto) << "\" -> " << (c.esperado ? "critical" : "not");
}

class EsErrorCritico : public ::testing::TestWithParam<CasoCritico> {};

TEST_P(EsErrorCritico, DetectsTheCriticalTexts) {
    const CasoCritico& c = GetParam();
    EXPECT_EQ(esErrorCritico(enIdioma(std::string(c.idioma)), c.texto), c.esperado)
        << "idioma " << c.idioma << ", text " << visible(c.texto);
}

// The blank at the end of row 59 is part of what is searched for: "elemento: sen(" is critical,
// "elemento:" without the blank is not. Text before or after the match does not matter, but the
// multi-line row 58 must be present whole, with its CR LF breaks. The English texts do not count
// in this language.
INSTANTIATE_TEST_SUITE_P(
    Spanish, EsErrorCritico,
    ::testing::Values(CasoCritico{"ES", "Error: No se entiende el elemento: ", true},
                      CasoCritico{"ES", "Error: No se entiende el elemento: sen(", true},
                      CasoCritico{"ES", "Causa: Error: No se entiende el elemento: qq", true},
                      CasoCritico{"ES", "Error: No se entiende el elemento:", false},
                      CasoCritico{"ES", "error: no se entiende el elemento: x", false},
                      CasoCritico{"ES", kFila58, true},
                      CasoCritico{"ES", "Gráfico b: " + kFila58 + "\r\nfin", true},
                      CasoCritico{"ES", "Error: No se puede graficar.", false},
                      CasoCritico{"ES", reemplazar(kFila58, "\r\n", "\n"), false},
                      CasoCritico{"ES", "Error de sintaxis.", true},
                      CasoCritico{"ES", "Error en Función\r\nError de sintaxis.", true},
                      CasoCritico{"ES", "Error de sintaxis", false},
                      CasoCritico{"ES", "ERROR DE SINTAXIS.", false},
                      CasoCritico{"ES", "Error en Función", false},
                      CasoCritico{"ES", "El resultado es demasiado grande.", false},
                      CasoCritico{"ES", "Syntax error.", false},
                      CasoCritico{"ES", "Cannot understand expression: x", false},
                      CasoCritico{"ES", "", false}),
    NombreCaso{});

// The same text gives opposite answers in the two languages: "Error de sintaxis." is critical
// under "ES" and not under "EN". A caller must therefore pass the translation that was used to
// make the text, as the unchanged Spanish row 58 shows here.
INSTANTIATE_TEST_SUITE_P(
    English, EsErrorCritico,
    ::testing::Values(
        CasoCritico{"EN", "Syntax error.", true}, CasoCritico{"EN", "Reason: Syntax error.", true},
        CasoCritico{"EN", "syntax error.", false}, CasoCritico{"EN", "Error de sintaxis.", false},
        CasoCritico{"EN", "Cannot understand expression: ", true},
        CasoCritico{"EN", "Cannot understand expression: sen(", true},
        CasoCritico{"EN", "Error: No se entiende el elemento: sen(", false},
        CasoCritico{"EN", "Cannot graph because interval range is too small.", true},
        CasoCritico{"EN", "x Cannot graph because interval range is too small. y", true},
        CasoCritico{"EN", kFila58, false}, CasoCritico{"EN", "Error en Función", false},
        CasoCritico{"EN", "Error in function", false}, CasoCritico{"EN", "", false}),
    NombreCaso{});

// Any language other than "EN" looks for the Spanish texts.
INSTANTIATE_TEST_SUITE_P(OtherLanguage, EsErrorCritico,
                         ::testing::Values(CasoCritico{"FR", "Error de sintaxis.", true},
                                           CasoCritico{"FR", "Syntax error.", false}),
                         NombreCaso{});

// Walks over the suites registered in the whole test program, not just those above, so a
// parameterised suite from another source file linked into it has to follow the same naming rule.
TEST(NombresDeCasos, EveryParameterisedCaseHasAReadableStableName) {
    const ::testing::UnitTest& unidad = *::testing::UnitTest::GetInstance();
    int parametrizados = 0;
    for (int i = 0; i < unidad.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *unidad.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const ::testing::TestInfo& prueba = *suite.GetTestInfo(j);
            // value_param() is null for a test that takes no parameter; such tests have no case
            // name to check.
            if (!prueba.value_param()) continue;
            ++parametrizados;
            const std::string nombre = prueba.name();
            // The case name follows the last slash, as in GivesTheExpectedText/5_EN_Causa_c_digo_.
            // NombreCaso itself puts no slash into a name.
            const std::string caso = nombre.substr(nombre.rfind('/') + 1);
            // A name made of digits alone is what GoogleTest uses when an instantiation is given
            // no name generator. It says nothing about the case, so forgetting NombreCaso{} fails
            // here.
            EXPECT_NE(caso.find_first_not_of("0123456789"), std::string::npos) << nombre;
            // Letters, digits and underscores need no quoting in a shell or escaping in the
            // regular expression of a test filter.
            EXPECT_EQ(caso.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                             "0123456789_"),
                      std::string::npos)
                << nombre;
        }
    }
    // Without this check the test would pass with nothing examined if no parameterised test were
    // registered.
    EXPECT_GT(parametrizados, 0);
}

TEST(EsErrorCriticoTraducido, TheTranslatedCriticalTextsAreCriticalInTheirLanguage) {
    for (const char* idioma : {"ES", "EN"}) {
        const Traduccion t = enIdioma(idioma);
        // Translating first gives the text in the form that a message has in this language: row 60
        // is "Error de sintaxis." under "ES" and "Syntax error." under "EN". Both must be
        // recognised, alone and inside a longer message.
        for (int fila : {58, 59, 60}) {
            const std::string texto = t.traducir(filaEsperada(fila).es);
            EXPECT_TRUE(esErrorCritico(t, texto)) << idioma << " row " << fila;
            EXPECT_TRUE(esErrorCritico(t, "Causa: " + texto + " (b)")) << idioma << " row " << fila;
        }
        // Every other row of the catalogue is a plain failure or notice.
        const auto tabla = tablaMensajes();
        for (std::size_t i = 0; i < tabla.size(); ++i) {
            // The index starts at 0 and the row numbers at 1, so row 58 is skipped when i is 57.
            if (i + 1 == 58 || i + 1 == 59 || i + 1 == 60) continue;
            // The search looks anywhere in a text, so a new row that merely contains a critical
            // text, such as "Syntax error." inside a longer sentence, would be taken for critical
            // and fail here.
            EXPECT_FALSE(esErrorCritico(t, t.traducir(tabla[i].es))) << idioma << " row " << i + 1;
        }
    }
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// The text is divided at CR LF, each piece is looked up as a whole, and the breaks are kept. In
// the second case "Cerrar" and "RECORRIDO" are keys, while "angulos=xyz" is none and comes back
// unchanged between them. A text ending in CR LF has an empty last piece, which keeps the final
// break.
TEST(TraducirLineas, EachLineOnItsOwnTheVariableOnesAsTheyAre) {
    struct Caso {
        const char* idioma;
        std::string_view texto;
        std::string_view esperado;
    };
    // clang-format off
    const Caso casos[] = {
        {"EN", "Cerrar", "Close"},
        {"EN", "Cerrar\r\nangulos=xyz\r\nRECORRIDO", "Close\r\nangulos=xyz\r\nPATH"},
        // An empty line and a last empty line stay; a lone LF is no line break.
        {"EN", "Cerrar\r\n\r\nCerrar\r\n", "Close\r\n\r\nClose\r\n"},
        {"EN", "Cerrar\nCerrar", "Cerrar\nCerrar"},
        {"ES", "Cerrar\r\nRECORRIDO", "Cerrar\r\nRECORRIDO"},
        {"EN", "", ""},
    };
    // clang-format on
    for (const Caso& c : casos)
        EXPECT_EQ(enIdioma(c.idioma).traducirLineas(c.texto), c.esperado) << c.texto;
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// The causes of failed file operations are ours in both languages: the C library names them
// in English only.
TEST(MotivosSistema, CommonErrorsHaveOurTextInEachLanguage) {
    const Traduccion en = enIdioma("EN");
    // clang-format off
    const std::tuple<int, std::string_view, std::string_view> casos[] = {
        {ENOENT, "No existe el archivo o la carpeta.", "No such file or folder."},
        {EACCES, "Permiso denegado.", "Permission denied."},
        {ENOSPC, "No queda espacio en el disco.", "No space left on the disk."},
        {EISDIR, "Es una carpeta.", "It is a folder."},
        {EROFS, "El sistema de archivos es de sólo lectura.", "The file system is read-only."},
    };
    // clang-format on
    for (const auto& [error, es, ingles] : casos) {
        // motivoSistema itself gives the Spanish text. English comes from a second step through
        // traducir, so a cause can be stored or joined to other text before a language is applied.
        EXPECT_EQ(motivoSistema(error), es) << error;
        EXPECT_EQ(en.traducir(motivoSistema(error)), ingles) << error;
    }
    // An error without a text of ours keeps the system's.
    EXPECT_EQ(motivoSistema(EXDEV), std::strerror(EXDEV));
    FalloEscritura f;
    // Set without an error number: the reason comes from the flag alone, as for a target that is
    // no regular file although no system call failed.
    f.noRegular = true;
    EXPECT_EQ(en.traducir(f.texto()), "Not a regular file.");
    // Assigning a fresh value clears noRegular, so the next check sees neither a flag nor an error
    // number.
    f = {};
    EXPECT_EQ(f.texto(), motivoSistema(EIO));  // no number: an I/O error
}

TEST(MotivosSistema, EveryRowTranslatesToItsOwnTextAndNoneRepeatsACatalogueKey) {
    const Traduccion en = enIdioma("EN");
    // Filled with the keys of both message tables before the causes are added. An insertion below
    // then fails if a cause repeats a key from either table or the text of an earlier cause.
    std::set<std::string_view> claves;
    for (const FilaMensaje& f : tablaMensajes()) claves.insert(f.es);
    for (const FilaMensaje& f : mensajesPropios()) claves.insert(f.es);
    for (const MotivoSistema& m : motivosSistema()) {
        EXPECT_TRUE(claves.insert(m.es).second) << m.es;
        // The causes stand in a list of their own, yet traducir must find them. A text shared with
        // another table could get that table's English wording instead, which is why uniqueness is
        // checked as well.
        EXPECT_EQ(en.traducir(m.es), m.en) << m.es;
        EXPECT_EQ(enIdioma("ES").traducir(m.es), m.es);
    }
}

}  // namespace
}  // namespace orv
