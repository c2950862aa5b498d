// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/documento.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/texto.h"
#include "files/texto.h"

namespace orv {

namespace {

constexpr std::string_view principal = "[PRINCIPAL]";
constexpr std::string_view vistaPrincipal = "[VISTA PRINCIPAL]";
constexpr std::string_view graficosPrincipal = "[GRAFICOS PRINCIPAL]";
constexpr std::string_view seccionGrafico = "[GRAFICO]";
constexpr std::string_view propiedades = "[PROPIEDADES]";
constexpr std::string_view parametros = "[PARAMETROS]";
constexpr std::string_view finSeccion = " ";

// The lines of a text split at CRLF, taken one by one from a cursor that only moves on.
class Lineas {
  public:
    explicit Lineas(std::string_view texto) : texto_(texto) {}

    bool tomar(std::string_view& linea) {
        if (agotadas_) return false;
        const std::size_t fin = texto_.find(saltoLinea, pos_);
        if (fin == std::string_view::npos) {
            linea = texto_.substr(pos_);
            agotadas_ = true;
        } else {
            linea = texto_.substr(pos_, fin - pos_);
            pos_ = fin + saltoLinea.size();
        }
        return true;
    }

    bool quedan() const { return !agotadas_; }

    // Moves past the line that equals the header exactly; false when the lines run out.
    bool buscar(std::string_view encabezado) {
        std::string_view linea;
        while (tomar(linea))
            if (linea == encabezado) return true;
        return false;
    }

  private:
    std::string_view texto_;
    std::size_t pos_ = 0;
    bool agotadas_ = false;
};

using Entradas = std::vector<std::pair<std::string_view, std::string_view>>;

// A section's entries up to its " " line. A line without "=" repeats the entry before it
// (an empty key and value at the start), which makes the key occur twice unless it is the
// first line. False for a repeated key, a section without its end line, or too many entries.
bool leerEntradas(Lineas& lineas, Entradas& entradas) {
    entradas.clear();
    std::unordered_set<std::string_view> claves;
    std::string_view clave, valor, linea;
    while (lineas.tomar(linea)) {
        if (linea == finSeccion) return true;
        if (const std::size_t igual = linea.find('='); igual != std::string_view::npos) {
            clave = linea.substr(0, igual);
            valor = linea.substr(igual + 1);
        }
        if (entradas.size() >= limiteEntradasSeccion || !claves.insert(clave).second) return false;
        entradas.emplace_back(clave, valor);
    }
    return false;
}

// A value of a document as a message shows it: a long one cut after a few words, at the end
// of a character, with "…".
std::string valorMostrado(std::string_view valor) {
    constexpr std::size_t maximo = 40;
    std::size_t i = 0;
    while (i < valor.size() && i < maximo) i += largoCaracterUtf8(valor, i);
    if (i >= valor.size()) return std::string(valor);
    return std::string(valor.substr(0, i)) + "\xE2\x80\xA6";
}

const std::string_view* buscarEntrada(const Entradas& entradas, std::string_view clave) {
    for (const auto& [k, v] : entradas)
        if (k == clave) return &v;
    return nullptr;
}

std::string_view entrada(const Entradas& entradas, std::string_view clave) {
    const std::string_view* v = buscarEntrada(entradas, clave);
    return v ? *v : std::string_view();
}

// A graph as the document defines it; views into the document's text.
struct Definicion {
    std::string_view ecuacion, codigo;
    std::int32_t color = 0;
    char tipo = '\0';
    Entradas parametros;
};

// Whether every value of the record can be written on its line. Values read from a
// document always can, but compiling removes blanks, so an equation holding a carriage
// return, blanks and a line feed compiles into a code with a line break, which would end its
// line in the next save and make that document unreadable.
bool seGuardaEntero(const Grafico& g) {
    if (g.codigo.find(saltoLinea) != std::string::npos) return false;
    for (const auto& [clave, valor] : g.parametrosGrafico)
        if (valor.find(saltoLinea) != std::string::npos) return false;
    return true;
}

bool demasiadoLargo(std::string_view ecuacion) {
    return ecuacion.size() > limiteEcuacion;
}

void agregarLinea(std::string& texto, std::string_view a, std::string_view b = {}) {
    if (!texto.empty()) texto += saltoLinea;
    texto += a;
    texto += b;
}

}  // namespace

std::string escribirDocumento(const VistaPrincipal& vista, const TablaGraficos& graficos) {
    std::string t;
    agregarLinea(t, "Archivo creado con ORV - ", direccionWebProducto);
    agregarLinea(t, "Advertencia: Se recomienda no modificar estos valores.");
    t += saltoLinea;  // the empty third line
    agregarLinea(t, principal);
    if (vista.angulos == UnidadAngulo::radianes) {
        agregarLinea(t, "version=", "3.0");
        agregarLinea(t, "01.versiones_compatibles=3.0");
    } else {
        agregarLinea(t, "version=", "2.8");
        for (int n = 1; n <= 9; ++n) {
            const std::string numero = "0" + std::to_string(n);
            agregarLinea(t, numero + ".versiones_compatibles=2." + std::to_string(n - 1));
        }
    }
    agregarLinea(t, "sistema=", "Windows");
    agregarLinea(t, "usuario=", "desconocido");
    agregarLinea(t, finSeccion);

    agregarLinea(t, vistaPrincipal);
    for (std::string_view clave : clavesVista)
        agregarLinea(t, std::string(clave) + "=", valorVista(vista, clave));
    if (vista.angulos == UnidadAngulo::radianes)
        agregarLinea(t, std::string(claveVista::angulos) + "=",
                     valorVista(vista, claveVista::angulos));
    for (std::string_view clave : clavesOpcionesVista)
        if (const std::string valor = valorVista(vista, clave); !valor.empty())
            agregarLinea(t, std::string(clave) + "=", valor);
    agregarLinea(t, finSeccion);

    agregarLinea(t, graficosPrincipal);
    for (char nombre = 'a'; nombre <= 'z'; ++nombre) {
        const Grafico& g = graficos.obtenerGrafico(nombre);
        if (!g.definido) continue;
        agregarLinea(t, seccionGrafico);
        agregarLinea(t, propiedades);
        agregarLinea(t, "nombre=", std::string_view(&g.nombre, 1));
        agregarLinea(t, "carpeta=", g.carpeta);
        agregarLinea(t, "codigo=", g.codigo);
        agregarLinea(t, "color=", std::to_string(g.color));
        agregarLinea(t, "ecuacion=", g.ecuacion);
        agregarLinea(t, "tipo=", g.tipo ? std::string_view(&g.tipo, 1) : std::string_view());
        agregarLinea(t, finSeccion);
        agregarLinea(t, parametros);
        for (const auto& [clave, valor] : g.parametrosGrafico) agregarLinea(t, clave + "=", valor);
        agregarLinea(t, finSeccion);
        agregarLinea(t, finSeccion);
    }
    agregarLinea(t, finSeccion);
    return t;
}

bool contieneMarcaVersion(std::string_view texto, std::string_view marca) {
    const std::size_t inicio = texto.find_first_not_of(" \t\r\n");
    if (inicio == std::string_view::npos) return false;
    // A mark has no "v" after its first letter, so candidate matches never overlap and
    // this plain search stays linear in the text.
    for (std::size_t i = inicio; i + marca.size() <= texto.size(); ++i) {
        std::size_t j = 0;
        while (j < marca.size() && minusculaAscii(texto[i + j]) == marca[j]) ++j;
        if (j == marca.size()) return true;
    }
    return false;
}

bool versionCompatible(std::string_view texto) {
    return contieneMarcaVersion(texto, marcaVersion2) || contieneMarcaVersion(texto, marcaVersion3);
}

bool interpretarDocumento(std::string_view texto, VistaPrincipal& vista, TablaGraficos& graficos,
                          std::string& fallo) {
    if (!versionCompatible(texto)) {
        fallo = falloVersion;
        return false;
    }
    fallo = falloFormato;
    Lineas lineas(texto);
    Entradas entradas;

    // The main section is checked only for its form.
    if (!lineas.buscar(principal) || !leerEntradas(lineas, entradas)) return false;

    VistaPrincipal nueva = vista;
    // A document that does not name its unit is in degrees, whatever the last one was in.
    nueva.angulos = UnidadAngulo::grados;
    // The options are the document's own: a document without them shows the plain plot.
    nueva.opciones = {};
    if (!lineas.buscar(vistaPrincipal) || !leerEntradas(lineas, entradas)) return false;
    // An option's value that this reader does not know (a later version's) leaves it off, as
    // older readers ignore the whole key.
    for (const auto& [clave, valor] : entradas) {
        if (fijarCampoVista(nueva, clave, valor) != CampoVista::invalido || esClaveOpcion(clave))
            continue;
        // The unit is a key of ours: the failure names it, as a later version may have
        // written a unit this one does not know.
        if (clave == claveVista::angulos)
            fallo += "\r\n" + std::string(falloUnidadAngulos) + "\r\n" + std::string(clave) + "=" +
                     valorMostrado(valor);
        return false;
    }

    if (!lineas.buscar(graficosPrincipal)) return false;
    // A later block of the same name replaces an earlier one, so only the last of each
    // letter is kept; every block is still checked.
    std::array<std::optional<Definicion>, TablaGraficos::numeroSlots> definiciones;
    Entradas props;
    while (lineas.quedan()) {
        if (!lineas.buscar(propiedades)) break;
        if (!leerEntradas(lineas, props)) return false;
        if (!lineas.buscar(parametros)) break;
        Definicion d;
        if (!leerEntradas(lineas, d.parametros)) return false;
        const std::string_view* nombre = buscarEntrada(props, "nombre");
        if (!nombre || nombre->empty() || !esNombreGrafico(nombre->front())) return false;
        if (const std::string_view* color = buscarEntrada(props, "color");
            color && !leerEntero(*color, d.color))
            return false;
        d.ecuacion = entrada(props, "ecuacion");
        d.codigo = entrada(props, "codigo");
        const std::string_view tipo = entrada(props, "tipo");
        d.tipo = tipo.empty() ? '\0' : tipo.front();
        definiciones[static_cast<std::size_t>(nombre->front() - 'a')] = std::move(d);
    }

    // The graphs are defined in a table of their own first: compiling the equations is the
    // last step that can fail, and the open table is touched only when nothing can.
    TablaGraficos nuevos;
    for (std::size_t i = 0; i < definiciones.size(); ++i) {
        if (!definiciones[i]) continue;
        const Definicion& d = *definiciones[i];
        MapaOrdenado<std::string> mapa;
        for (const auto& [clave, valor] : d.parametros) mapa.set(clave, std::string(valor));
        // Checked before compiling: an equation of megabytes is not compiled only to be refused.
        if (demasiadoLargo(d.ecuacion) || demasiadoLargo(entrada(d.parametros, "ecuacion_xt")) ||
            demasiadoLargo(entrada(d.parametros, "ecuacion_yt")))
            return false;
        const char nombre = static_cast<char>('a' + i);
        nuevos.definirGrafico(nombre, std::string(d.ecuacion), std::string(d.codigo), d.color,
                              d.tipo, std::move(mapa));
        const Grafico& g = nuevos[nombre];
        if (!seGuardaEntero(g) || !codigosCalculables(g) || contieneNulo(g)) return false;
    }
    graficos.limpiarGraficos();
    for (char n = 'a'; n <= 'z'; ++n)
        if (nuevos[n].definido) graficos.guardarGrafico(nuevos[n]);
    vista = std::move(nueva);
    fallo.clear();
    return true;
}

bool cargarDocumento(const std::filesystem::path& ruta, VistaPrincipal& vista,
                     TablaGraficos& graficos, std::string& fallo) {
    std::string texto;
    if (!leerTexto(ruta, texto)) {
        fallo = falloAbrirArchivo;
        return false;
    }
    return interpretarDocumento(texto, vista, graficos, fallo);
}

}  // namespace orv
