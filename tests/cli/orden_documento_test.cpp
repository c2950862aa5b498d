// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <sstream>

#include "apoyo/carpeta_temporal.h"
#include "cli/correr.h"
#include "cli/orden.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Ends in a slash, so a fixture's file name can be added to it directly.
const std::string datos = std::string(ORV_TEST_DATA) + "/documentos/";

using prueba::correr;
using prueba::Salida;

// The exact output of check for the full document: the view fields with their text as stored (a
// comma in -3,5, a point in 7.25), then a line per graph with letter, type, description and code
// parted by tabs. The parametric curve has no code, so its line ends in a tab. The last word is
// split in two literals because the 'b' that follows would be read as another hexadecimal digit of
// \xa1.
const char* const salidaCompleto =
    "xi=-3,5\nxf=7.25\nyi=-2\nyf=2\ndefinicion=60\nproporcional=1\nescala_x=0,5\nescala_y=2\n"
    "a\tT\tX(t)=cos(t)  Y(t)=sen(t)  [0<=t<=360]\t\n"
    "c\tC\tCircunferencia: centro (0; 0), radio 2\t7@((2)^2-((0)-x)^2)+(0)\n"
    "e\tE\tElipse: centro (1; 0), semiejes 3 y 2\t7@((1-(x-(1))^2/(3)^2)*(2)^2)+(0)\n"
    "f\tF\tf(x)=x^2\tx^2\n"
    "g\tZ\tg(x,P)=P*x [1<=P<=5]\tp*x\n"
    "h\tH\tHip\xc3\xa9rbola: centro (0; 0)\t7@(((x-(0))^2/(1)^2-1)*((2)^2-(1)^2))+(0)\n"
    "q\tP\tPar\xc3\xa1"
    "bola: foco (0; 2), p = 2\t(0,25)*x^2-2*(0)*(0,25)*x+(0,25)*(0)^2+(1)\n";

// Covers a document with graphs and one without. For the latter the output ends after the view,
// with no line to say that the table is empty.
TEST(OrdenCheck, PrintsTheViewAndTheGraphsInLetterOrder) {
    const Salida s = correr({"check", datos + "completo.orv"});
    EXPECT_EQ(s.estado, 0);
    EXPECT_EQ(s.out, salidaCompleto);
    EXPECT_EQ(s.err, "");
    // Here the option stands before the document, so this run also shows that the order of the two
    // does not matter.
    const Salida vacio = correr({"check", "--lang", "EN", datos + "sin_graficos.orv"});
    EXPECT_EQ(vacio.estado, 0);
    EXPECT_EQ(vacio.out,
              "xi=-3,5\nxf=7.25\nyi=-2\nyf=2\ndefinicion=60\nproporcional=1\nescala_x=0,5\n"
              "escala_y=2\n");
}

TEST(OrdenCheck, ADocumentsTextsReachTheTerminalAsTextInUtf8) {
    CarpetaTemporal c;
    const std::string d = (c / "d.orv").string();
    // save would test and could refuse the strange texts, so plain equations are saved first. Each
    // has its own constant, from 1 to 5, so that an edit touches one graph only.
    ASSERT_EQ(correr({"save", d, "--graph", "f=x+1", "--graph", "g=x+2", "--graph", "h=x+3",
                      "--graph", "k=x+4", "--graph", "m=x+5"})
                  .estado,
              0);
    // A document from elsewhere: a title for the terminal (ESC ] 0 ; ... BEL), a tab, a
    // Latin-1 and a UTF-8 letter, and U+009B, a terminal's control sequence introducer.
    std::string texto = leerBytes(d);
    // Replaces `viejo` wherever the document holds it. The new text must not contain `viejo`, or
    // the loop would never end; none of the five calls below does.
    auto poner = [&](const std::string& viejo, const std::string& nuevo) {
        for (std::size_t i; (i = texto.find(viejo)) != std::string::npos;)
            texto.replace(i, viejo.size(), nuevo);
    };
    poner("x+1", "x\x1b]0;hola\x07+1");
    poner("x+2", "x\t+2");
    // A tab is harmless to the terminal but parts the columns of check, so it has to be replaced
    // as well.
    poner("x+3", "\xe1+x");
    // The same letter twice, here as the single Latin-1 byte and for `k` as its two UTF-8 bytes.
    // Both graphs must come out alike: the first is converted, the second is left as it is and not
    // converted twice.
    poner("x+4", "\xc3\xa1+x");
    poner("x+5", "x\xc2\x9b+5");
    escribirBytes(d, texto);
    const Salida s = correr({"check", d});
    ASSERT_EQ(s.estado, 0) << s.out;
    // Looks over the whole output, so a control character in the code column would be caught as
    // well as one in the equation.
    for (const char* control : {"\x1b", "\x07", "\xc2\x9b"})
        EXPECT_EQ(s.out.find(control), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("f\tF\tf(x)=x?]0;hola?+1\t"), std::string::npos) << s.out;
    // The '?' in place of the tab keeps the description in one column.
    EXPECT_NE(s.out.find("g\tF\tg(x)=x?+2\t"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("h\tF\th(x)=\xc3\xa1+x\t"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("k\tF\tk(x)=\xc3\xa1+x\t"), std::string::npos) << s.out;
    // One '?' for U+009B although it takes two bytes, so the replacement works on characters and
    // not on bytes.
    EXPECT_NE(s.out.find("m\tF\tm(x)=x?+5\t"), std::string::npos) << s.out;
    // Each graph's line keeps its four columns.
    std::istringstream lineas(s.out);
    // A graph's line is known by the tab right after its letter; the view lines start with a
    // longer key. The size is tested first so that l[1] exists.
    for (std::string l; std::getline(lineas, l);)
        if (l.size() > 1 && l[1] == '\t') {
            // Three tabs part four columns. A tab let through from an equation would make it four.
            EXPECT_EQ(std::count(l.begin(), l.end(), '\t'), 3) << l;
        }
}

// Each unreadable document must give one of three messages: a wrong format, an unknown version, or
// a file that cannot be opened. Each is checked in Spanish without --lang and in English with it.
TEST(OrdenCheck, FailureTextsInBothLanguages) {
    CarpetaTemporal c;
    // A directory with a document's name exists but cannot be read as a file, which gives the
    // third message.
    fs::create_directory(c / "carpeta.orv");
    const std::string formatoEs =
        "No es posible cargar las funciones en memoria porque el formato del archivo no es el "
        "esperado.\n";
    const std::string formatoEn =
        "Cannot load file in memory because file format is incompatible.\n";
    const std::string versionEs = "El archivo no es compatible con esta versión del programa.\n";
    const std::string versionEn =
        "File you try to open is uncompatible with that program version.\n";
    // The path and the start of the expected message in Spanish and English.
    struct Caso {
        std::string ruta;
        std::string es, en;
    };
    // clang-format off
    const Caso casos[] = {
        {datos + "roto_solo_lf.orv", formatoEs, formatoEn},
        {datos + "roto_color_abc.orv", formatoEs, formatoEn},
        {datos + "roto_color_enorme.orv", formatoEs, formatoEn},
        {datos + "roto_nombre_acentuado.orv", formatoEs, formatoEn},
        {datos + "roto_clave_repetida.orv", formatoEs, formatoEn},
        {datos + "roto_seccion_sin_fin.orv", formatoEs, formatoEn},
        {datos + "roto_principal_con_blanco.orv", formatoEs, formatoEn},
        {datos + "roto_sin_version.orv", versionEs, versionEn},
        {datos + "roto_nulos.orv", versionEs, versionEn},
        {(c / "carpeta.orv").string(), "Error: No se pudo abrir el archivo.\n", "Error: Cannot open file.\n"},
    };
    // clang-format on
    for (const Caso& k : casos) {
        const Salida es = correr({"check", k.ruta});
        EXPECT_EQ(es.estado, 1) << k.ruta;
        EXPECT_EQ(es.out, "") << k.ruta;
        // Only the start is compared, because a line that names the document may follow the
        // message.
        EXPECT_EQ(es.err.substr(0, k.es.size()), k.es) << k.ruta;
        // The language is also accepted in lower case and after the document.
        const Salida en = correr({"check", k.ruta, "--lang", "en"});
        EXPECT_EQ(en.estado, 1) << k.ruta;
        EXPECT_EQ(en.err.substr(0, k.en.size()), k.en) << k.ruta;
    }
}

// Unlike the test above, this one compares all of standard error, including the line that names
// the document and the reason.
TEST(OrdenCheck, ADocumentThatCannotBeLoadedIsNamedOnTheErrorStream) {
    CarpetaTemporal c;
    fs::create_directory(c / "carpeta.orv");
    escribirBytes(c / "vacio.orv", "");
    // A named pipe: an ordinary open for reading would wait until someone writes to it. The
    // command has to notice what it is and refuse, or this test would hang.
    ASSERT_EQ(::mkfifo((c / "tubo.orv").c_str(), 0600), 0);
    const std::string abrir = "Error: No se pudo abrir el archivo.\n";
    // `out` is the general message and `err` the end of the line that names the document. Despite
    // the field names, both are expected on standard error. `err` is empty where no further reason
    // is given.
    struct Caso {
        std::string ruta;
        std::string out, err;
    };
    // clang-format off
    const Caso casos[] = {
        {(c / "no.orv").string(), abrir, ": No existe el archivo o la carpeta."},
        {(c / "carpeta.orv").string(), abrir, ": Es una carpeta."},
        {(c / "vacio.orv").string(), abrir, ": El archivo está vacío."},
        {(c / "tubo.orv").string(), abrir, ": No es un archivo común."},
        {datos + "roto_sin_version.orv", "El archivo no es compatible con esta versión del programa.\n", ""},
    };
    // clang-format on
    for (const Caso& k : casos) {
        const Salida s = correr({"check", k.ruta});
        EXPECT_EQ(s.estado, 1) << k.ruta;
        EXPECT_EQ(s.out, "") << k.ruta;
        // For a missing document this makes two lines: the general message, then "orv-cli: ", the
        // path and ": No existe el archivo o la carpeta."
        EXPECT_EQ(s.err, k.out + "orv-cli: " + k.ruta + k.err + "\n");
        // The same document read through save --from must fail with the same text, so both
        // commands report a loading failure alike.
        const Salida desde = correr({"save", (c / "d.orv").string(), "--from", k.ruta});
        EXPECT_EQ(desde.estado, 1) << k.ruta;
        EXPECT_EQ(desde.out, "") << k.ruta;
        EXPECT_EQ(desde.err, k.out + "orv-cli: " + k.ruta + k.err + "\n");
    }
    // A failed save leaves no destination behind, and looking for a missing document does not
    // create it.
    EXPECT_FALSE(fs::exists(c / "d.orv"));
    EXPECT_FALSE(fs::exists(c / "no.orv"));
}

// Saves a document and then saves the result again. check must see the same content after the
// first save, and the second must not change a byte, so the program's format is stable once
// written.
TEST(OrdenSave, RoundTripThroughCheckKeepsEverythingAndTheBytes) {
    CarpetaTemporal c;
    for (const char* doc : {"completo.orv", "sin_graficos.orv", "vista_desconocida.orv"}) {
        const std::string uno = (c / "uno.orv").string(), dos = (c / "dos.orv").string();
        ASSERT_EQ(correr({"save", uno, "--from", datos + doc}).estado, 0) << doc;
        // What check prints is compared, not the bytes, because the original may hold things that
        // saving drops or renews.
        EXPECT_EQ(correr({"check", uno}).out, correr({"check", datos + doc}).out) << doc;
        ASSERT_EQ(correr({"save", dos, "--from", uno}).estado, 0) << doc;
        EXPECT_EQ(leerBytes(dos), leerBytes(uno)) << doc;
    }
    // The fixture itself is in the program's own format, but for the key that the program does
    // not know and the outdated code that it compiles again.
    std::string fixture = leerBytes(datos + "vista_desconocida.orv");
    // Makes by hand the two changes that saving is expected to make. The 8 bytes are the line
    // break and "zoom=2"; the 12 of the next line are "codigo=viejo".
    fixture.erase(fixture.find("\r\nzoom=2"), 8);
    fixture.replace(fixture.find("codigo=viejo"), 12, "codigo=x^2");
    // uno.orv is written anew on each turn of the loop, so it now holds the last document of the
    // list. Moving vista_desconocida.orv from the end would break this comparison.
    EXPECT_EQ(leerBytes(c / "uno.orv"), fixture);
}

TEST(OrdenSave, GraphsAndViewFieldsOnTopOfADocument) {
    CarpetaTemporal c;
    const std::string destino = (c / "nuevo.orv").string();
    // The document gives the view and each option changes one field of it. A definicion of 0 is
    // stored as 1, and an empty escala_y stays empty.
    const Salida s = correr({"save", destino, "--from", datos + "sin_graficos.orv", "--graph",
                             "k=SEN(x)+1", "--graph", "b=2*k(x)", "--view", "xi=-1,5", "--view",
                             "definicion=0", "--view", "proporcional=0", "--view", "escala_y="});
    EXPECT_EQ(s.estado, 0);
    EXPECT_EQ(s.out, "");
    // xf, yi, yf and escala_x come through from the document. The graphs are listed by letter, b
    // before k, though given the other way round; SEN keeps its capitals in the equation and
    // becomes 10@ in the code.
    EXPECT_EQ(correr({"check", destino}).out,
              "xi=-1,5\nxf=7.25\nyi=-2\nyf=2\ndefinicion=1\nproporcional=0\nescala_x=0,5\n"
              "escala_y=\nb\tF\tb(x)=2*k(x)\t2*k(x)\nk\tF\tk(x)=SEN(x)+1\t10@(x)+1\n");
    // Without a document: the main window's view at start and an empty table.
    ASSERT_EQ(correr({"save", destino}).estado, 0);
    // The file saved before is replaced as a whole: neither its graphs nor its view show through.
    EXPECT_EQ(correr({"check", destino}).out,
              "xi=-10\nxf=10\nyi=-10\nyf=10\ndefinicion=25\nproporcional=0\nescala_x=1\n"
              "escala_y=1\n");
}

// The unit decides the version written. Both ways of asking for radians, and the way back to
// degrees, are compared by the bytes of the document.
TEST(OrdenSave, ADocumentInRadiansIsOfVersion3) {
    CarpetaTemporal c;
    const std::string rad = (c / "rad.orv").string(), vista = (c / "vista.orv").string(),
                      grados = (c / "grados.orv").string(), otra = (c / "otra.orv").string();
    ASSERT_EQ(correr({"save", rad, "--rad", "--graph", "f=atn(x)"}).estado, 0);
    ASSERT_EQ(correr({"save", vista, "--view", "angulos=rad", "--graph", "f=atn(x)"}).estado, 0);
    // --rad is a short form of --view angulos=rad, so nothing in the document may tell which was
    // used.
    EXPECT_EQ(leerBytes(vista), leerBytes(rad));
    const std::string texto = leerBytes(rad);
    // The document names 3.0 as its version and as the first compatible one, with the next key
    // right after it, so no further version is listed there.
    EXPECT_NE(texto.find("\r\nversion=3.0\r\n01.versiones_compatibles=3.0\r\nsistema="),
              std::string::npos);
    EXPECT_EQ(texto.find("2.0"), std::string::npos);
    // The unit is the last line of the view, just before the line with a single space that closes
    // the section.
    EXPECT_NE(texto.find("\r\nescala_y=1\r\nangulos=rad\r\n \r\n"), std::string::npos);
    // check adds the line for the unit after the scales. For documents in degrees, as in the tests
    // above, it prints none.
    EXPECT_EQ(correr({"check", rad}).out,
              "xi=-10\nxf=10\nyi=-10\nyf=10\ndefinicion=25\nproporcional=0\nescala_x=1\n"
              "escala_y=1\nangulos=rad\nf\tF\tf(x)=atn(x)\t13@(x)\n");
    // Saved again from it, in radians; with --deg, the document of degrees, 2.8 as ever.
    ASSERT_EQ(correr({"save", otra, "--from", rad}).estado, 0);
    // The unit is taken over from --from without being asked for again.
    EXPECT_EQ(leerBytes(otra), texto);
    ASSERT_EQ(correr({"save", otra, "--from", rad, "--deg"}).estado, 0);
    ASSERT_EQ(correr({"save", grados, "--graph", "f=atn(x)"}).estado, 0);
    // Going back to degrees leaves no trace: the result equals a document that was never in
    // radians.
    EXPECT_EQ(leerBytes(otra), leerBytes(grados));
    EXPECT_NE(leerBytes(grados).find("09.versiones_compatibles=2.8"), std::string::npos);
    // Bad unit arguments.
    EXPECT_EQ(correr({"save", otra, "--view", "angulos=radianes"}).estado, 2);
    // The two options contradict each other, and the command refuses them together instead of
    // letting the last one win.
    EXPECT_EQ(correr({"save", otra, "--rad", "--deg"}).estado, 2);
}

// The axis numbers, the grid and the legend are written only when they are on, so documents
// without them keep the same bytes as before the options are used.
TEST(OrdenSave, ViewOptionsOnlyWhenGivenAndKeptFromADocument) {
    CarpetaTemporal c;
    const std::string con = (c / "con.orv").string();
    const std::string copia = (c / "copia.orv").string();
    const std::string sin = (c / "sin.orv").string();
    ASSERT_EQ(correr({"save", con, "--from", datos + "sin_graficos.orv", "--view", "numeros_ejes=1",
                      "--view", "cuadricula=puntos", "--view", "leyenda=1"})
                  .estado,
              0);
    // The eight fields that check prints in any case. The options, when present, follow them.
    const std::string vista =
        "xi=-3,5\nxf=7.25\nyi=-2\nyf=2\ndefinicion=60\nproporcional=1\nescala_x=0,5\nescala_y=2\n";
    EXPECT_EQ(correr({"check", con}).out, vista + "numeros_ejes=1\ncuadricula=puntos\nleyenda=1\n");
    // Pins the place in the document as well: after the scales, in this order, and before the end
    // of the section.
    EXPECT_NE(leerBytes(con).find(
                  "\r\nescala_y=2\r\nnumeros_ejes=1\r\ncuadricula=puntos\r\nleyenda=1\r\n \r\n"),
              std::string::npos);
    // A document from --from keeps its own; --view turns one off again.
    ASSERT_EQ(correr({"save", copia, "--from", con}).estado, 0);
    EXPECT_EQ(leerBytes(copia), leerBytes(con));
    // The value 0 must remove the line, not store "=0".
    ASSERT_EQ(correr({"save", sin, "--from", con, "--view", "numeros_ejes=0", "--view",
                      "cuadricula=0", "--view", "leyenda=0"})
                  .estado,
              0);
    // `copia` is used again, now saved from the document that never had the options, as the
    // reference for the comparison below.
    ASSERT_EQ(correr({"save", copia, "--from", datos + "sin_graficos.orv"}).estado, 0);
    EXPECT_EQ(leerBytes(sin), leerBytes(copia));
    EXPECT_EQ(correr({"check", sin}).out, vista);
}

// A polar curve has no type of its own in the document: it is stored as a parametric curve with X
// = r*cos(t) and Y = r*sin(t), and its radius is kept beside them so that it can be shown as
// typed.
TEST(OrdenSave, APolarCurveIsWrittenAsItsParametricCurveWithItsRadius) {
    CarpetaTemporal c;
    const std::string destino = (c / "rosa.orv").string();
    const Salida s = correr({"save", destino, "--polar", "r=4*cos(3*t)", "--t-from", "0", "--t-to",
                             "180", "--t-step", "1,5"});
    ASSERT_EQ(s.estado, 0) << s.out << s.err;
    const std::string texto = leerBytes(destino);
    // The radius is put in parentheses before it is multiplied, so a sum such as 1+t would not be
    // split by the product. The text of the step, 1,5, is kept with its comma. In the codes cos
    // becomes 11@ and sen 10@.
    EXPECT_NE(texto.find("[PROPIEDADES]\r\nnombre=r\r\ncarpeta=\r\ncodigo=\r\ncolor=-2147483640\r\n"
                         "ecuacion=r[X(t)=(4*cos(3*t))*cos(t);Y(t)=(4*cos(3*t))*sen(t)]\r\n"
                         "tipo=T\r\n \r\n[PARAMETROS]\r\n"
                         "ecuacion_xt=(4*cos(3*t))*cos(t)\r\necuacion_yt=(4*cos(3*t))*sen(t)\r\n"
                         "inicio=0\r\nfin=180\r\nvariacion=1,5\r\npolar_r=4*cos(3*t)\r\n"
                         "codigo_xt=(4*11@(3*t))*11@(t)\r\ncodigo_yt=(4*11@(3*t))*10@(t)\r\n \r\n"),
              std::string::npos)
        << texto;
    EXPECT_NE(texto.find("09.versiones_compatibles=2.8"), std::string::npos);  // degrees: 2.8
    // Cuts the output down to the line of `r`: it looks for the line break before it and skips
    // that one character. The line shows the polar equation from the stored radius, not X and Y,
    // and its code column is empty.
    EXPECT_EQ(
        correr({"check", destino}).out.substr(correr({"check", destino}).out.find("\nr\t") + 1),
        "r\tT\tr(t)=4*cos(3*t)  [0<=t<=180]\t\n");
    // Its radius is tested like an equation; the range must be there and increasing.
    EXPECT_EQ(correr({"save", destino, "--polar", "r=2t", "--t-from", "0", "--t-to", "1",
                      "--t-step", "1"})
                  .estado,
              1);
    // Usage errors, status 2, apart from the 1 given above for a radius that cannot be read: no
    // range, an end before the start, a step of 0, and a name of two letters.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"save", destino, "--polar", "r=t"},
          {"save", destino, "--polar", "r=t", "--t-from", "1", "--t-to", "0", "--t-step", "1"},
          {"save", destino, "--polar", "r=t", "--t-from", "0", "--t-to", "1", "--t-step", "0"},
          {"save", destino, "--polar", "rr=t", "--t-from", "0", "--t-to", "1", "--t-step", "1"}})
        EXPECT_EQ(correr(args).estado, 2) << args[3];
}

// A graph is tested as the editor tests it, after every --graph is defined, so that graphs may
// refer to one another in any order; one that cannot be computed leaves no document behind.
TEST(OrdenSave, AGraphTheEditorWouldRefuseIsNotWritten) {
    CarpetaTemporal c;
    const std::string destino = (c / "nuevo.orv").string();
    // `out` is the evaluator's message and `err` the line that names the option at fault. Both are
    // expected on standard error, one after the other.
    struct Caso {
        std::vector<std::string> graficos;
        std::string out, err;
    };
    // clang-format off
    const Caso casos[] = {
        {{"f=)))("},                  "Error: No se entiende el elemento: ')))('\n", "orv-cli: --graph f\n"},
        {{"k=x", "f=2x"},             "Error: No se entiende el elemento: '2x'\n",   "orv-cli: --graph f\n"},
        {{"b=2*k(x)"},                "Error: No se entiende el elemento: \nFunci\xc3\xb3n ingresada por usuario\n", "orv-cli: --graph b\n"},
        {{"b=b(x)+1"},                "Error: No se entiende el elemento: 'b((x))'\n", "orv-cli: --graph b\n"},
    };
    // clang-format on
    for (const Caso& k : casos) {
        // Each graph is passed with its own --graph, in the order of the case.
        std::vector<std::string> args{"save", destino};
        for (const std::string& g : k.graficos) {
            args.push_back("--graph");
            args.push_back(g);
        }
        const Salida s = correr(args);
        EXPECT_EQ(s.estado, 1) << k.graficos.back();
        EXPECT_EQ(s.out, "") << k.graficos.back();
        // The exact text shows which graph is blamed: with k=x and f=2x it is f, the second one.
        // b=2*k(x) fails because no k is defined, and b=b(x)+1 because b refers to itself.
        EXPECT_EQ(s.err, k.out + k.err) << k.graficos.back();
        // The graphs are tested before the destination is touched, so a refused one leaves no
        // file, not even an empty one.
        EXPECT_FALSE(fs::exists(destino)) << k.graficos.back();
    }
    // Order does not matter: b refers to k, given after it.
    EXPECT_EQ(correr({"save", destino, "--graph", "b=2*k(x)", "--graph", "k=x"}).estado, 0);
    // b still holds the call k(x) in its code, so the reference is kept and not replaced by k's
    // equation.
    EXPECT_EQ(correr({"check", destino}).out,
              "xi=-10\nxf=10\nyi=-10\nyf=10\ndefinicion=25\nproporcional=0\nescala_x=1\n"
              "escala_y=1\nb\tF\tb(x)=2*k(x)\t2*k(x)\nk\tF\tk(x)=x\tx\n");
}

// A new graph holds the window-text colour, as one made in the editor does, so that it is drawn
// in its letter's colour instead of black.
TEST(OrdenSave, ANewGraphHoldsTheWindowTextColour) {
    CarpetaTemporal c;
    const std::string destino = (c / "nuevo.orv").string();
    ASSERT_EQ(correr({"save", destino, "--graph", "a=x", "--graph", "b=x^2"}).estado, 0);
    const std::string doc = leerBytes(destino);
    // Counts the colour lines. Each search starts one character past the last find, or it would
    // find the same place for ever.
    std::size_t veces = 0;
    for (std::size_t i = doc.find("color=-2147483640\r\n"); i != std::string::npos;
         i = doc.find("color=-2147483640\r\n", i + 1))
        ++veces;
    // One for each of the two graphs. The next check sees to it that neither was given black,
    // colour 0.
    EXPECT_EQ(veces, 2u);
    EXPECT_EQ(doc.find("color=0\r\n"), std::string::npos);
}

TEST(OrdenSave, FailuresOfTheDocumentOrTheWrite) {
    CarpetaTemporal c;
    const std::string destino = (c / "nuevo.orv").string();
    const Salida roto = correr({"save", destino, "--from", datos + "roto_color_abc.orv"});
    EXPECT_EQ(roto.estado, 1);
    EXPECT_EQ(roto.out, "");
    // Keeps the first message with its line break and drops the line that names the document. If
    // that line were missing, npos + 1 would wrap to 0, the cut would be empty and the comparison
    // would fail.
    EXPECT_EQ(
        roto.err.substr(0, roto.err.find("\norv-cli: ") + 1),
        "No es posible cargar las funciones en memoria porque el formato del archivo no es el "
        "esperado.\n");
    EXPECT_FALSE(fs::exists(destino));

    // An existing file is made read-only, so the write must fail while there is old content to
    // lose.
    escribirBytes(destino, "viejo");
    ::chmod(destino.c_str(), 0444);
    const Salida soloLectura = correr({"save", destino, "--graph", "f=x"});
    EXPECT_EQ(soloLectura.estado, 1);
    EXPECT_EQ(soloLectura.out, "");
    // Three lines: the message, the path as it was given, and the system's reason in the program's
    // language.
    EXPECT_EQ(soloLectura.err,
              "No se pudo salvar el archivo.\n" + destino + "\nCausa: Permiso denegado.\n");
    const Salida ingles = correr({"save", destino, "--lang", "EN"});
    EXPECT_EQ(ingles.err, "Could not save file.\n" + destino + "\nReason: Permission denied.\n");
    // The old content must survive both attempts. A destination emptied before the failure was
    // noticed would show here.
    EXPECT_EQ(leerBytes(destino), "viejo");
}

// The cases cover the destination (missing, given twice, a directory), the names of graphs, the
// view's keys and values, and options that the command does not take. A line break inside an
// equation or a value is refused too, since it would start a new line, or even a new section, in
// the document.
TEST(OrdenSave, BadArgumentsGiveUsageAndStatus2) {
    CarpetaTemporal c;
    const std::string d = (c / "d.orv").string();
    // clang-format off
    const std::vector<std::string> casos[] = {
        {"save"},
        {"save", d, d},
        {"save", (c.ruta() / "").string()},
        {"save", d, "--graph", "F=x"},
        {"save", d, "--graph", "fg=x"},
        {"save", d, "--graph", "f=x\r\n[PRINCIPAL]"},
        {"save", d, "--view", "zoom=2"},
        {"save", d, "--view", "xi"},
        {"save", d, "--view", "xi=1\n2"},
        {"save", d, "--view", "definicion=mucha"},
        {"save", d, "--view", "proporcional=si"},
        {"save", d, "--view", "cuadricula=rayas"},
        {"save", d, "--view", "leyenda=si"},
        {"save", d, "--from"},
        {"save", d, "--lang", "FR"},
        {"save", d, "--size", "2x2"},
        {"check"},
        {"check", d, d},
        {"check", d, "--from", d},
    };
    // clang-format on
    for (const auto& args : casos) {
        const Salida s = correr(args);
        EXPECT_EQ(s.estado, 2) << args.back();
        EXPECT_EQ(s.out, "") << args.back();
        EXPECT_NE(s.err.find("Usage:"), std::string::npos) << args.back();
    }
    // Nearly all the cases name this destination. None of them may have written it, even where the
    // mistake comes after it on the command line.
    EXPECT_FALSE(fs::exists(d));
}

}  // namespace
}  // namespace orv
