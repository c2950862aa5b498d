// SPDX-License-Identifier: GPL-3.0-or-later
// The view settings of the main window as a plain record: what its fields hold and what the
// section "[VISTA PRINCIPAL]" of a document stores.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/biblioteca.h"

namespace orv {

// What the plot shows beyond the axes and the graphs. All off is the plain plot.
enum class Cuadricula { ninguna, lineas, puntos };

struct OpcionesVista {
    bool numerosEjes = false;  // the values of the axis marks
    Cuadricula cuadricula = Cuadricula::ninguna;
    bool leyenda = false;  // a box listing every graph with its colour

    bool algunaActiva() const {
        return numerosEjes || cuadricula != Cuadricula::ninguna || leyenda;
    }
    friend bool operator==(const OpcionesVista&, const OpcionesVista&) = default;
};

struct VistaPrincipal {
    // Texts as typed: they are read as numbers only when plotting starts.
    std::string xi = "-10";
    std::string xf = "10";
    std::string yi = "-10";
    std::string yf = "10";
    std::string escala_x = "1";
    std::string escala_y = "1";
    bool proporcional = false;
    int definicion = 25;  // the quality slider, 1 to 100
    // The unit of the document's angles. Documents in degrees do not name it.
    UnidadAngulo angulos = UnidadAngulo::grados;
    OpcionesVista opciones;

    friend bool operator==(const VistaPrincipal&, const VistaPrincipal&) = default;
};

inline constexpr int definicionMinima = 1;
inline constexpr int definicionMaxima = 100;

// The keys of the view section: the names of the record's fields.
namespace claveVista {
inline constexpr std::string_view xi = "xi";
inline constexpr std::string_view xf = "xf";
inline constexpr std::string_view yi = "yi";
inline constexpr std::string_view yf = "yf";
inline constexpr std::string_view definicion = "definicion";
inline constexpr std::string_view proporcional = "proporcional";
inline constexpr std::string_view escala_x = "escala_x";
inline constexpr std::string_view escala_y = "escala_y";
// Written only for radians, after the keys of clavesVista; read with the values below.
inline constexpr std::string_view angulos = "angulos";
inline constexpr std::string_view angulosRadianes = "rad";
inline constexpr std::string_view angulosGrados = "grados";
// The view options: written only when set, so a document without them keeps its bytes.
inline constexpr std::string_view numeros_ejes = "numeros_ejes";
inline constexpr std::string_view cuadricula = "cuadricula";
inline constexpr std::string_view leyenda = "leyenda";
// The value of "cuadricula" for dots at the crossings; "1" means lines.
inline constexpr std::string_view cuadriculaPuntos = "puntos";
}  // namespace claveVista

// The keys in the order documents write them.
inline constexpr std::array<std::string_view, 8> clavesVista = {
    claveVista::xi,         claveVista::xf,           claveVista::yi,       claveVista::yf,
    claveVista::definicion, claveVista::proporcional, claveVista::escala_x, claveVista::escala_y};

// The option keys in the order documents write them, after the others and only when set.
inline constexpr std::array<std::string_view, 3> clavesOpcionesVista = {
    claveVista::numeros_ejes, claveVista::cuadricula, claveVista::leyenda};

bool esClaveOpcion(std::string_view clave);

// The value of a view key as a document writes it: the texts unchanged, the slider in
// decimal, the proportional box as "1" or "0", the angles as "rad" or "grados", an option as
// "1" ("puntos" for a grid of dots), empty when it is off. Empty for a key that is not a view
// key.
std::string valorVista(const VistaPrincipal& vista, std::string_view clave);

enum class CampoVista { aplicado, desconocido, invalido };

// Sets a field from its document entry as the loader does: the texts unchanged; "definicion"
// read as a whole number and kept within the slider's range; "proporcional" read as a whole
// number, non-zero meaning checked; "angulos" as "rad" or "grados"; an option likewise as a
// whole number, "cuadricula" also taking "puntos" (letter case and outer blanks ignored). A
// value that is none of these is invalido and changes nothing; a key that is not a view key
// is desconocido.
CampoVista fijarCampoVista(VistaPrincipal& vista, std::string_view clave, std::string_view valor);

// A whole number as documents store colours and switches: optional blanks around, an optional
// sign and decimal digits, within 32 bits.
bool leerEntero(std::string_view texto, std::int32_t& valor);

}  // namespace orv
