// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the main window's controls and menu items, as its captions, its rules and
// the window itself call them.
#pragma once

#include <array>
#include <string_view>

namespace orv::controlPrincipal {

inline constexpr std::string_view frmDatosIni = "frmDatosIni";
inline constexpr std::string_view fraRango = "fraRango";
inline constexpr std::string_view txtRanXi = "txtRanXi";
inline constexpr std::string_view LblXMinimo = "LblXMinimo";
inline constexpr std::string_view txtRanXf = "txtRanXf";
inline constexpr std::string_view LblXMaximo = "LblXMaximo";
inline constexpr std::string_view txtRanYi = "txtRanYi";
inline constexpr std::string_view LblYMinimo = "LblYMinimo";
inline constexpr std::string_view txtRanYf = "txtRanYf";
inline constexpr std::string_view LblYMaximo = "LblYMaximo";
inline constexpr std::string_view fraEscala = "fraEscala";
inline constexpr std::string_view txtEscalaX = "txtEscalaX";
inline constexpr std::string_view LblMarcasX = "LblMarcasX";
inline constexpr std::string_view txtEscalaY = "txtEscalaY";
inline constexpr std::string_view LblMarcasY = "LblMarcasY";
inline constexpr std::string_view fraCalidad = "fraCalidad";
inline constexpr std::string_view Slider1 = "Slider1";
inline constexpr std::string_view ctDef = "ctDef";
inline constexpr std::string_view chkProporcional = "chkProporcional";
// The document's angle unit, a pair of options in the range frame.
inline constexpr std::string_view LblAngulos = "LblAngulos";
inline constexpr std::string_view optGrados = "optGrados";
inline constexpr std::string_view optRadianes = "optRadianes";
inline constexpr std::string_view fraGraficos = "fraGraficos";
inline constexpr std::string_view listaG = "listaG";
inline constexpr std::string_view CmdAgregar = "CmdAgregar";
inline constexpr std::string_view CmdModificar = "CmdModificar";
inline constexpr std::string_view CmdBorrar = "CmdBorrar";
inline constexpr std::string_view CmdGraficarLista = "CmdGraficarLista";
// The graph editor has a constant of the same name in controlEditor. The namespaces keep them
// apart, so qualify the name where both headers are included.
inline constexpr std::string_view mArchivo = "mArchivo";
inline constexpr std::string_view mNuevo = "mNuevo";
inline constexpr std::string_view mAbrir = "mAbrir";
inline constexpr std::string_view mGuardar = "mGuardar";
inline constexpr std::string_view mGuardarComo = "mGuardarComo";
inline constexpr std::string_view mLinea1 = "mLinea1";
inline constexpr std::string_view mSalir = "mSalir";
// The Edit menu: undo and redo of the document's edits.
inline constexpr std::string_view mEdicion = "mEdicion";
inline constexpr std::string_view mDeshacer = "mDeshacer";
inline constexpr std::string_view mRehacer = "mRehacer";
inline constexpr std::string_view mOpciones = "mOpciones";
inline constexpr std::string_view mLenguaje = "mLenguaje";
inline constexpr std::string_view mEspanol = "mEspanol";
inline constexpr std::string_view mEnglish = "mEnglish";
inline constexpr std::string_view mConfirmarBorrado = "mConfirmarBorrado";
// The view options of the document, for its plots.
inline constexpr std::string_view mVer = "mVer";
inline constexpr std::string_view mNumerosEjes = "mNumerosEjes";
inline constexpr std::string_view mCuadricula = "mCuadricula";
inline constexpr std::string_view mLeyenda = "mLeyenda";
inline constexpr std::string_view mLinea3 = "mLinea3";
inline constexpr std::string_view mCuadriculaLineas = "mCuadriculaLineas";
inline constexpr std::string_view mCuadriculaPuntos = "mCuadriculaPuntos";
inline constexpr std::string_view mAyuda = "mAyuda";
inline constexpr std::string_view mTemasDeAyuda = "mTemasDeAyuda";
inline constexpr std::string_view mComoConseguirEstePrograma = "mComoConseguirEstePrograma";
// Written with a small l, unlike mLinea1 and mLinea3. Comparison of string views is
// case-sensitive, so "mLinea2" would not match.
inline constexpr std::string_view mlinea2 = "mlinea2";
inline constexpr std::string_view mAcercaDeOrv = "mAcercaDeOrv";

// Every name above: the core refuses any other.
// clang-format off
inline constexpr std::array<std::string_view, 55> todos = {
    frmDatosIni, fraRango, txtRanXi, LblXMinimo, txtRanXf, LblXMaximo, txtRanYi, LblYMinimo,
    txtRanYf, LblYMaximo, fraEscala, txtEscalaX, LblMarcasX, txtEscalaY, LblMarcasY,
    fraCalidad, Slider1, ctDef, chkProporcional, fraGraficos, listaG, CmdAgregar,
    CmdModificar, CmdBorrar, CmdGraficarLista, mArchivo, mNuevo, mAbrir, mGuardar,
    mGuardarComo, mLinea1, mSalir, mOpciones, mLenguaje, mEspanol, mEnglish,
    mConfirmarBorrado, mAyuda, mTemasDeAyuda, mComoConseguirEstePrograma, mlinea2,
    mAcercaDeOrv, LblAngulos, optGrados, optRadianes, mVer, mNumerosEjes, mCuadricula,
    mLeyenda, mLinea3, mCuadriculaLineas, mCuadriculaPuntos, mEdicion, mDeshacer, mRehacer};
// clang-format on

}  // namespace orv::controlPrincipal
