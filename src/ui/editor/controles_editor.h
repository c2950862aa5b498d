// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the graph editor's controls and menu items, as its fields, its captions and
// the window itself call them. Tabs and menu items are named by their array and index.
#pragma once

#include <array>
#include <string_view>

namespace orv::controlEditor {

inline constexpr std::string_view frmAdmGraficos = "frmAdmGraficos";
inline constexpr std::string_view mArchivo = "mArchivo";
inline constexpr std::string_view mInsertarFuncion = "mInsertarFuncion";
inline constexpr std::string_view FraEncabezado = "FraEncabezado";
inline constexpr std::string_view LblEncabNombre = "LblEncabNombre";
inline constexpr std::string_view cboNombre = "cboNombre";
inline constexpr std::string_view LblEncabColor = "LblEncabColor";
inline constexpr std::string_view FondoColor = "FondoColor";
inline constexpr std::string_view shpColor = "shpColor";
inline constexpr std::string_view LblEncabTipo = "LblEncabTipo";
inline constexpr std::string_view ImgTipo = "ImgTipo";
inline constexpr std::string_view TabStrip1 = "TabStrip1";
// The frames, this one and FraC, FraE, FraP, FraT, FraH, FraZ and FraR, are what marco returns for
// the letter that ends their name.
inline constexpr std::string_view FraF = "FraF";
inline constexpr std::string_view LblFnombre = "LblFnombre";
// Its text becomes the graph's equation as typed, once it has passed the checks for emptiness,
// parentheses, cycles and evaluation.
inline constexpr std::string_view txtFuncion = "txtFuncion";
inline constexpr std::string_view FraC = "FraC";
inline constexpr std::string_view LblFraCcentro = "LblFraCcentro";
inline constexpr std::string_view LblFraCx = "LblFraCx";
// The centre, stored under h and k; both coordinates must be numbers whose squares stay within the
// double range.
inline constexpr std::string_view txtCX = "txtCX";
inline constexpr std::string_view LblFraCy = "LblFraCy";
inline constexpr std::string_view txtCY = "txtCY";
inline constexpr std::string_view LblFraCradio = "LblFraCradio";
// Stored under r; it goes through the positive check and the one on its square.
inline constexpr std::string_view txtCRadio = "txtCRadio";
inline constexpr std::string_view FraE = "FraE";
inline constexpr std::string_view LblFraEcentro = "LblFraEcentro";
inline constexpr std::string_view LblFraEx = "LblFraEx";
inline constexpr std::string_view txtEX = "txtEX";
inline constexpr std::string_view LblFraEy = "LblFraEy";
inline constexpr std::string_view txtEY = "txtEY";
inline constexpr std::string_view LblFraEsemieje = "LblFraEsemieje";
inline constexpr std::string_view LblFraEmayor = "LblFraEmayor";
// Stored under a, and checked as the upper value of the pair it forms with txtEMenor.
inline constexpr std::string_view txtEMayor = "txtEMayor";
inline constexpr std::string_view LblFraEmenor = "LblFraEmenor";
// Stored under b, and checked as the lower value of that pair.
inline constexpr std::string_view txtEMenor = "txtEMenor";
inline constexpr std::string_view FraP = "FraP";
inline constexpr std::string_view LblFraPfoco = "LblFraPfoco";
inline constexpr std::string_view LblFraPx = "LblFraPx";
// With txtPY this is the focus, not the vertex: the x passes to h unchanged, while the y is
// lowered by half of txtPDirectriz to give k.
inline constexpr std::string_view txtPX = "txtPX";
inline constexpr std::string_view LblFraPy = "LblFraPy";
inline constexpr std::string_view txtPY = "txtPY";
inline constexpr std::string_view LblFraPdistFocoDirectriz = "LblFraPdistFocoDirectriz";
inline constexpr std::string_view Label24 = "Label24";
// The distance d from focus to directrix, stored under p; the opening is a = 1 / (d + d), so 0 is
// refused.
inline constexpr std::string_view txtPDirectriz = "txtPDirectriz";
inline constexpr std::string_view FraT = "FraT";
inline constexpr std::string_view LblFraTxt = "LblFraTxt";
// With txtTy, one of the two equations of a parametric curve, stored as ecuacion_xt and
// ecuacion_yt; each is tested on its own.
inline constexpr std::string_view txtTx = "txtTx";
inline constexpr std::string_view LblFraTyt = "LblFraTyt";
inline constexpr std::string_view txtTy = "txtTy";
// The range of t runs from here to txtTfin in steps of txtTvariacion; the three are stored as
// inicio, fin and variacion and must fit together, with the start before the end and a positive
// step.
inline constexpr std::string_view txtTinicio = "txtTinicio";
inline constexpr std::string_view LblFraTt = "LblFraTt";
inline constexpr std::string_view txtTfin = "txtTfin";
inline constexpr std::string_view LblFraTvariacion = "LblFraTvariacion";
inline constexpr std::string_view txtTvariacion = "txtTvariacion";
inline constexpr std::string_view FraH = "FraH";
inline constexpr std::string_view LblFraHcentro = "LblFraHcentro";
inline constexpr std::string_view LblFraHx = "LblFraHx";
inline constexpr std::string_view txtHX = "txtHX";
inline constexpr std::string_view LblFraHy = "LblFraHy";
inline constexpr std::string_view txtHY = "txtHY";
inline constexpr std::string_view LblFraHdistDelCentro = "LblFraHdistDelCentro";
inline constexpr std::string_view LblFraHvertice = "LblFraHvertice";
// The distance from centre to vertex, stored under a; it is the lower value of the pair checked
// with txtHFoco.
inline constexpr std::string_view txtHVertice = "txtHVertice";
inline constexpr std::string_view LblFraHfocus = "LblFraHfocus";
// The distance from centre to focus, stored under c, not b.
inline constexpr std::string_view txtHFoco = "txtHFoco";
inline constexpr std::string_view FraZ = "FraZ";
inline constexpr std::string_view LblZNombre = "LblZNombre";
// One equation for a whole sheaf of curves, checked for its parameter P, whose values come from
// the three range fields below.
inline constexpr std::string_view txtZFuncion = "txtZFuncion";
inline constexpr std::string_view LblFraZrange = "LblFraZrange";
// Start of the range of P, not of the curve's variable; with txtZfin and txtZvariacion it is
// stored under the same three keys that a parametric curve uses for t.
inline constexpr std::string_view txtZinicio = "txtZinicio";
inline constexpr std::string_view Label26 = "Label26";
inline constexpr std::string_view txtZfin = "txtZfin";
inline constexpr std::string_view LblFraZvariacion = "LblFraZvariacion";
inline constexpr std::string_view txtZvariacion = "txtZvariacion";
// The polar curve's frame: r(t) and the range and step of t, as the parametric frame has.
inline constexpr std::string_view FraR = "FraR";
inline constexpr std::string_view LblFraRr = "LblFraRr";
// The text of r(t), from which the x(t) and y(t) of the stored parametric curve are made.
inline constexpr std::string_view txtRr = "txtRr";
// Start of the range of t; with txtRfin and txtRvariacion it gets the same checks as the range
// fields of the parametric frame.
inline constexpr std::string_view txtRinicio = "txtRinicio";
inline constexpr std::string_view LblFraRt = "LblFraRt";
inline constexpr std::string_view txtRfin = "txtRfin";
inline constexpr std::string_view LblFraRvariacion = "LblFraRvariacion";
inline constexpr std::string_view txtRvariacion = "txtRvariacion";
inline constexpr std::string_view bAceptar = "bAceptar";
inline constexpr std::string_view bCancelar = "bCancelar";

// The File menu's only item, archivo[1].
inline constexpr std::array<std::string_view, 2> archivo = {"", "archivo(1)"};
// The Insert menu's items, insertar[1] to insertar[14].
// clang-format off
inline constexpr std::array<std::string_view, 15> insertar = {
    "", "insertar(1)", "insertar(2)", "insertar(3)", "insertar(4)", "insertar(5)",
    "insertar(6)", "insertar(7)", "insertar(8)", "insertar(9)", "insertar(10)",
    "insertar(11)", "insertar(12)", "insertar(13)", "insertar(14)"};
// clang-format on

// The type letters that have a tab, in the order of the tabs.
inline constexpr std::string_view tiposPestanas = "FCEPTHZR";

// The tab and the frame of a type letter; empty for a letter without one.
constexpr std::string_view pestana(char tipo) {
    // Must follow the order of tiposPestanas, since the letter's position there is the index here:
    // 'E' is at 2 and gives "TabStrip1(E)". A new letter has to be added to that string, to this
    // array and to the one in marco, at the same position in each.
    constexpr std::array<std::string_view, 8> pestanas = {
        "TabStrip1(F)", "TabStrip1(C)", "TabStrip1(E)", "TabStrip1(P)",
        "TabStrip1(T)", "TabStrip1(H)", "TabStrip1(Z)", "TabStrip1(R)"};
    const auto i = tiposPestanas.find(tipo);
    // The test for npos has to come before the indexing, as an unknown letter would otherwise read
    // far outside the array.
    return i == std::string_view::npos ? std::string_view() : pestanas[i];
}
// Looks the letter up as pestana does, so both agree on which letters exist: 'R' is at 7 and gives
// FraR.
constexpr std::string_view marco(char tipo) {
    constexpr std::array<std::string_view, 8> marcos = {FraF, FraC, FraE, FraP,
                                                        FraT, FraH, FraZ, FraR};
    const auto i = tiposPestanas.find(tipo);
    return i == std::string_view::npos ? std::string_view() : marcos[i];
}

// Every name above: the core refuses any other.
// clang-format off
inline constexpr std::array<std::string_view, 106> todos = {
    frmAdmGraficos, mArchivo, mInsertarFuncion, FraEncabezado, LblEncabNombre, cboNombre,
    LblEncabColor, FondoColor, shpColor, LblEncabTipo, ImgTipo, TabStrip1, FraF, LblFnombre,
    txtFuncion, FraC, LblFraCcentro, LblFraCx, txtCX, LblFraCy, txtCY, LblFraCradio,
    txtCRadio, FraE, LblFraEcentro, LblFraEx, txtEX, LblFraEy, txtEY, LblFraEsemieje,
    LblFraEmayor, txtEMayor, LblFraEmenor, txtEMenor, FraP, LblFraPfoco, LblFraPx, txtPX,
    LblFraPy, txtPY, LblFraPdistFocoDirectriz, Label24, txtPDirectriz, FraT, LblFraTxt,
    txtTx, LblFraTyt, txtTy, txtTinicio, LblFraTt, txtTfin, LblFraTvariacion, txtTvariacion,
    FraH, LblFraHcentro, LblFraHx, txtHX, LblFraHy, txtHY, LblFraHdistDelCentro,
    LblFraHvertice, txtHVertice, LblFraHfocus, txtHFoco, FraZ, LblZNombre, txtZFuncion,
    LblFraZrange, txtZinicio, Label26, txtZfin, LblFraZvariacion, txtZvariacion, bAceptar,
    bCancelar, archivo[1], insertar[1], insertar[2], insertar[3], insertar[4], insertar[5],
    insertar[6], insertar[7], insertar[8], insertar[9], insertar[10], insertar[11],
    insertar[12], insertar[13], insertar[14], pestana('F'), pestana('C'), pestana('E'),
    pestana('P'), pestana('T'), pestana('H'), pestana('Z'), FraR, LblFraRr, txtRr, txtRinicio,
    LblFraRt, txtRfin, LblFraRvariacion, txtRvariacion, pestana('R')};
// clang-format on

}  // namespace orv::controlEditor
