// render: a document's plot into a picture file, drawn as the plot window would draw it.
#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "app/programa.h"
#include "cli/argumentos.h"
#include "cli/ordenes.h"
#include "engine/numeros.h"
#include "files/documento.h"
#include "i18n/cajas.h"
#include "platform/superficie_qt.h"
#include "ui/plot/nucleo_grafico.h"

namespace orv {

namespace {

constexpr int anchoPorDefecto = 800;
constexpr int altoPorDefecto = 600;
constexpr int ladoMaximo = 16384;

std::string_view sinBlancos(std::string_view texto) {
    const auto inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string_view::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
}

// A field text read as a number: blanks around it ignored, a decimal comma or point.
bool numeroDeCampo(std::string_view texto, double& valor) {
    return leerNumero(sinBlancos(texto), valor);
}

// "WxH" in pixels.
void leerTamano(const std::string& texto, int& ancho, int& alto) {
    const auto x = texto.find_first_of("xX");
    auto entero = [&](std::string_view parte, int& v) {
        if (parte.empty() || parte.size() > 5) return false;
        v = 0;
        for (char c : parte) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            v = v * 10 + (c - '0');
        }
        return v >= 1 && v <= ladoMaximo;
    };
    const std::string_view t(texto);
    if (x == std::string::npos || !entero(t.substr(0, x), ancho) || !entero(t.substr(x + 1), alto))
        throw ErrorUso{"--size takes WxH, each from 1 to " + std::to_string(ladoMaximo)};
}

// The boxes of the plot become lines on the error stream, their line breaks the terminal's.
void escribirCaja(std::ostream& err, std::string_view texto) {
    std::string linea;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') continue;
        linea += texto[i];
    }
    err << linea << '\n';
}

class VentanaRender : public VentanaGrafico {
  public:
    VentanaRender(std::ostream& err, const Traduccion& t) : err_(err), t_(t) {}

    void mostrarEstado(const std::string&, const std::string&, const std::string&,
                       const std::string&) override {}
    void procesarEventos() override {}
    void graficoActivado(const Grafico&) override {}
    void mostrarAtencion(const std::string& texto) override {
        if (const auto caja = cajaAtencion(t_, texto)) escribirCaja(err_, caja->texto);
    }
    void reportarErrorCritico(const std::string& texto, char nombreActivo) override {
        const std::string nombre = nombreActivo ? std::string(1, nombreActivo) : std::string();
        if (const auto caja = cajaErrorCritico(t_, texto, nombre)) escribirCaja(err_, caja->texto);
    }
    void volverADatos() override {}

  private:
    std::ostream& err_;
    const Traduccion& t_;
};

// The label of a range field as the error report names it, by language.
std::string nombreCampo(const Traduccion& t, std::string_view es, std::string_view en) {
    return std::string(t.idioma == "EN" ? en : es);
}

// The increasing-pair check of the range fields: appends its complaint when the pair is not
// two numbers with the upper one the greater.
bool validarCrecientes(const Traduccion& t, std::string_view inferior, std::string_view superior,
                       const std::string& nombreInferior, const std::string& nombreSuperior,
                       std::string& error) {
    double a = 0;
    double b = 0;
    if (numeroDeCampo(inferior, a) && numeroDeCampo(superior, b) && b > a) return true;
    error += "\r\n" +
             t.traducir("Los siguientes campos deben contener valores numéricos crecientes:") +
             "\r\n" + nombreInferior;
    if (nombreSuperior != nombreInferior) error += "\r\n" + nombreSuperior;
    return false;
}

bool marcasPedidas(std::string_view escala) {
    return !escala.empty() && sinBlancos(escala) != "0";
}

}  // namespace

int ordenRender(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    const Argumentos a = leerArgumentos(args, {"--size", "--lang"});
    if (a.posicionales.size() != 2) throw ErrorUso{"render takes FILE.orv and OUT"};
    const std::string& destino = a.posicionales[1];
    const std::optional<FormatoArchivo> formato = formatoDeRuta(destino);
    if (!formato) throw ErrorUso{"OUT must end in .png, .svg or .pdf"};
    int ancho = anchoPorDefecto;
    int alto = altoPorDefecto;
    if (const std::string* tamano = a.opcion("--size")) leerTamano(*tamano, ancho, alto);

    Programa programa;
    fijarIdioma(programa.traduccion, a);
    const Traduccion& t = programa.traduccion;
    std::string fallo;
    if (!cargarDocumento(a.posicionales[0], programa.vista, programa.graficos, fallo)) {
        escribirCaja(err, t.traducir(fallo));
        return 1;
    }

    // As "Graficar" prepares the plot from the view fields.
    const VistaPrincipal& v = programa.vista;
    programa.usarEscalaX = marcasPedidas(v.escala_x);
    programa.usarEscalaY = marcasPedidas(v.escala_y);
    std::string error;
    const bool x = validarCrecientes(t, v.xi, v.xf, nombreCampo(t, "x mínimo", "x minimun"),
                                     nombreCampo(t, "X MÁXIMO", "X MAXIMUN"), error);
    const bool y = validarCrecientes(t, v.yi, v.yf, nombreCampo(t, "y mínimo", "y minimun"),
                                     nombreCampo(t, "Y MÁXIMO", "Y MAXIMUN"), error);
    if (!x || !y) {
        if (const auto caja = cajaError(t, error)) escribirCaja(err, caja->texto);
        return 1;
    }
    double xi = 0, xf = 0, yi = 0, yf = 0;
    if (!numeroDeCampo(v.escala_x, programa.escalaX) ||
        !numeroDeCampo(v.escala_y, programa.escalaY) || !numeroDeCampo(v.xi, xi) ||
        !numeroDeCampo(v.xf, xf) || !numeroDeCampo(v.yi, yi) || !numeroDeCampo(v.yf, yf)) {
        escribirCaja(err, t.traducir("Datos no válidos en declaraciones y/o rango."));
        return 1;
    }
    programa.parametros.clear();
    programa.parametros.set("xi", xi);
    programa.parametros.set("xf", xf);
    programa.parametros.set("yi", yi);
    programa.parametros.set("yf", yf);
    programa.parametros.set("mantener_prop", v.proporcional);
    programa.parametros.set("definicion", static_cast<double>(v.definicion));
    const ValoresInicioGrafico valoresInicio{programa.escalaX, programa.escalaY,
                                             programa.usarEscalaX, programa.usarEscalaY};

    // As the plot window does when it becomes active.
    std::unique_ptr<SuperficiePintor> superficie = crearSuperficieArchivo(*formato, ancho, alto);
    VentanaRender ventana(err, t);
    Grafico activo = programa.graficos.anteriorGrafico();
    NucleoGrafico nucleo(*superficie, ventana, programa.evaluador, programa.graficos, t,
                         valoresInicio, activo);
    nucleo.cargarVista(programa.parametros);
    if (!nucleo.redibujar()) return 1;
    if (!superficie->guardar(destino, fallo)) {
        err << "orv-cli: cannot write " << destino << ": " << fallo << '\n';
        return 1;
    }
    return 0;
}

}  // namespace orv
