// SPDX-License-Identifier: GPL-3.0-or-later
// The size of a plot of a 20 000-member sheaf as a picture file: printed into a PDF file the
// way the print window prints it (the plot window's view drawn again on the page, as vectors),
// and written as orv-cli render writes a PDF and an SVG (the same drawing, whole). Prints one
// line "name bytes" for each; the file names and the members' equation (in P; by default
// curves across the whole view) come from the command line:
//   pagina_impresa PAGE.pdf RENDER.pdf RENDER.svg [EQUATION]
#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <string>

#include "model/tipos_grafico.h"
#include "platform/qt/impresora_qt.h"
#include "platform/qt/superficie_qt.h"
#include "ui/plot/nucleo_ventana_grafico.h"
#include "ui/plot/sin_usuario.h"

namespace {

using namespace orv;

class MensajesContados : public Mensajes {
  public:
    void mostrarAtencion(std::string_view) override { ++fallos; }
    void mostrarInformacion(std::string_view) override {}
    void reportarError(std::string_view) override { ++fallos; }
    bool preguntarAceptarCancelar(std::string_view, std::string_view) override { return false; }
    RespuestaGuardar preguntarGuardarCambios() override { return RespuestaGuardar::cancelar; }
    int fallos = 0;
};

long tamano(const std::string& ruta) {
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    if (!f) return -1;
    std::fseek(f, 0, SEEK_END);
    const long n = std::ftell(f);
    std::fclose(f);
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: pagina_impresa PAGE.pdf RENDER.pdf RENDER.svg [EQUATION]\n");
        return 2;
    }
    QGuiApplication aplicacion(argc, argv);
    // The plot window's default size, its picture drawn first as the window draws it.
    constexpr int ancho = 780;
    constexpr int alto = 560;
    Programa programa;
    programa.graficos.definirGrafico(
        's', argc == 5 ? argv[4] : "sen(x*20+P/20)*P/2000", {}, 0x808000, tipoHaz,
        {{"parametro", "P"}, {"inicio", "0"}, {"fin", "19999"}, {"variacion", "1"}});
    programa.parametros = {{"xi", -10.0}, {"xf", 10.0},          {"yi", -10.0},
                           {"yf", 10.0},  {"definicion", 100.0}, {"mantener_prop", false}};
    PlataformaSinUsuario plataforma;
    MensajesContados mensajes;
    SuperficieImagen imagen(ancho, alto);
    NucleoVentanaGrafico ventana(programa, imagen, plataforma, plataforma.servicios(mensajes),
                                 plataforma);
    ventana.cargar();
    if (!ventana.activar() || mensajes.fallos) {
        std::fprintf(stderr, "pagina_impresa: the plot was not drawn\n");
        return 1;
    }

    // The print window's page: the plot at its size in the middle of an A4 page.
    ImpresoraQt impresora(programa.traduccion);
    impresora.imprimirEnArchivo(argv[1]);
    impresora.qprinter().setPageSize(QPageSize(QPageSize::A4));
    FalloImpresion fallo;
    const RectanguloPagina destino{1440, 1440, imagen.anchoDibujable(), imagen.altoDibujable()};
    Superficie* pagina =
        impresora.superficieEn(destino, imagen.anchoDibujable(), imagen.altoDibujable(), fallo);
    if (!pagina || !ventana.dibujarEn(*pagina) || !impresora.terminarDocumento(fallo)) {
        std::fprintf(stderr, "pagina_impresa: printing failed: %s\n", fallo.descripcion.c_str());
        return 1;
    }
    std::printf("page-pdf %ld\n", tamano(argv[1]));

    for (const char* ruta : {argv[2], argv[3]}) {
        const std::string r(ruta);
        const bool svg = r.size() > 4 && r.substr(r.size() - 4) == ".svg";
        std::unique_ptr<SuperficieArchivo> s =
            crearSuperficieArchivo(svg ? FormatoArchivo::svg : FormatoArchivo::pdf, ancho, alto);
        s->escribirEn(r);
        std::string motivo;
        if (!ventana.dibujarEn(*s) || !s->guardar(r, motivo)) {
            std::fprintf(stderr, "pagina_impresa: %s: %s\n", ruta, motivo.c_str());
            return 1;
        }
        std::printf("%s %ld\n", svg ? "render-svg" : "render-pdf", tamano(r));
    }
    return 0;
}
