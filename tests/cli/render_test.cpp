// SPDX-License-Identifier: GPL-3.0-or-later
// orv-cli render: documents of every graph type into PNG, SVG and PDF, the failures that the
// plot would show in a box, and the exit statuses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "apoyo/carpeta_temporal.h"
#include "cli/correr.h"
#include "cli/orden.h"
#include "engine/numeros.h"
#include "files/documento.h"
#include "files/escritura_limitada.h"
#include "model/tipos_grafico.h"

namespace orv {
namespace {

using prueba::correr;
using prueba::Salida;

// The template of a conic with its parameters substituted, as the editor stores it.
MapaOrdenado<std::string> conica(char tipo, MapaOrdenado<std::string> valores) {
    // The map comes in by value, so a braced list written in the call can be completed in place
    // and handed back without touching anything of the caller's.
    agregarCodigosConica(obtenerTipo(tipo), valores);
    return valores;
}

// 255 * 65536 = 16711680. Red and blue stand the other way round from a 0xRRGGBB number, in which
// this same value would be red; a plain 255 in these tests is red.
constexpr std::int32_t azul = 16711680;  // blue as red + 256 green + 65536 blue

// The fixture writes documents into its own folder and hands back their paths as strings, ready to
// be arguments of correr. GoogleTest builds a new fixture for each test, so file names may repeat
// between tests without one seeing the files of another.
class Render : public ::testing::Test {
  protected:
    // The stream is a temporary that is flushed and closed at the end of its statement, so the
    // file is complete before its path is returned. A second call with the same name in one test
    // replaces the earlier document.
    std::string documento(const VistaPrincipal& vista, const TablaGraficos& graficos,
                          const char* nombre) {
        const std::filesystem::path ruta = carpeta / nombre;
        std::ofstream(ruta, std::ios::binary) << escribirDocumento(vista, graficos);
        return ruta.string();
    }

    // One graph of each of the seven types.
    std::string todos() {
        // The graphs share one table because the last of them, k, calls a(x): its expression needs
        // the graph defined under the letter a.
        TablaGraficos g;
        g.definirGrafico('a', "sen(x*40)*3", {}, 255, tipoFuncion, {});
        g.definirGrafico('c', "circunferencia", {}, azul, tipoCircunferencia,
                         conica(tipoCircunferencia, {{"h", "0"}, {"k", "0"}, {"r", "5"}}));
        g.definirGrafico('d', "elipse", {}, 8388736, tipoElipse,
                         conica(tipoElipse, {{"h", "1"}, {"k", "2"}, {"a", "6"}, {"b", "3"}}));
        g.definirGrafico('f', "hiperbola", {}, 32896, tipoHiperbola,
                         conica(tipoHiperbola, {{"h", "0"}, {"k", "0"}, {"a", "2"}, {"c", "3"}}));
        // The equation is a*(x-h)^2+k written out with its parameters in place: 0,5*x^2 + 2*x + 2
        // - 6 is 0,5*(x+2)^2 - 6, which agrees with a = 0,5, h = -2 and k = -6. Numbers take the
        // decimal comma.
        g.definirGrafico('g', "parabola", "(0,5)*x^2-2*(-2)*(0,5)*x+(0,5)*(-2)^2+(-6)", 33023,
                         tipoParabola, {{"a", "0,5"}, {"h", "-2"}, {"k", "-6"}});
        // From -2 to 2 in steps of 0,5 the sheaf has nine members.
        g.definirGrafico(
            'h', "P*x", {}, 8421376, tipoHaz,
            {{"parametro", "P"}, {"inicio", "-2"}, {"fin", "2"}, {"variacion", "0,5"}});
        // The parameter runs from 0 to 360 in steps of 6, that is 60 steps of a full turn in
        // degrees, and the curve stays within 7 units across and 4 up, inside the default view.
        g.definirGrafico('j', "lissajous", {}, 16711935, tipoParametrica,
                         {{"ecuacion_xt", "7*cos(t)"},
                          {"ecuacion_yt", "4*sen(2*t)"},
                          {"inicio", "0"},
                          {"fin", "360"},
                          {"variacion", "6"}});
        g.definirGrafico('k', "raiz2(x)+a(x)", {}, 4210752, tipoFuncion, {});
        return documento(VistaPrincipal{}, g, "todos.orv");
    }

    // The view is taken by value so that {} asks for the default one.
    std::string unaRecta(VistaPrincipal vista, const char* ecuacion = "x") {
        TablaGraficos g;
        // The letter b matters: the messages expected for a faulty equation name the graph by it.
        // The document is called recta.orv whatever the view and the equation, so the path of an
        // earlier call then holds the newer document.
        g.definirGrafico('b', ecuacion, {}, 0, tipoFuncion, {});
        return documento(vista, g, "recta.orv");
    }

    // A file that cannot be opened reads as empty. That fails a check of its first bytes, but two
    // empty results would compare equal, so the tests that compare pictures also check that the
    // renders ended with status 0.
    static QByteArray leer(const std::filesystem::path& ruta) {
        QFile f(QString::fromStdString(ruta.string()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    CarpetaTemporal carpeta;
};

// The output's extension chooses the format, in either case, as plot.SVG shows. Each format is
// told by its first bytes, and a render that succeeds must leave the error stream empty.
TEST_F(Render, EveryFormatHoldsThePlot) {
    const std::string doc = todos();
    struct Caso {
        const char* salida;
        const char* firma;
    };
    const Caso casos[] = {{"plot.png", "\x89PNG"}, {"plot.SVG", "<?xml"}, {"plot.pdf", "%PDF"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.salida);
        const std::filesystem::path salida = carpeta / c.salida;
        const Salida s = correr({"render", doc, salida.string(), "--size", "320x240"});
        EXPECT_EQ(s.estado, 0) << s.err;
        EXPECT_EQ(s.err, "");
        EXPECT_TRUE(leer(salida).startsWith(c.firma));
    }
    // The picture: mostly white, the circumference of radius 5 crossing the x axis at x = 5.
    const QImage imagen(QString::fromStdString((carpeta / "plot.png").string()));
    // The size is asserted, not just expected, because the loops below read pixels up to 319, 239
    // and must not go outside the image.
    ASSERT_EQ(imagen.size(), QSize(320, 240));
    int blancos = 0;
    // The alpha byte is forced to opaque before comparing, so only the colour decides whether a
    // pixel counts as white.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) blancos += (imagen.pixel(x, y) | 0xFF000000u) == 0xFFFFFFFFu;
    // Of 76800 pixels more than 57600 must be white, which rules out a filled or black picture,
    // and fewer than 76032, which rules out one with next to nothing drawn.
    EXPECT_GT(blancos, 320 * 240 * 3 / 4);
    EXPECT_LT(blancos, 320 * 240 * 99 / 100);
    bool azulEnX5 = false;
    // The view from -10 to 10 takes 16 pixels a unit, so x = 5 falls in column 160 + 5 * 16 = 240
    // and the x axis in row 120. The circumference is almost vertical there, so a short stretch of
    // that column must meet it. One pixel is enough, and the loose thresholds admit a softened
    // edge.
    for (int y = 110; y < 130; ++y) {
        const QRgb p = imagen.pixel(240, y);
        azulEnX5 = azulEnX5 || (qBlue(p) > 200 && qRed(p) < 100 && qGreen(p) < 100);
    }
    EXPECT_TRUE(azulEnX5);
    const QByteArray svg = leer(carpeta / "plot.SVG");
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 320 240\""));
}

// These failures come from the view or the document as a whole and leave nothing to draw: the
// status is 1, the message is complete and the output is not created.
TEST_F(Render, FailuresGoToTheErrorStreamAndWriteNoFile) {
    VistaPrincipal cercano;
    // The two ends differ by 4, which is two steps between neighbouring doubles at this size, yet
    // they are equal to fifteen significant digits. The range is therefore increasing and still
    // fails as too close.
    cercano.xi = "1E16";
    cercano.xf = "10000000000000004";
    VistaPrincipal decreciente;
    decreciente.xi = "5";
    decreciente.xf = "1";
    VistaPrincipal sinEscala;
    sinEscala.escala_x = "";
    struct Caso {
        const char* nombre;
        VistaPrincipal vista;
        std::vector<std::string> opciones;
        // The whole error stream is compared, with its spacing, spelling and line ends, so a
        // changed catalogue text must be changed here too. Cases without --lang expect Spanish.
        std::string err;
    };
    // clang-format off
    const Caso casos[] = {
        {"range too close", cercano, {}, "Error: No se puede graficar.\nCausa: Los valores del rango son demasiado cercanos entre si.  La diferencia tiende a cero en el rango de las x y/o el de las y.\nSolución: Modifique el rango separando mas dichos valores.\nNota: Asegúrese de editar el valor completo.  El mismo puede ser demasiado grande para el campo en que aparece y podría requerir del uso de flechas o mouse para verlo completo.\n"},
        {"range not increasing", decreciente, {"--lang", "EN"}, "Cannot perform requested action.\nReason: \nNext fields must contains increasing numeric values:\nx minimun\nX MAXIMUN\n"},
        {"empty scale field", sinEscala, {"--lang", "EN"}, "No valid definitions or range.\n"},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share one output name, so a picture left by one of them would also show up in
        // the check of the next.
        const std::filesystem::path salida = carpeta / "fallo.png";
        std::vector<std::string> args{"render", unaRecta(c.vista), salida.string()};
        args.insert(args.end(), c.opciones.begin(), c.opciones.end());
        const Salida s = correr(args);
        EXPECT_EQ(s.estado, 1);
        EXPECT_EQ(s.err, c.err);
        EXPECT_FALSE(std::filesystem::exists(salida));
    }
    // The message about an empty document carries the program's own prefix and is in English even
    // without --lang, unlike the catalogue texts above.
    const std::string vacio = documento(VistaPrincipal{}, TablaGraficos{}, "vacio.orv");
    const Salida sinGraficos = correr({"render", vacio, (carpeta / "x.png").string()});
    EXPECT_EQ(sinGraficos.estado, 1);
    EXPECT_EQ(sinGraficos.err, "orv-cli: " + vacio + " has no graphs to plot\n");
    // A document that cannot be opened gives two lines: the catalogue's sentence, then the path
    // with the reason for it.
    const Salida ausente =
        correr({"render", (carpeta / "no.orv").string(), (carpeta / "x.png").string()});
    EXPECT_EQ(ausente.estado, 1);
    EXPECT_EQ(ausente.err,
              "Error: No se pudo abrir el archivo.\norv-cli: " + (carpeta / "no.orv").string() +
                  ": No existe el archivo o la carpeta.\n");
}

// Unlike a bad range, an expression that cannot be understood belongs to one graph. The picture is
// still written, and the failure shows in the message and in status 1, so a caller cannot take an
// existing file as a sign of success.
TEST_F(Render, ACriticalFailureIsReportedAfterThePlotIsDrawnAndExitsWithOne) {
    const std::filesystem::path salida = carpeta / "sintaxis.svg";
    const Salida s = correr({"render", unaRecta({}, "x$"), salida.string(), "--lang", "EN"});
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.err,
              "Cancelled operation.\nReason: Cannot understand expression: 'x$'\nDetail: active "
              "graphic b\n");
    EXPECT_TRUE(std::filesystem::exists(salida));
}

TEST_F(Render, ADocumentsControlCharactersNeverReachTheTerminal) {
    // An equation from elsewhere: a title for the terminal (ESC ] 0 ; ... BEL), a tab, U+009B
    // (a control sequence introducer), a Latin-1 letter and a UTF-8 one. The failure quotes
    // it among the catalogue's own UTF-8 letters.
    struct Caso {
        const char* ecuacion;
        const char* idioma;
        std::string err;
    };
    // clang-format off
    const Caso casos[] = {
        {"x+\x1b]0;hola\x07\xe9", "ES", "Operaci\xc3\xb3n cancelada.\nCausa: Error: No se entiende el elemento: '?]0;hola?\xc3\xa9'\nDetalle: gr\xc3\xa1" "fico activo b\n"},
        {"x+\t\xc2\x9b\xc3\xa9\x85", "EN", "Cancelled operation.\nReason: Cannot understand expression: '??\xc3\xa9?'\nDetail: active graphic b\n"},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ecuacion);
        const std::filesystem::path salida = carpeta / "control.png";
        const Salida s =
            correr({"render", unaRecta({}, c.ecuacion), salida.string(), "--lang", c.idioma});
        EXPECT_EQ(s.estado, 1);
        EXPECT_EQ(s.err, c.err);
    }
}

// The kind of the output is checked through links: the link to the pipe is refused like the pipe
// itself, and the message names the path that was given, not its target.
TEST_F(Render, AnOutputThatIsNoRegularFileIsRefusedBeforeDrawing) {
    const std::string doc = unaRecta({});
    const std::filesystem::path tubo = carpeta / "tubo.png";
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0600), 0);
    // A reader keeps a writer from blocking, so a render that wrote into the pipe would end.
    const int lector = ::open(tubo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lector, 0);
    std::filesystem::create_directory(carpeta / "carpeta.png");
    // The target is relative, so it is resolved from the folder of the link, not from the working
    // directory.
    std::filesystem::create_symlink("tubo.png", carpeta / "enlace.png");
    for (const char* nombre : {"tubo.png", "carpeta.png", "enlace.png"}) {
        const std::string salida = (carpeta / nombre).string();
        const Salida s = correr({"render", doc, salida});
        EXPECT_EQ(s.estado, 1) << nombre;
        EXPECT_EQ(s.err, "No se pudo salvar el archivo.\n" + salida + "\nCausa: No es un archivo común.\n");
    }
    char byte;
    // Without a writer a non-blocking read gives 0, and with a silent one -1; a result of 1 would
    // mean that a byte of the picture had arrived.
    EXPECT_LE(::read(lector, &byte, 1), 0);  // nothing was written into the pipe
    ::close(lector);
    // A refusal must also leave the thing itself in place, neither removed nor replaced by a
    // picture.
    EXPECT_TRUE(std::filesystem::is_fifo(tubo));
    EXPECT_TRUE(std::filesystem::is_directory(carpeta / "carpeta.png"));
    // A regular file is replaced, a link to one writes it.
    escribirBytes(carpeta / "viejo.png", "viejo");
    std::filesystem::create_symlink("viejo.png", carpeta / "aviejo.png");
    // Both names are checked by reading viejo.png, so writing through the link must reach its
    // target and not merely put a new file where the link was.
    for (const char* nombre : {"viejo.png", "aviejo.png"}) {
        EXPECT_EQ(correr({"render", doc, (carpeta / nombre).string()}).estado, 0) << nombre;
        EXPECT_TRUE(leer(carpeta / "viejo.png").startsWith("\x89PNG")) << nombre;
        // The old text is put back so that the second name cannot pass on the picture written by
        // the first.
        escribirBytes(carpeta / "viejo.png", "viejo");
    }
}

// A picture is written as a document is: in place in a folder that admits no new file, under
// the longest name a folder takes, never over a read-only file, nor over the old picture when
// the disk fills up midway; nothing is ever left beside it. The same in every format, the SVG
// written as it is drawn among them.
TEST_F(Render, APictureIsWrittenByTheRulesOfEveryFile) {
    // The document is written before any limit or mode is set, so the failures below can come only
    // from writing the picture. The permission cases presume an ordinary user, since these modes
    // do not stop root.
    const std::string doc = unaRecta({});
    for (const char* extension : {".png", ".svg", ".pdf"}) {
        SCOPED_TRACE(extension);
        const std::filesystem::path cerrada = carpeta / (std::string("cerrada") + extension);
        std::filesystem::create_directory(cerrada);
        const std::filesystem::path foto = cerrada / (std::string("foto") + extension);
        const std::filesystem::path fija = carpeta / (std::string("fija") + extension);
        const std::filesystem::path llena = carpeta / (std::string("llena") + extension);
        // The picture has to exist before its folder is closed to new files; afterwards it can
        // still be rewritten in place, because the file itself stays writable.
        escribirBytes(foto, "viejo");
        ::chmod(foto.c_str(), 0644);
        ::chmod(cerrada.c_str(), 0555);
        escribirBytes(fija, "viejo");
        ::chmod(fija.c_str(), 0444);
        escribirBytes(llena, "viejo");
        // 251 letters and a four-character extension make 255 bytes, the usual limit of a file
        // name. A temporary name formed by adding to this one would not fit.
        const std::string largo = std::string(251, 'n') + extension;
        struct Caso {
            std::filesystem::path ruta;
            int estado;
            const char* error;
            // Cases that leave this out run without a limit on file size. The one that sets it
            // allows 300 bytes, too few for the picture in any of the three formats.
            rlim_t limite = RLIM_INFINITY;
        };
        const Caso casos[] = {
            {foto, 0, ""},
            {carpeta / largo, 0, ""},
            {fija, 1, "Permiso denegado."},
            {cerrada / (std::string("nueva") + extension), 1, "Permiso denegado."},
            {llena, 1, "El archivo es demasiado grande.", 300},
        };
        const QByteArray firma = std::string(extension) == ".png"   ? QByteArray("\x89PNG")
                                 : std::string(extension) == ".svg" ? QByteArray("<?xml")
                                                                    : QByteArray("%PDF");
        for (const Caso& c : casos) {
            // The limit surrounds the render alone: it is set just before and dropped before the
            // results are read. Held any longer, it could also hinder what the test itself writes.
            std::optional<EscrituraLimitada> disco;
            if (c.limite != RLIM_INFINITY) disco.emplace(c.limite);
            const Salida s = correr({"render", doc, c.ruta.string()});
            disco.reset();
            EXPECT_EQ(s.estado, c.estado) << c.ruta << s.err;
            if (c.estado == 0) {
                EXPECT_TRUE(leer(c.ruta).startsWith(firma)) << c.ruta;
            } else {
                EXPECT_EQ(s.err, "No se pudo salvar el archivo.\n" + c.ruta.string() + "\nCausa: " +
                                     c.error + "\n");
            }
        }
        // Both failed outputs must keep their old content, the one refused at once and the one
        // that ran out of room while being written.
        EXPECT_EQ(leerBytes(fija), "viejo");
        EXPECT_EQ(leerBytes(llena), "viejo");
        ::chmod(cerrada.c_str(), 0700);
        // The closed folder must hold its old picture and nothing else: neither the new file that
        // was refused nor a temporary one.
        std::vector<std::string> nombres;
        for (const auto& e : std::filesystem::directory_iterator(cerrada))
            nombres.push_back(e.path().filename().string());
        EXPECT_EQ(nombres, std::vector<std::string>{foto.filename().string()});
    }
    // Here other files are expected, so only names that begin with .orv- are collected; rfind with
    // position 0 tests just the start of the name.
    std::vector<std::string> nombres;
    for (const auto& e : std::filesystem::directory_iterator(carpeta.ruta()))
        if (e.path().filename().string().rfind(".orv-", 0) == 0)
            nombres.push_back(e.path().filename().string());
    EXPECT_EQ(nombres, std::vector<std::string>{}) << "temporary files left";
}

// From 0 to 20000 in steps of 1 there are 20001 members, of which 10000 are drawn. Cutting the
// sheaf is a notice and not a failure: the text goes to the error stream, but the status is 0 and
// the picture is written.
TEST_F(Render, ASheafCutByTheBoundSaysHowManyMembersWereDrawn) {
    TablaGraficos g;
    g.definirGrafico('s', "P+100", {}, 0, tipoHaz,
                     {{"parametro", "P"}, {"inicio", "0"}, {"fin", "20000"}, {"variacion", "1"}});
    g.definirGrafico('t', "x", {}, 0, tipoFuncion, {});
    const std::filesystem::path salida = carpeta / "haz.png";
    const Salida s = correr({"render", documento(VistaPrincipal{}, g, "haz.orv"), salida.string(),
                             "--size", "200x100"});
    EXPECT_EQ(s.estado, 0);
    EXPECT_EQ(s.err, "orv-cli: graph s: only the first 10000 members were drawn\n");
    EXPECT_TRUE(std::filesystem::exists(salida));
}

// --p: each sheaf is its member P alone, the very pixels of that member drawn as a function;
// a P that is no member is refused by the document (1, as the analysis commands refuse it), a P
// that is no number is a bad argument, and a P in a document without a sheaf changes nothing.
TEST_F(Render, WithPASheafIsItsMemberAlone) {
    TablaGraficos g;
    // The members run from -1 in steps of 0,25, so 1,75 is one of them, eleven steps after the
    // start.
    g.definirGrafico('s', "P*x", {}, azul, tipoHaz,
                     {{"parametro", "P"}, {"inicio", "-1"}, {"fin", "2"}, {"variacion", "0,25"}});
    g.definirGrafico('t', "x^2", {}, 0, tipoFuncion, {});
    const std::string haz = documento(VistaPrincipal{}, g, "haz.orv");
    // The graph s is redefined with the same letter and colour in the same table, so the two
    // documents differ in nothing but the sheaf. The first is already on disk and is not affected.
    g.definirGrafico('s', "1,75*x", {}, azul, tipoFuncion, {});
    const std::string recta = documento(VistaPrincipal{}, g, "recta.orv");
    // In each list the document comes first and its options follow. The value of --p is accepted
    // with a decimal comma and with a point.
    for (const auto& [args, png] :
         {std::pair<std::vector<std::string>, const char*>{{haz, "--p", "1,75"}, "miembro.png"},
          {{haz, "--p", "1.75"}, "punto.png"},
          {{haz}, "todos.png"},
          {{recta}, "recta.png"}}) {
        std::vector<std::string> orden{"render", args[0], (carpeta / png).string()};
        orden.insert(orden.end(), args.begin() + 1, args.end());
        const Salida s = correr(orden);
        ASSERT_EQ(s.estado, 0) << png << ": " << s.err;
    }
    EXPECT_EQ(leer(carpeta / "miembro.png"), leer(carpeta / "recta.png"));
    EXPECT_EQ(leer(carpeta / "punto.png"), leer(carpeta / "recta.png"));
    // The whole sheaf must look different from the single member; otherwise the equalities above
    // would hold even if --p did nothing.
    EXPECT_NE(leer(carpeta / "todos.png"), leer(carpeta / "recta.png"));
    {
        const Salida s = correr({"render", recta, (carpeta / "sin_haz.png").string(), "--p", "1"});
        ASSERT_EQ(s.estado, 0) << s.err;
        EXPECT_EQ(s.err, "orv-cli: --p: the document has no sheaf; P is not used\n");
        EXPECT_EQ(leer(carpeta / "sin_haz.png"), leer(carpeta / "recta.png"));
    }
    struct Caso {
        const char* p;
        int estado;
        const char* error;
    };
    // 1,8 lies within the ends but between the members 1,75 and 2, and 9 lies beyond the last one.
    // Both are read as numbers and refused with 1, while uno is not a number and gives the usage
    // text with 2. None of them may leave a picture.
    for (const Caso& c :
         {Caso{"1,8", 1, "P=1,8 is not a member of sheaf s: its members run from -1 to 2"},
          Caso{"9", 1, "P=9 is not a member of sheaf s"}, Caso{"uno", 2, "Usage:"}}) {
        const std::filesystem::path salida = carpeta / "no.png";
        const Salida s = correr({"render", haz, salida.string(), "--p", c.p, "--lang", "EN"});
        EXPECT_EQ(s.estado, c.estado) << c.p;
        EXPECT_NE(s.err.find(c.error), std::string::npos) << s.err;
        EXPECT_FALSE(std::filesystem::exists(salida)) << c.p;
    }
}

// With marks 1E-300 apart, a range of 20 units would hold 2E301 of them, so a loop over the marks
// would never end. The time limit also covers writing the document, and the steady clock is not
// moved by changes of the system time.
TEST_F(Render, ATinyMarkStepRendersAtOnce) {
    VistaPrincipal vista;
    vista.escala_x = "1E-300";
    vista.escala_y = "1E-300";
    vista.definicion = 100;
    const auto comienzo = std::chrono::steady_clock::now();
    const Salida s = correr({"render", unaRecta(vista, "x^2"), (carpeta / "marcas.png").string()});
    EXPECT_EQ(s.estado, 0) << s.err;
    EXPECT_LT(std::chrono::steady_clock::now() - comienzo, std::chrono::milliseconds(500));
}

TEST_F(Render, ADocumentInRadiansIsDrawnInRadians) {
    VistaPrincipal rad;
    rad.angulos = UnidadAngulo::radianes;
    TablaGraficos g;
    // From -10 to 10 this curve makes about three waves in radians, but in degrees it is nearly a
    // straight line that rises to 5 * sen(10) = 0,87.
    g.definirGrafico('b', "sen(x)*5", {}, 0, tipoFuncion, {});
    const std::string enRadianes = documento(rad, g, "rad.orv");
    const std::string enGrados = documento(VistaPrincipal{}, g, "grados.orv");
    // The same curve written in degrees: x radians are x*180/pi degrees.
    g.definirGrafico('b', "sen(x*180/3,14159265358979)*5", {}, 0, tipoFuncion, {});
    const std::string convertido = documento(VistaPrincipal{}, g, "convertido.orv");
    for (const auto& [doc, png] : {std::pair{enRadianes, "rad.png"},
                                   {enGrados, "grados.png"},
                                   {convertido, "convertido.png"}})
        ASSERT_EQ(correr({"render", doc, (carpeta / png).string()}).estado, 0) << doc;
    // The files are compared byte by byte: the unit must act exactly as the conversion written out
    // in the equation does. The difference from the picture in degrees shows that the setting is
    // not ignored.
    EXPECT_EQ(leer(carpeta / "rad.png"), leer(carpeta / "convertido.png"));
    EXPECT_NE(leer(carpeta / "rad.png"), leer(carpeta / "grados.png"));
}

// The <text> elements of an SVG document: where each starts and what it says.
struct TextoSvg {
    double x = 0;
    double y = 0;
    std::string texto;
};

// A plain search and not an XML parser: it takes what stands between the end of the opening tag
// and the next closing one as it is, without decoding entities or looking into nested elements.
std::vector<TextoSvg> textosSvg(const std::string& svg) {
    std::vector<TextoSvg> r;
    auto atributo = [&](std::size_t desde, std::size_t hasta, const std::string& nombre) {
        // The leading space keeps a search for x from matching the end of a longer attribute name.
        const std::size_t p = svg.find(" " + nombre + "=\"", desde);
        // A match past the end of the tag belongs to a later element, so the attribute counts as
        // absent and gives 0.
        if (p == std::string::npos || p > hasta) return 0.0;
        // The 3 skips the space, the equals sign and the opening quote; stod stops by itself at
        // the closing quote.
        return std::stod(svg.substr(p + nombre.size() + 3));
    };
    for (std::size_t p = svg.find("<text"); p != std::string::npos; p = svg.find("<text", p + 1)) {
        const std::size_t cierre = svg.find('>', p);
        const std::size_t fin = svg.find("</text>", cierre);
        TextoSvg t{atributo(p, cierre, "x"), atributo(p, cierre, "y"),
                   svg.substr(cierre + 1, fin - cierre - 1)};
        r.push_back(t);
    }
    return r;
}

TEST_F(Render, ViewOptionsFromTheDocumentOrTheFlags) {
    TablaGraficos g;
    g.definirGrafico('f', "x^2/4", {}, 255, tipoFuncion, {});
    g.definirGrafico('g', "sen(x*30)*3", {}, azul, tipoFuncion, {});
    VistaPrincipal conOpciones;
    // The fields stand for the numbers, the grid and the legend, the same choices as --numbers,
    // --grid and --legend, so a --grid without a value must mean lines.
    conOpciones.opciones = {true, Cuadricula::lineas, true};
    const std::string sin = documento(VistaPrincipal{}, g, "sin.orv");
    const std::string con = documento(conOpciones, g, "con.orv");
    // The lists passed in begin with the command and the document; the output is inserted third,
    // before any flags, and the size goes last.
    auto render = [&](std::vector<std::string> args, const char* salida) {
        const std::string ruta = (carpeta / salida).string();
        args.insert(args.begin() + 2, ruta);
        args.insert(args.end(), {"--size", "800x600"});
        const Salida s = correr(args);
        EXPECT_EQ(s.estado, 0) << s.err;
        EXPECT_EQ(s.err, "");
        return leer(ruta);
    };
    const QByteArray llano = render({"render", sin}, "llano.svg");
    const QByteArray banderas = render({"render", sin, "--numbers", "--grid", "--legend"}, "b.svg");
    // The outputs have different names and are still compared byte by byte, so this holds only
    // while an SVG contains nothing that depends on its own name or the moment of writing.
    EXPECT_EQ(render({"render", con}, "doc.svg"), banderas);
    // A negative flag overrides what the document asks for, and of two contrary flags the later
    // one wins.
    EXPECT_EQ(render({"render", con, "--no-numbers", "--no-grid", "--no-legend"}, "no.svg"), llano);
    EXPECT_EQ(render({"render", sin, "--legend", "--no-legend"}, "ln.svg"), llano);
    EXPECT_NE(render({"render", sin, "--grid=dots"}, "dots.svg"), llano);
    // The plain plot has no text at all, so the texts examined below come from the options.
    EXPECT_FALSE(llano.contains("<text"));

    // The numbers at their marks (-10 to 10 across 800 pixels: 40 a unit, x = 0 at 400) and a
    // legend row per graph.
    const std::vector<TextoSvg> textos = textosSvg(banderas.toStdString());
    std::vector<std::string> leyenda;
    int numerosX = 0;
    for (const TextoSvg& t : textos) {
        double v = 0;
        // A text that reads as a number is a mark's number; anything else is taken as a row of the
        // legend.
        if (!aNumero(t.texto, v)) {
            leyenda.push_back(t.texto);
            continue;
        }
        EXPECT_GE(t.x, 0);
        EXPECT_LT(t.x, 800);
        // Below the x axis at y = 300; those at the borders are pushed inside.
        if (t.y > 300 && t.y < 330 && t.texto != "0" && std::fabs(v) < 10) {
            ++numerosX;
            const double X = 400 + v * 40;
            // The text must span its mark. Its width is estimated at 7 pixels a character with 2
            // to spare: the number 3 has its mark at 520 and may start from 511 to 520.
            EXPECT_LE(t.x, X) << t.texto;
            EXPECT_GE(t.x + 7.0 * static_cast<double>(t.texto.size()) + 2, X) << t.texto;
        }
    }
    // Without a minimum count the checks in the loop would also pass if no number had been drawn
    // below the axis.
    EXPECT_GE(numerosX, 10);
    EXPECT_EQ(leyenda, (std::vector<std::string>{"f(x)=x^2/4", "g(x)=sen(x*30)*3"}));
    EXPECT_TRUE(banderas.contains("#dcdcdc"));
}

TEST_F(Render, BadArgumentsExitWithTwo) {
    // The document is a good one, so status 2 comes from the arguments alone. In the sizes, 0x10
    // is a width of zero and not a hexadecimal number.
    const std::string doc = unaRecta({});
    // clang-format off
    const std::vector<std::vector<std::string>> casos = {
        {"render", doc},
        {"render", doc, "out.jpg"},
        {"render", doc, "out"},
        {"render", doc, "out.png", "--size", "0x10"},
        {"render", doc, "out.png", "--size", "800"},
        {"render", doc, "out.png", "--size", "800x-6"},
        {"render", doc, "out.png", "--size", "99999x100"},
        // Narrower than 100 pixels a plot has no samples.
        {"render", doc, "out.png", "--size", "99x400"},
        {"render", doc, "out.png", "--lang", "FR"},
        {"render", doc, "out.png", "--zoom", "2"},
        {"render", doc, "out.png", "--grid=rayas"},
        {"render", doc, "out.png", "--grid=", "--numbers"},
        {"render", doc, "out.png", "--legend=1"},
    };
    // clang-format on
    for (const auto& args : casos) EXPECT_EQ(correr(args).estado, 2) << args.back();
}

// The narrowest and the flattest pictures the plot can be drawn in.
TEST_F(Render, TheSmallestSizesAreDrawn) {
    // A width of 100 is the least accepted, the other side of the 99 refused above, while the
    // height may go down to a single pixel.
    const std::string doc = unaRecta({});
    for (const char* tamano : {"100x1", "100x100", "400x2"}) {
        const std::filesystem::path salida = carpeta / "chica.png";
        const Salida s = correr({"render", doc, salida.string(), "--size", tamano});
        EXPECT_EQ(s.estado, 0) << tamano << ": " << s.out << s.err;
        EXPECT_TRUE(std::filesystem::exists(salida)) << tamano;
        // The picture is removed so that the next size cannot pass the existence check on the file
        // of this one.
        std::filesystem::remove(salida);
    }
}

}  // namespace
}  // namespace orv
