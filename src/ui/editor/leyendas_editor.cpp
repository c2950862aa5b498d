#include "ui/editor/leyendas_editor.h"

#include <array>

namespace orv {

namespace {

constexpr std::array<FilaLeyenda, 52> kLeyendas{{
    {"FraEncabezado", "Encabezado", "Header"},
    {"LblEncabColor", "Color", "Color"},
    {"LblEncabNombre", "Nombre", "Name"},
    {"LblEncabTipo", "Tipo", "Type"},
    {"FraF", "Declaración de la función", "Function"},
    {"FraT", "Parametrica", "Parametric"},
    {"LblFraTvariacion", "Variación=", "Step="},
    {"LblFraZvariacion", "Variación=", "Step="},
    {"LblFraZrange", "Rango", "Range"},
    {"FraP", "Parábola", "Parabola"},
    {"LblFraPfoco", "Foco", "Focus"},
    {"LblFraPdistFocoDirectriz", "Distancia foco-directriz", "Guideline-focus distance"},
    {"FraC", "Circunferencia", "Circumference"},
    {"LblFraCcentro", "Centro", "Center"},
    {"LblFraCradio", "Radio=", "Radio="},
    {"FraE", "Elipse", "Ellipse"},
    {"LblFraEcentro", "Centro", "Center"},
    {"LblFraEsemieje", "Semi-Eje", "Semi-Axis"},
    {"LblFraEmayor", "Mayor=", "Major="},
    {"LblFraEmenor", "Menor=", "Minor="},
    {"FraH", "Hiperbola", "Hyperbola"},
    {"LblFraHdistDelCentro", "Dist. del Centro a el", "Dist. from center to"},
    {"LblFraHcentro", "Centro", "Center"},
    {"LblFraHvertice", "Vértice=", "Vertex="},
    {"LblFraHfocus", "Foco=", "Focus="},
    {"FraZ", "Declaración del Haz de funciones", "Sheaf definition"},
    {"TabStrip1(F)", "Función", "Function"},
    {"TabStrip1(C)", "Circunferencia", "Circumference"},
    {"TabStrip1(E)", "Elipse", "Ellipse"},
    {"TabStrip1(P)", "Parábola", "Parabola"},
    {"TabStrip1(T)", "Paramétrica", "Parametric"},
    {"TabStrip1(H)", "Hiperbola", "Hyperbola"},
    {"TabStrip1(Z)", "Haz", "Sheaf"},
    {"bAceptar", "&Aceptar", "&OK"},
    {"bCancelar", "&Cancelar", "&Cancel"},
    {"mArchivo", "&Archivo", "&File"},
    {"archivo(1)", "&Salir", "&Exit"},
    {"mInsertarFuncion", "&Insertar", "&Insert"},
    {"insertar(1)", "Logaritmo base 10", "logarithm base 10"},
    {"insertar(2)", "Logaritmo neperiano", "logarithm base e"},
    {"insertar(3)", "-", "-"},
    {"insertar(4)", "Arcotangente", "Arctangent"},
    {"insertar(5)", "Coseno", "Cosine"},
    {"insertar(6)", "Seno", "Sine"},
    {"insertar(7)", "Tangente", "Tangent"},
    {"insertar(8)", "-", "-"},
    {"insertar(9)", "Factorial", "Factorial"},
    {"insertar(10)", "Potencia de e", "e powered"},
    {"insertar(11)", "Raiz cuadrada", "Square"},
    {"insertar(12)", "Raiz triple", "Triple"},
    {"insertar(13)", "Signo", "Sign"},
    {"insertar(14)", "Valor absoluto", "Absolute value"},
}};

constexpr std::array<LeyendaFija, 14> kFijas{{
    {"LblFraTxt", "X(t)="},
    {"LblFraTyt", "Y(t)="},
    {"LblFraTt", "<= t <="},
    {"Label26", "<= P <="},
    {"Label24", "="},
    {"LblFraPx", "X="},
    {"LblFraCx", "X="},
    {"LblFraEx", "X="},
    {"LblFraHx", "X="},
    {"LblFraPy", "Y="},
    {"LblFraCy", "Y="},
    {"LblFraEy", "Y="},
    {"LblFraHy", "Y="},
    {"FondoColor", "Cambiar color del gráfico"},  // the swatch's tooltip
}};

}  // namespace

std::span<const FilaLeyenda> leyendasEditor() {
    return kLeyendas;
}

std::optional<std::string_view> leyendaEditor(std::string_view control, std::string_view idioma) {
    if (idioma != "ES" && idioma != "EN") return std::nullopt;
    for (const FilaLeyenda& f : kLeyendas)
        if (f.control == control) return idioma == "ES" ? f.es : f.en;
    return std::nullopt;
}

std::span<const LeyendaFija> leyendasFijasEditor() {
    return kFijas;
}

std::string leyendaNombreFuncion(std::string_view nombre) {
    return std::string(nombre) + "(x)=";
}

std::string leyendaNombreHaz(std::string_view nombre, std::string_view parametro) {
    return std::string(nombre) + "(x," + std::string(parametro) + ")=";
}

std::string tituloEditor(const Traduccion& t, bool modoAgregar) {
    return t.traducir(modoAgregar ? "Agregar nuevo gráfico" : "Modificar gráfico");
}

}  // namespace orv
