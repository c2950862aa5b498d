// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/documento.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo/carpeta_temporal.h"
#include "engine/compilador.h"
#include "files/texto.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// The count is in copies, not bytes: "é" takes two bytes in UTF-8, so 20 copies make 40 bytes,
// which the angle unit cases rely on. A count of zero or less gives an empty string.
std::string repetir(std::string_view texto, int veces) {
    std::string r;
    for (int i = 0; i < veces; ++i) r += texto;
    return r;
}

// Ends in a slash so that a fixture's file name can be appended directly.
const std::string datos = std::string(ORV_TEST_DATA) + "/documentos/";

// The lines of a document joined with CRLF, as the format defines it.
std::string unir(const std::vector<std::string>& lineas) {
    // The break goes between lines and not after the last one: {"a", "b"} gives "a\r\nb". Callers
    // that append to a joined document must therefore start with their own "\r\n".
    std::string t;
    for (std::size_t i = 0; i < lineas.size(); ++i) t += (i ? "\r\n" : "") + lineas[i];
    return t;
}

// Lines that the writer puts at the top of a document in degrees, from the title to the blank that
// closes the main section. The byte comparisons use them as expected output and the loading tests
// as input, so a change here affects both directions.
std::vector<std::string> cabecera() {
    std::vector<std::string> l = {"Archivo creado con ORV - https://orv.example.org/",
                                  "Advertencia: Se recomienda no modificar estos valores.", "",
                                  "[PRINCIPAL]", "version=2.8"};
    // Gives 01 with 2.0 up to 09 with 2.8. The literal "0" in front suits one-digit numbers only;
    // a tenth line would come out as "010".
    for (int n = 1; n <= 9; ++n)
        l.push_back("0" + std::to_string(n) + ".versiones_compatibles=2." + std::to_string(n - 1));
    // A line holding exactly one blank ends a section. Without it the reader refuses the document,
    // as the case "main section without end" checks.
    l.insert(l.end(), {"sistema=Windows", "usuario=desconocido", " "});
    return l;
}

// A document with the given view lines and graph blocks (each block its own lines).
std::string documento(const std::vector<std::string>& vista,
                      const std::vector<std::vector<std::string>>& bloques) {
    // Puts together header, view, graphs and section ends without checking anything, so callers
    // can pass unknown keys, repeated keys or incomplete blocks. With no blocks, the graphs header
    // is followed directly by the blank that ends its section.
    std::vector<std::string> l = cabecera();
    l.push_back("[VISTA PRINCIPAL]");
    l.insert(l.end(), vista.begin(), vista.end());
    // The blank closes the view section and has to come before the next header.
    l.insert(l.end(), {" ", "[GRAFICOS PRINCIPAL]"});
    for (const auto& b : bloques) l.insert(l.end(), b.begin(), b.end());
    // Ends the graphs section. As the last line it gets no break after it, just as the writer
    // leaves it.
    l.push_back(" ");
    return unir(l);
}

// These are the lines of a default VistaPrincipal, in the order of the writer. The radians test
// compares written text with them, so a changed default or a reordered line must be changed here
// too.
const std::vector<std::string> vistaTipica = {"xi=-10",     "xf=10",         "yi=-10",
                                              "yf=10",      "definicion=25", "proporcional=0",
                                              "escala_x=1", "escala_y=1"};

// Builds one graph: properties, a blank, parameters and two more blanks. The first of those two
// ends the parameters and the second ends the block. With no parameters, the blank follows
// [PARAMETROS] at once.
std::vector<std::string> bloque(const std::vector<std::string>& props,
                                const std::vector<std::string>& params) {
    std::vector<std::string> b = {"[GRAFICO]", "[PROPIEDADES]"};
    b.insert(b.end(), props.begin(), props.end());
    b.insert(b.end(), {" ", "[PARAMETROS]"});
    b.insert(b.end(), params.begin(), params.end());
    b.insert(b.end(), {" ", " "});
    return b;
}

// Writes the equation as the code too, without compiling it. That is enough for type F, since the
// loader compiles such graphs again from "ecuacion" and does not use the stored code.
std::vector<std::string> funcion(const std::string& nombre, const std::string& ecuacion,
                                 const std::string& color = "0") {
    return bloque({"nombre=" + nombre, "carpeta=", "codigo=" + ecuacion, "color=" + color,
                   "ecuacion=" + ecuacion, "tipo=F"},
                  {});
}

// A table and a view that a failed load must leave exactly as they are.
struct Previo {
    // The values are unlike those of the documents under test: "previo" is no number, and the
    // letters z and b are not used by the failing documents. A partial write into the view or the
    // table therefore shows up in esperarIntacto.
    VistaPrincipal vista;
    TablaGraficos graficos;
    Previo() {
        vista.xi = "previo";
        vista.definicion = 77;
        graficos.definirGrafico('z', "x+1", "", 5, tipoFuncion, {});
        graficos.definirGrafico('b', "b", "(2)*x^2", 6, tipoParabola, {{"h", "0"}});
    }
};

// Compares with a newly built Previo instead of a saved copy, so the constructor is the single
// source of the expected state. Going through all 26 letters also catches a graph left in a slot
// that was undefined before.
void esperarIntacto(const Previo& p, const char* caso) {
    const Previo original;
    EXPECT_EQ(p.vista, original.vista) << caso;
    EXPECT_EQ(p.graficos.numeroGraficos(), 2) << caso;
    for (char n = 'a'; n <= 'z'; ++n)
        EXPECT_EQ(p.graficos[n], original.graficos[n]) << caso << " " << n;
}

// The graphs are defined as f, then c, but the expected text has c first: blocks are written in
// letter order, not in the order of definition.
TEST(EscribirDocumento, TheExampleByteForByte) {
    TablaGraficos t;
    // No code is passed for the circumference, yet its "codigo=" line must show this text: the
    // writer finds there the code that the table took from "codigo1". For f the line holds the
    // compiled equation.
    const std::string c1 = "7@((2)^2-((0)-x)^2)+(0)";
    t.definirGrafico('f', "x^2", "", 0, tipoFuncion, {});
    t.definirGrafico('c', "Circunferencia", "", 255, tipoCircunferencia,
                     {{"h", "0"}, {"k", "0"}, {"r", "2"}, {"codigo1", c1}, {"codigo2", "-" + c1}});
    std::vector<std::string> l = cabecera();
    l.insert(l.end(), {"[VISTA PRINCIPAL]",
                       "xi=-10",
                       "xf=10",
                       "yi=-10",
                       "yf=10",
                       "definicion=25",
                       "proporcional=0",
                       "escala_x=1",
                       "escala_y=1",
                       " ",
                       "[GRAFICOS PRINCIPAL]",
                       "[GRAFICO]",
                       "[PROPIEDADES]",
                       "nombre=c",
                       "carpeta=",
                       "codigo=" + c1,
                       "color=255",
                       "ecuacion=Circunferencia",
                       "tipo=C",
                       " ",
                       "[PARAMETROS]",
                       "h=0",
                       "k=0",
                       "r=2",
                       "codigo1=" + c1,
                       "codigo2=-" + c1,
                       " ",
                       " ",
                       "[GRAFICO]",
                       "[PROPIEDADES]",
                       "nombre=f",
                       "carpeta=",
                       "codigo=x^2",
                       "color=0",
                       "ecuacion=x^2",
                       "tipo=F",
                       " ",
                       "[PARAMETROS]",
                       " ",
                       " ",
                       " "});
    EXPECT_EQ(escribirDocumento(VistaPrincipal{}, t), unir(l));
}

// The writer does not normalise the view's texts: blanks, a comma as decimal sign, an empty string
// and even "abc" go out as they are held.
TEST(EscribirDocumento, ViewFieldsAsHeldAndNegativeColours) {
    VistaPrincipal v;
    v.xi = " -3,50 ";
    v.yf = "";
    v.proporcional = true;
    v.definicion = 100;
    v.escala_x = "abc";
    TablaGraficos t;
    // Written as a subtraction because 2147483648 does not fit in an int, so the lowest value
    // cannot be written as a plain negated int literal.
    t.definirGrafico('a', "x", "", -2147483647 - 1, tipoFuncion, {});
    const std::string d = escribirDocumento(v, t);
    // Each text searched for includes the breaks on both sides, so it has to match a whole line.
    // Without them "xi=" could also match the start of a longer value.
    for (const char* linea :
         {"\r\nxi= -3,50 \r\n", "\r\nyf=\r\n", "\r\nproporcional=1\r\n", "\r\ndefinicion=100\r\n",
          "\r\nescala_x=abc\r\n", "\r\ncolor=-2147483648\r\n"})
        EXPECT_NE(d.find(linea), std::string::npos) << linea;
    // Six bytes: CR, LF, blank, CR, LF, blank. A break after the last blank would shift them and
    // make the comparison fail.
    EXPECT_EQ(d.substr(d.size() - 6), "\r\n \r\n ");  // block end, section end, no break after
}

TEST(CargarDocumento, EverySevenTypesFromAFixture) {
    VistaPrincipal v;
    TablaGraficos t;
    // Starts with some text so that the check after loading proves that success clears it, rather
    // than leaving what was there.
    std::string fallo = "x";
    ASSERT_TRUE(cargarDocumento(datos + "completo.orv", v, t, fallo));
    EXPECT_EQ(fallo, "");
    VistaPrincipal esperada;
    esperada.xi = "-3,5";
    esperada.xf = "7.25";
    esperada.yi = "-2";
    esperada.yf = "2";
    esperada.definicion = 60;
    esperada.proporcional = true;
    esperada.escala_x = "0,5";
    esperada.escala_y = "2";
    EXPECT_EQ(v, esperada);
    EXPECT_EQ(t.numeroGraficos(), 7);

    // Codes of F, Z and T are compiled again; P keeps its own, C, E and H take "codigo1".
    EXPECT_EQ(t['f'].codigo, "x^2");
    // An F graph gets its code from its equation at load time, whatever the "codigo" line of the
    // file says.
    EXPECT_EQ(t['g'].codigo, "p*x");
    // A parametric curve has no single code. Its two codes are kept as parameters, and the next
    // two lines compare them with what the engine's compiler gives.
    EXPECT_EQ(t['a'].codigo, "");
    EXPECT_EQ(t['a'].parametrosGrafico.get("codigo_xt"), compilar("cos(t)"));
    EXPECT_EQ(t['a'].parametrosGrafico.get("codigo_yt"), compilar("sen(t)"));
    // A parabola's code is taken from the file as stored, because its equation field holds a
    // description and not something to compile.
    EXPECT_EQ(t['q'].codigo, "(0,25)*x^2-2*(0)*(0,25)*x+(0,25)*(0)^2+(1)");
    EXPECT_EQ(t['c'].codigo, "7@((2)^2-((0)-x)^2)+(0)");
    EXPECT_EQ(t['e'].codigo, t['e'].parametrosGrafico.get("codigo1"));
    EXPECT_EQ(t['h'].codigo, t['h'].parametrosGrafico.get("codigo1"));

    // Colours, types, texts from another machine's code page, parameter order.
    EXPECT_EQ(t['h'].color, -2147483640);
    EXPECT_EQ(t['e'].color, 65280);
    EXPECT_EQ(t['h'].tipo, tipoHiperbola);
    // The accented letter is one byte, which is not valid UTF-8, and the reader must keep it
    // unconverted. The literal is split because a hexadecimal escape would otherwise take the "b"
    // that follows as another digit.
    EXPECT_EQ(t['q'].ecuacion,
              "Par\xe1"
              "bola: foco (0; 2), p = 2");
    // Collects the keys by iteration, because order is part of what is kept: "ecuacion_xt" stays
    // ahead of "codigo_xt", which a map sorted by key would swap.
    std::vector<std::string> claves;
    for (const auto& [k, valor] : t['a'].parametrosGrafico) claves.push_back(k);
    EXPECT_EQ(claves, (std::vector<std::string>{"ecuacion_xt", "ecuacion_yt", "inicio", "fin",
                                                "variacion", "codigo_xt", "codigo_yt"}));
}

TEST(CargarDocumento, RoundTripKeepsEveryFieldAndWritesTheSameBytes) {
    VistaPrincipal v;
    TablaGraficos t;
    std::string fallo;
    ASSERT_TRUE(cargarDocumento(datos + "completo.orv", v, t, fallo));
    // Values that could confuse a reader: "=" inside, a lone CR, blanks, an empty key. (A key
    // cannot hold "=": the reader splits at the first one; no text holds a NUL, which the
    // reader refuses.)
    t.definirGrafico('k', "a=b\r c", "", 1, tipoParabola,
                     {{"", ""}, {"x", "y=="}, {" ", " \r"}, {"\n", "\r"}});
    // A section header used as a value gives the line "yi=[VISTA PRINCIPAL]". Headers are compared
    // as whole lines, so this one must be read as an ordinary entry.
    v.yi = "[VISTA PRINCIPAL]";
    // The entry with key LF and value CR is written as LF, "=", CR, CR, LF. The reader has to end
    // that line at the last two bytes and give the first CR back as the value.
    const std::string primera = escribirDocumento(v, t);

    VistaPrincipal v2;
    TablaGraficos t2;
    ASSERT_TRUE(interpretarDocumento(primera, v2, t2, fallo)) << fallo;
    EXPECT_EQ(v2, v);
    EXPECT_EQ(t2.numeroGraficos(), t.numeroGraficos());
    for (char n = 'a'; n <= 'z'; ++n) EXPECT_EQ(t2[n], t[n]) << n;
    // Writing again compares order as well as content: any block or parameter that moved while
    // being read would change the bytes.
    EXPECT_EQ(escribirDocumento(v2, t2), primera);
}

TEST(CargarDocumento, SpecialButValidDocuments) {
    struct Caso {
        const char* nombre;
        std::string texto;
        // Number of graphs after loading. It differs from the number of blocks when names repeat:
        // blocks f, g, f leave 2, since the second f replaces the first.
        int graficos;
    };
    const std::string sinGraficos = documento(vistaTipica, {});
    // Becomes a document whose only version mark is inside an equation, in upper case. It shows
    // that the mark is searched for in the whole text and not just in the main section.
    std::string soloEnEcuacion = sinGraficos;
    for (int n = 1; n <= 9; ++n) {
        // Includes the line break, so erasing it removes the whole line and leaves no empty one
        // behind. The text has to match cabecera exactly: if find gave npos, erase would throw.
        const std::string m =
            "0" + std::to_string(n) + ".versiones_compatibles=2." + std::to_string(n - 1) + "\r\n";
        soloEnEcuacion.erase(soloEnEcuacion.find(m), m.size());
    }
    // Cuts the final blank that ends the graphs section, adds the block after the header line, and
    // puts the section end back with a break before it.
    soloEnEcuacion =
        soloEnEcuacion.substr(0, soloEnEcuacion.size() - 1) +
        unir(bloque({"nombre=f", "ecuacion=VERSIONES_COMPATIBLES=2.0", "tipo=F"}, {})) + "\r\n ";
    // clang-format off
    const Caso casos[] = {
        {"no graphs", sinGraficos, 0},
        {"version mark in upper case, only inside an equation", soloEnEcuacion, 1},
        {"unknown view key", documento({"zoom=2", "xi=1"}, {funcion("f", "x")}), 1},
        {"keys compared exactly: XI is unknown", documento({"XI=5"}, {}), 0},
        {"a later block of the same name replaces the earlier", documento({}, {funcion("f", "x"), funcion("g", "1"), funcion("f", "x+2")}), 2},
        {"only the first letter of a name counts", documento({}, {funcion("fgh", "x")}), 1},
        {"properties without parameters at the end: the block is passed over", documento({}, {funcion("f", "x")}) + "\r\n[PROPIEDADES]\r\nnombre=g\r\n ", 1},
        {"a first line without = is an empty entry", documento({}, {bloque({"nombre=f", "tipo=F"}, {"sin igual", "k=v"})}), 1},
        {"colour with blanks and plus sign", documento({}, {funcion("f", "x", " +255 ")}), 1},
        {"no colour, no equation, no type", documento({}, {bloque({"nombre=f"}, {})}), 1},
        {"graph blocks without [GRAFICO] lines", documento({}, {{"[PROPIEDADES]", "nombre=f", " ", "[PARAMETROS]", " "}}), 1},
        {"the header lines are not read", documento({}, {}).substr(10), 0},
        {"codes at the engine's limit", documento({}, {funcion("f", std::string(limiteCodigo, '1')), bloque({"nombre=q", "codigo=" + std::string(limiteCodigo, '2'), "tipo=P"}, {}), bloque({"nombre=c", "tipo=C"}, {"codigo1=x", "codigo2=" + std::string(limiteCodigo, '3')})}), 3},
        {"an equation long with blanks, at the bound", documento({}, {funcion("f", std::string(limiteEcuacion - 1, ' ') + "x")}), 1},
    };
    // clang-format on
    for (const Caso& c : casos) {
        // The table starts with a graph z that none of the documents define. As the expected
        // counts leave it out, each case also proves that loading replaces the old table instead
        // of adding to it.
        VistaPrincipal v;
        TablaGraficos t;
        t.definirGrafico('z', "x", "", 0, tipoFuncion, {});
        std::string fallo;
        // The cases at a limit use the longest text accepted: limiteEcuacion - 1 blanks plus "x"
        // is exactly limiteEcuacion long. The failing cases go past the same bounds, so both sides
        // of each limit are fixed.
        EXPECT_TRUE(interpretarDocumento(c.texto, v, t, fallo)) << c.nombre << ": " << fallo;
        EXPECT_EQ(t.numeroGraficos(), c.graficos) << c.nombre;
    }
}

TEST(CargarDocumento, ViewOptionsFromTheirKeys) {
    struct Caso {
        std::vector<std::string> lineas;
        // Given in the order axis numbers, grid, legend.
        OpcionesVista esperadas;
    };
    const OpcionesVista ninguna;
    // clang-format off
    const Caso casos[] = {
        {{}, ninguna},
        {{"numeros_ejes=1"}, {true, Cuadricula::ninguna, false}},
        {{"cuadricula=1"}, {false, Cuadricula::lineas, false}},
        {{"cuadricula=puntos"}, {false, Cuadricula::puntos, false}},
        {{"cuadricula= PUNTOS "}, {false, Cuadricula::puntos, false}},
        {{"leyenda=-2"}, {false, Cuadricula::ninguna, true}},
        {{"numeros_ejes=0", "cuadricula=0", "leyenda=0"}, ninguna},
        {{"numeros_ejes=1", "cuadricula=puntos", "leyenda=1"}, {true, Cuadricula::puntos, true}},
        // A value of a later version is ignored as an older reader ignores the key.
        {{"numeros_ejes=si", "cuadricula=cruces", "leyenda=1"}, {false, Cuadricula::ninguna, true}},
        {{"NUMEROS_EJES=1"}, ninguna},
    };
    // clang-format on
    for (const Caso& c : casos) {
        VistaPrincipal v;
        v.opciones = {true, Cuadricula::lineas, true};  // the open document's: never kept
        TablaGraficos t;
        std::string fallo;
        // The option lines go after the eight usual ones. Their keys must not be among those,
        // since a key repeated in the view makes the whole document fail.
        std::vector<std::string> lineas = vistaTipica;
        lineas.insert(lineas.end(), c.lineas.begin(), c.lineas.end());
        ASSERT_TRUE(interpretarDocumento(documento(lineas, {}), v, t, fallo)) << fallo;
        // Values are read loosely and keys are not: " PUNTOS " counts as "puntos" and -2 turns the
        // legend on, while NUMEROS_EJES is an unknown key. An unknown value leaves its option off
        // and does not affect the next ones.
        EXPECT_EQ(v.opciones, c.esperadas) << ::testing::PrintToString(c.lineas);
        // Confirms that the rest of the view was read along with the options.
        EXPECT_EQ(v.xi, "-10");
    }
}

TEST(EscribirDocumento, ViewOptionsOnlyWhenSetAndBackAsTheyWere) {
    TablaGraficos t;
    t.definirGrafico('f', "x^2", "", 0, tipoFuncion, {});
    // The plain document, with no option set. It is also the reference for the cases below, which
    // must equal it once their option lines are taken out.
    const std::string sin = escribirDocumento(VistaPrincipal{}, t);
    EXPECT_EQ(sin.find("numeros_ejes"), std::string::npos);
    EXPECT_EQ(sin.find("cuadricula"), std::string::npos);
    EXPECT_EQ(sin.find("leyenda"), std::string::npos);
    struct Caso {
        OpcionesVista opciones;
        const char* lineas;  // between escala_y and the section end
    };
    // clang-format off
    const Caso casos[] = {
        {{}, ""},
        {{true, Cuadricula::ninguna, false}, "numeros_ejes=1\r\n"},
        {{false, Cuadricula::lineas, false}, "cuadricula=1\r\n"},
        {{false, Cuadricula::puntos, true}, "cuadricula=puntos\r\nleyenda=1\r\n"},
        {{true, Cuadricula::lineas, true}, "numeros_ejes=1\r\ncuadricula=1\r\nleyenda=1\r\n"},
    };
    // clang-format on
    for (const Caso& c : casos) {
        VistaPrincipal v;
        v.opciones = c.opciones;
        const std::string d = escribirDocumento(v, t);
        // Fixes the place of the option lines as well as their text: straight after escala_y, and
        // before the blank that closes the view section.
        const std::string vistaEsperada =
            std::string("escala_y=1\r\n") + c.lineas + " \r\n[GRAFICOS PRINCIPAL]";
        EXPECT_NE(d.find(vistaEsperada), std::string::npos) << c.lineas;
        // Nothing else changes: without the option lines it is the plain document.
        std::string sinLineas = d;
        // In the case without options the text is empty, so find gives 0 and nothing is erased.
        // The comparison then checks that the document equals the plain one as it stands.
        sinLineas.erase(sinLineas.find(c.lineas), std::string_view(c.lineas).size());
        EXPECT_EQ(sinLineas, sin) << c.lineas;
        VistaPrincipal leida;
        TablaGraficos t2;
        std::string fallo;
        ASSERT_TRUE(interpretarDocumento(d, leida, t2, fallo)) << fallo;
        EXPECT_EQ(leida, v) << c.lineas;
        // Reading and writing again must give the same bytes, so an option that is off does not
        // come back as a line with the value 0.
        EXPECT_EQ(escribirDocumento(leida, t2), d);
    }
}

TEST(CargarDocumento, ValuesOfSpecialDocuments) {
    VistaPrincipal v;
    TablaGraficos t;
    std::string fallo;
    ASSERT_TRUE(
        interpretarDocumento(documento({"zoom=2", "xi=1", "definicion=500", "proporcional=-3"},
                                       {funcion("f", "x"), funcion("f", "x+2", "7"),
                                        bloque({"nombre=g", "tipo=F"}, {"sin igual", "k=v"})}),
                             v, t, fallo));
    EXPECT_EQ(v.xi, "1");
    EXPECT_EQ(v.xf, "10");  // absent keys keep the view's own values
    // A quality of 500 is above the range and is lowered to the maximum. A number too large is
    // corrected, whereas a value that is no number makes loading fail.
    EXPECT_EQ(v.definicion, definicionMaxima);
    // Any number other than zero counts as true, here -3.
    EXPECT_TRUE(v.proporcional);
    // The later block for f wins, with its own equation and colour; nothing of the earlier one is
    // merged in.
    EXPECT_EQ(t['f'].ecuacion, "x+2");
    EXPECT_EQ(t['f'].color, 7);
    // The first line without "=" becomes an entry with empty key and value, and its text is lost.
    // Later in a section such a line repeats the previous key and fails as a duplicate.
    EXPECT_EQ(t['g'].parametrosGrafico, (MapaOrdenado<std::string>{{"", ""}, {"k", "v"}}));
}

TEST(CargarDocumento, FailuresGiveTheirTextAndChangeNothing) {
    struct Caso {
        const char* nombre;
        std::string texto;
        // falloVersion when the text has no version mark, falloFormato for what goes wrong after
        // that check. The LF document still has its mark, so it fails by format; 4096 NUL bytes
        // have none and fail by version.
        std::string_view fallo;
    };
    // Loads correctly as it stands, so each case made from it fails because of the one change
    // applied.
    const std::string valido = documento(vistaTipica, {funcion("f", "x^2")});
    // Changes the first match only, on a copy. The text searched for must be in the document: with
    // npos, replace throws and the test stops instead of passing for the wrong reason. Replacing
    // "=2.0" touches just the 01 line, the only one with that mark.
    auto reemplazar = [&](const std::string& a, const std::string& b) {
        std::string t = valido;
        t.replace(t.find(a), a.size(), b);
        return t;
    };
    // clang-format off
    const Caso casos[] = {
        {"empty", "", falloVersion},
        {"blanks only", " \r\n\t ", falloVersion},
        {"no version mark", reemplazar("=2.0", "=2.O"), falloVersion},
        {"NUL bytes", std::string(4096, '\0'), falloVersion},
        {"LF line breaks: one single line", [&] {std::string t; for (char ch : valido) if (ch != '\r') t += ch; return t;}(), falloFormato},
        {"header with a trailing blank", reemplazar("[PRINCIPAL]", "[PRINCIPAL] "), falloFormato},
        {"view header missing", reemplazar("[VISTA PRINCIPAL]", "[VISTA]"), falloFormato},
        {"graphs header missing", reemplazar("[GRAFICOS PRINCIPAL]", "[GRAFICOS]"), falloFormato},
        {"main section without end", reemplazar("usuario=desconocido\r\n \r\n", "usuario=x\r\n"), falloFormato},
        {"key twice in the view", reemplazar("xf=10", "xf=10\r\nxf=10"), falloFormato},
        {"key twice in the main section", reemplazar("version=2.8", "version=2.8\r\nversion=2"), falloFormato},
        {"key twice in the properties", reemplazar("tipo=F", "tipo=F\r\ntipo=F"), falloFormato},
        {"a line without = repeats the line before", reemplazar("ecuacion=x^2", "ecuacion=x^2\r\nsin igual"), falloFormato},
        {"key twice in the parameters", reemplazar("[PARAMETROS]", "[PARAMETROS]\r\nh=1\r\nh=1"), falloFormato},
        {"colour abc", reemplazar("color=0", "color=abc"), falloFormato},
        {"colour beyond 32 bits", reemplazar("color=0", "color=99999999999999999999"), falloFormato},
        {"colour 2^31", reemplazar("color=0", "color=2147483648"), falloFormato},
        {"colour with a fraction", reemplazar("color=0", "color=1,5"), falloFormato},
        {"name of an accented capital", reemplazar("nombre=f", "nombre=\xc3\x89"), falloFormato},
        {"empty name", reemplazar("nombre=f", "nombre="), falloFormato},
        {"upper-case name", reemplazar("nombre=f", "nombre=F"), falloFormato},
        {"no name", reemplazar("nombre=f\r\n", ""), falloFormato},
        {"quality not a number", reemplazar("definicion=25", "definicion=mucha"), falloFormato},
        {"proportional not a number", reemplazar("proporcional=0", "proporcional=no"), falloFormato},
        {"parameters without end", valido.substr(0, valido.find("[PARAMETROS]") + 12), falloFormato},
        // Compiling drops the blank between CR and LF: the code would break its line.
        {"an equation that compiles into a line break", reemplazar("ecuacion=x^2", "ecuacion=x\r \n1"), falloFormato},
        {"a parametric equation that compiles into a line break", documento({}, {bloque({"nombre=t", "tipo=T"}, {"ecuacion_xt=t\r  \n", "ecuacion_yt=t"})}), falloFormato},
        // The engine refuses a code beyond its limit: such a graph could never be drawn.
        {"an equation whose code is beyond the engine's limit", reemplazar("ecuacion=x^2", "ecuacion=" + std::string(limiteCodigo + 1, '1')), falloFormato},
        // Beyond what the editor can make and any window show, though its code would be short.
        {"an equation of blanks beyond the bound", reemplazar("ecuacion=x^2", "ecuacion=x^2" + std::string(limiteEcuacion, ' ')), falloFormato},
        {"a conic's description beyond the bound", documento({}, {bloque({"nombre=c", "ecuacion=" + std::string(limiteEcuacion + 1, 'c'), "tipo=C"}, {"codigo1=x", "codigo2=x"})}), falloFormato},
        {"a parametric equation of blanks beyond the bound", documento({}, {bloque({"nombre=t", "tipo=T"}, {"ecuacion_xt=t" + std::string(limiteEcuacion, ' '), "ecuacion_yt=t"})}), falloFormato},
        {"a parabola's stored code beyond the limit", documento({}, {bloque({"nombre=q", "codigo=" + std::string(limiteCodigo + 1, '2'), "ecuacion=q", "tipo=P"}, {})}), falloFormato},
        {"a circumference's lower half beyond the limit", documento({}, {bloque({"nombre=c", "ecuacion=c", "tipo=C"}, {"codigo1=x", "codigo2=" + std::string(limiteCodigo + 1, '3')})}), falloFormato},
        {"a parametric equation whose code is beyond the limit", documento({}, {bloque({"nombre=t", "tipo=T"}, {"ecuacion_xt=t", "ecuacion_yt=" + std::string(limiteCodigo, 't') + "!"})}), falloFormato},
        // No text document holds a NUL.
        {"a NUL in an equation", reemplazar("ecuacion=x^2", std::string("ecuacion=x\0^2", 13)), falloFormato},
        {"a NUL in a stored code", documento({}, {bloque({"nombre=q", std::string("codigo=x\0", 9), "tipo=P"}, {})}), falloFormato},
        {"a NUL in a parameter", documento({}, {bloque({"nombre=c", "tipo=C"}, {"codigo1=x", std::string("codigo2=\0", 9), "h=0"})}), falloFormato},
        {"a NUL in the equation of a parametric curve", documento({}, {bloque({"nombre=t", "tipo=T"}, {std::string("ecuacion_xt=t\0", 14), "ecuacion_yt=t"})}), falloFormato},
        {"too many entries", [&] {std::string lineas; for (std::size_t i = 0; i <= limiteEntradasSeccion; ++i) lineas += "\r\nk" + std::to_string(i) + "=v"; return reemplazar("[PARAMETROS]", "[PARAMETROS]" + lineas);}(), falloFormato},
    };
    // clang-format on
    for (const Caso& c : casos) {
        // Built anew for each case, so that damage done by one document cannot hide or cause a
        // failure in the next.
        Previo p;
        std::string fallo;
        EXPECT_FALSE(interpretarDocumento(c.texto, p.vista, p.graficos, fallo)) << c.nombre;
        EXPECT_EQ(fallo, c.fallo) << c.nombre;
        esperarIntacto(p, c.nombre);
    }
}

// Takes broken documents through the file path as well, so the reading from disk is covered
// together with the texts and the untouched state that interpretarDocumento has to give.
TEST(CargarDocumento, FixturesThatFail) {
    // clang-format off
    const std::pair<const char*, std::string_view> casos[] = {
        {"roto_solo_lf.orv", falloFormato},
        {"roto_sin_version.orv", falloVersion},
        {"roto_color_abc.orv", falloFormato},
        {"roto_color_enorme.orv", falloFormato},
        {"roto_nombre_acentuado.orv", falloFormato},
        {"roto_clave_repetida.orv", falloFormato},
        {"roto_seccion_sin_fin.orv", falloFormato},
        {"roto_nulos.orv", falloVersion},
        {"roto_principal_con_blanco.orv", falloFormato},
        {"fuzz_codigo_con_salto.orv", falloFormato},
        {"fuzz_codigo_con_salto_2.orv", falloFormato},
    };
    // clang-format on
    for (const auto& [archivo, esperado] : casos) {
        // The view and the table are filled before loading, because with empty ones a loader that
        // cleared them on failure would go unnoticed.
        Previo p;
        std::string fallo;
        EXPECT_FALSE(cargarDocumento(datos + archivo, p.vista, p.graficos, fallo)) << archivo;
        EXPECT_EQ(fallo, esperado) << archivo;
        esperarIntacto(p, archivo);
    }
}

TEST(CargarDocumento, PathsThatCannotBeRead) {
    CarpetaTemporal c;
    // A folder with a document's extension: the path exists, but it has no text to read, so it
    // must give the same failure as a file that is not there.
    fs::create_directory(c / "carpeta.orv");
    // Covers a folder, a missing file in an existing folder, and a file whose parent folder does
    // not exist either.
    for (const fs::path& ruta : {c / "carpeta.orv", c / "falta.orv", c / "no" / "hay.orv"}) {
        Previo p;
        std::string fallo;
        EXPECT_FALSE(cargarDocumento(ruta, p.vista, p.graficos, fallo)) << ruta;
        EXPECT_EQ(fallo, falloAbrirArchivo) << ruta;
        esperarIntacto(p, ruta.c_str());
    }
    // Reading a missing file leaves nothing behind: the second try fails the same way.
    Previo p;
    std::string fallo;
    EXPECT_FALSE(cargarDocumento(c / "falta.orv", p.vista, p.graficos, fallo));
    EXPECT_EQ(fallo, falloAbrirArchivo);
    EXPECT_FALSE(fs::exists(c / "falta.orv"));
}

TEST(CargarDocumento, EveryTruncationLoadsAPrefixOrFailsCleanly) {
    VistaPrincipal completa;
    TablaGraficos entera;
    std::string texto, fallo;
    ASSERT_TRUE(cargarDocumento(datos + "completo.orv", completa, entera, fallo));
    // The bytes are read again without interpretation, so that they can be cut at any position,
    // also between a CR and its LF.
    texto = leerBytes(datos + "completo.orv");
    for (std::size_t n = 0; n < texto.size(); ++n) {
        Previo p;
        // A view into texto, with no copy for each length. The reader has to respect its size,
        // since the bytes after the cut are still there and no NUL marks the end.
        const std::string_view corto(texto.data(), n);
        if (!interpretarDocumento(corto, p.vista, p.graficos, fallo)) {
            // Both reasons are possible: a cut before the version mark is complete fails by
            // version, one further on by format. An unreadable file is not among them, as nothing
            // is opened here.
            EXPECT_TRUE(fallo == falloVersion || fallo == falloFormato) << n;
            esperarIntacto(p, "truncated");
            continue;
        }
        // What loads is the whole view and the first graphs of the document, each whole.
        EXPECT_EQ(p.vista, completa) << n;
        // Once a letter of the full document is absent, no later letter may be present. This
        // stands for "the first graphs of the document" only while the fixture keeps its blocks in
        // letter order.
        bool faltaUno = false;
        for (char g = 'a'; g <= 'z'; ++g) {
            // Letters outside the fixture are skipped, among them the z and b that Previo defines.
            if (!entera[g].definido) continue;
            if (p.graficos[g].definido) {
                EXPECT_FALSE(faltaUno) << n;
                EXPECT_EQ(p.graficos[g], entera[g]) << n;
            } else {
                faltaUno = true;
            }
        }
    }
    // The full text without its last line still loads everything.
    ASSERT_TRUE(interpretarDocumento(texto.substr(0, texto.size() - 3), completa, entera, fallo));
    EXPECT_EQ(entera.numeroGraficos(), 7);
}

TEST(CargarDocumento, HugeInputsStayBounded) {
    CarpetaTemporal c;
    // A line of 10 MB, as an unknown view key and as an equation, far beyond the engine's limit.
    const std::string larga(10 << 20, '1');
    // The value of an unknown key has no use, so its length is no reason to fail: the document
    // loads with its one graph.
    const std::string conLinea = documento({"zoom=" + larga}, {funcion("g", "x")});
    // The same line as an equation must fail the whole document; the valid graph g after it is not
    // loaded on its own.
    const std::string conEcuacion =
        documento(vistaTipica, {funcion("f", larga), funcion("g", "x")});
    // 100 000 graph blocks, cycling through the letters.
    std::vector<std::vector<std::string>> bloques;
    // The letter repeats every 26 blocks. As 26 × 3846 = 99996, block 99996 is the last a and
    // block 99995 the last z, which gives the equations expected below.
    for (int i = 0; i < 100000; ++i)
        bloques.push_back(
            funcion(std::string(1, static_cast<char>('a' + i % 26)), "x+" + std::to_string(i)));
    const std::string muchos = documento(vistaTipica, bloques);

    VistaPrincipal v;
    TablaGraficos t;
    std::string fallo;
    escribirBytes(c / "larga.orv", conLinea);
    ASSERT_TRUE(cargarDocumento(c / "larga.orv", v, t, fallo)) << fallo;
    EXPECT_EQ(t.numeroGraficos(), 1);
    {
        // A separate filled state, because v and t hold the document just loaded and go on to
        // receive the next one.
        Previo p;
        escribirBytes(c / "ecuacion.orv", conEcuacion);
        EXPECT_FALSE(cargarDocumento(c / "ecuacion.orv", p.vista, p.graficos, fallo));
        EXPECT_EQ(fallo, falloFormato);
        esperarIntacto(p, "a 10 MB equation");
    }

    escribirBytes(c / "muchos.orv", muchos);
    ASSERT_TRUE(cargarDocumento(c / "muchos.orv", v, t, fallo)) << fallo;
    // 100 000 blocks leave one graph per letter, so the table does not grow with the length of the
    // document.
    EXPECT_EQ(t.numeroGraficos(), 26);
    EXPECT_EQ(t['a'].ecuacion, "x+99996");  // the last block of each letter
    EXPECT_EQ(t['z'].ecuacion, "x+99995");

    // A file past the reading bound is not read at all.
    escribirBytes(c / "enorme.orv", std::string(limiteTexto + 1, ' '));
    // One byte past the bound. The reason given shows that the size is checked before the content:
    // a text of blanks that had been read would fail by version instead.
    EXPECT_FALSE(cargarDocumento(c / "enorme.orv", v, t, fallo));
    EXPECT_EQ(fallo, falloAbrirArchivo);
    // Still the 26 graphs of the load before, since this failure leaves the table alone.
    EXPECT_EQ(t.numeroGraficos(), 26);
}

TEST(DocumentoEnRadianes, Version3WithoutTheLinesOf2xByteForByte) {
    VistaPrincipal v;
    // The unit alone decides the version written: with radians the header says 3.0 and has a
    // single compatibility line, with degrees it says 2.8 and has nine.
    v.angulos = UnidadAngulo::radianes;
    TablaGraficos t;
    t.definirGrafico('f', "x^2", "", 0, tipoFuncion, {});
    const std::string texto = escribirDocumento(v, t);
    std::vector<std::string> l = {"Archivo creado con ORV - https://orv.example.org/",
                                  "Advertencia: Se recomienda no modificar estos valores.",
                                  "",
                                  "[PRINCIPAL]",
                                  "version=3.0",
                                  "01.versiones_compatibles=3.0",
                                  "sistema=Windows",
                                  "usuario=desconocido",
                                  " ",
                                  "[VISTA PRINCIPAL]"};
    l.insert(l.end(), vistaTipica.begin(), vistaTipica.end());
    // The angle key comes after the eight usual view lines and before the section end.
    l.push_back("angulos=rad");
    l.insert(l.end(), {" ", "[GRAFICOS PRINCIPAL]"});
    const auto f = funcion("f", "x^2");
    l.insert(l.end(), f.begin(), f.end());
    l.push_back(" ");
    ASSERT_EQ(texto, unir(l));
    // The check of every 2.x reader refuses it; this program reads it, in radians.
    EXPECT_FALSE(contieneMarcaVersion(texto, marcaVersion2));
    EXPECT_TRUE(versionCompatible(texto));
    // A default view is in degrees, so the comparison with v holds only if the unit was really
    // taken from the text.
    VistaPrincipal leida;
    TablaGraficos t2;
    std::string fallo;
    ASSERT_TRUE(interpretarDocumento(texto, leida, t2, fallo)) << fallo;
    EXPECT_EQ(leida, v);
    EXPECT_EQ(escribirDocumento(leida, t2), texto);

    // The same graphs in degrees: version 2.8 and no angle key, as every document before.
    v.angulos = UnidadAngulo::grados;
    EXPECT_EQ(escribirDocumento(v, t), documento(vistaTipica, {f}));
}

TEST(DocumentoEnRadianes, TheUnitOfEachDocumentAsRead) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> vista;
        // Whether the document loads. An angle value that is not recognised refuses the whole
        // document, unlike an unknown grid value, which is ignored.
        bool carga;
        // Unit of the view after the call. For the failing cases it is radians because that is
        // what the view had before, not because of anything in the document.
        UnidadAngulo unidad;
        std::string mostrado = {};  // the entry as the failure names it
    };
    // Adds one line to a copy of the usual view. The documents keep the 2.8 header, so the case
    // "rad" shows that the unit comes from the key and not from the version.
    auto con = [](std::string linea) {
        std::vector<std::string> v = vistaTipica;
        v.push_back(std::move(linea));
        return v;
    };
    // clang-format off
    const Caso casos[] = {
        {"without the key", vistaTipica, true, UnidadAngulo::grados},
        {"rad", con("angulos=rad"), true, UnidadAngulo::radianes},
        {"grados", con("angulos=grados"), true, UnidadAngulo::grados},
        {"blanks around", con("angulos= rad "), true, UnidadAngulo::radianes},
        {"other value", con("angulos=RAD"), false, UnidadAngulo::radianes, "angulos=RAD"},
        {"empty", con("angulos="), false, UnidadAngulo::radianes, "angulos="},
        {"long value cut", con("angulos=" + std::string(100, 'x')), false, UnidadAngulo::radianes,
         "angulos=" + std::string(40, 'x') + "\xE2\x80\xA6"},
        {"cut at the end of a character", con("angulos=" + repetir("é", 30)), false,
         UnidadAngulo::radianes, "angulos=" + repetir("é", 20) + "\xE2\x80\xA6"},
    };
    // clang-format on
    for (const Caso& c : casos) {
        // The view before is in radians: a document that does not name its unit is in
        // degrees all the same, and a failed one leaves the view as it was.
        VistaPrincipal v;
        v.angulos = UnidadAngulo::radianes;
        TablaGraficos t;
        std::string fallo;
        // The value shown in a failure is cut after 40 bytes, not counting "angulos=", and an
        // ellipsis follows. Of 100 x, 40 remain; of 30 "é" at two bytes each, 20 remain, with no
        // character split.
        EXPECT_EQ(interpretarDocumento(documento(c.vista, {}), v, t, fallo), c.carga) << c.nombre;
        EXPECT_EQ(v.angulos, c.unidad) << c.nombre;
        if (!c.carga) {
            // The unit is named, for a later version may have written one unknown here.
            EXPECT_EQ(fallo, std::string(falloFormato) + "\r\n" + std::string(falloUnidadAngulos) +
                                 "\r\n" + c.mostrado)
                << c.nombre;
        }
    }
}

// The mark is searched for in the raw bytes, without regard to case or to what surrounds it, but
// it allows no blank after "=" and no other number: 2.0 and 3.0 pass, 2.1 and 3.1 do not. The case
// with NULs gives its length, 27, since 25 characters of mark plus one NUL at each end would
// otherwise be cut at the first NUL. The repeated prefix checks that a partial match does not hide
// the real one that follows.
TEST(VersionCompatible, MarkAnywhereInAnyCase) {
    // clang-format off
    const std::pair<std::string, bool> casos[] = {
        {"versiones_compatibles=2.0", true},
        {"  xx VERSIONES_Compatibles=2.0yy", true},
        {"versiones_compatibles=2.1", false},
        {"versiones_compatibles= 2.0", false},
        {"versiones_compatibles=2", false},
        {"versiones_compatibles_versiones_compatibles=2.0", true},
        {"", false},
        {"   \r\n", false},
        {std::string("\0versiones_compatibles=2.0\0", 27), true},
        {"v\xe9rsiones_compatibles=2.0", false},
        {"01.versiones_compatibles=3.0", true},
        {"Versiones_Compatibles=3.0", true},
        {"versiones_compatibles=3.1", false},
    };
    // clang-format on
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(versionCompatible(texto), esperado) << texto;
}

}  // namespace
}  // namespace orv
