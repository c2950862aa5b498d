// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tabla_graficos.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/compilador.h"
#include "engine/evaluador.h"
#include "i18n/traduccion.h"

namespace orv {
namespace {

using Mapa = MapaOrdenado<std::string>;

// Lists the parameter keys in their stored order, so that a failed comparison prints the order by
// itself, without the values.
std::vector<std::string> claves(const Mapa& m) {
    std::vector<std::string> r;
    for (const auto& [clave, valor] : m) r.push_back(clave);
    return r;
}

// Counts the graphs in use by reading the flag of each slot from a to z. It does not rely on
// numeroGraficos, so comparing the two shows whether the table's own count has drifted from its
// slots.
int enUso(const TablaGraficos& tabla) {
    int n = 0;
    for (char c = 'a'; c <= 'z'; ++c) n += tabla[c].definido ? 1 : 0;
    return n;
}

TEST(TablaGraficos, StartsEmpty) {
    const TablaGraficos tabla;
    EXPECT_EQ(tabla.numeroGraficos(), 0);
    for (char c = 'a'; c <= 'z'; ++c) {
        // A slot never used is equal to a default record, so it does not even carry its own letter
        // as its name.
        EXPECT_EQ(tabla.obtenerGrafico(c), Grafico{}) << c;
        EXPECT_EQ(tabla.codigoDe(c), "") << c;
    }
}

TEST(TablaGraficos, DefinitionDerivesTheCodesByType) {
    // The maps of the three conics below arrive with both halves of the curve already worked out.
    // The table takes codigo1 as the code of the graph, and codigo2 is reachable only through the
    // map.
    const Mapa conica{{"h", "0"},
                      {"k", "0"},
                      {"r", "2"},
                      {"codigo1", "7@((2)^2-((0)-x)^2)+(0)"},
                      {"codigo2", "-7@((2)^2-((0)-x)^2)+(0)"}};
    const Mapa elipse{{"h", "1"},
                      {"k", "2"},
                      {"a", "3"},
                      {"b", "1"},
                      {"codigo1", "7@((1-(x-(1))^2/(3)^2)*(1)^2)+(2)"},
                      {"codigo2", "-7@((1-(x-(1))^2/(3)^2)*(1)^2)+(2)"}};
    const Mapa hiperbola{{"h", "0"},
                         {"k", "0"},
                         {"a", "1"},
                         {"c", "2"},
                         {"codigo1", "7@(((x-(0))^2/(1)^2-1)*((2)^2-(1)^2))+(0)"},
                         {"codigo2", "-7@(((x-(0))^2/(1)^2-1)*((2)^2-(1)^2))+(0)"}};
    const Mapa haz{{"parametro", "P"}, {"inicio", "1"}, {"fin", "5"}, {"variacion", "1"}};
    // This map has no codes. The definition must add codigo_xt and codigo_yt after the last key,
    // in that order, and leave the typed equations with their blanks and capitals.
    const Mapa parametrica{{"ecuacion_xt", " Cos (t) "},
                           {"ecuacion_yt", "Sen(T)^2"},
                           {"inicio", "0"},
                           {"fin", "360"},
                           {"variacion", "1"}};
    // A loaded document brings stale codes: they are compiled again in place.
    const Mapa parametricaCargada{
        {"ecuacion_xt", "t"},   {"ecuacion_yt", "Raiz2(t)"}, {"inicio", "0"},     {"fin", "1"},
        {"codigo_xt", "viejo"}, {"codigo_yt", "viejo"},      {"variacion", "0,1"}};

    // The code argument counts only for some types. F and Z compile the equation and ignore it, P
    // keeps the code it is given, and C, E and H take codigo1 from the map, or an empty code if
    // the key is absent. T leaves the graph's code empty because its two codes live in the map.
    // The unknown letter Q is stored too, with no code.
    struct Caso {
        char tipo;
        std::string ecuacion;
        std::string codigo;
        Mapa mapa;
        std::string codigoEsperado;
        Mapa mapaEsperado;
    };
    // clang-format off
    const Caso casos[] = {
        {'F', "Sen (X) + 2", "x", {}, "10@(x)+2", {}},
        {'F', "x!", "", {}, "x#0", {}},
        {'Z', "P*Ln(x)", "p", haz, "p*4@(x)", haz},
        {'P', "Foco=(0;0,5) Directriz=1", "(0,5)*x^2-2*(0)*(0,5)*x+(0,5)*(0)^2+(0)", {}, "(0,5)*x^2-2*(0)*(0,5)*x+(0,5)*(0)^2+(0)", {}},
        {'C', "Centro=(0;0) Radio=2", "no se usa", conica, "7@((2)^2-((0)-x)^2)+(0)", conica},
        {'E', "elipse", "", elipse, "7@((1-(x-(1))^2/(3)^2)*(1)^2)+(2)", elipse},
        {'H', "hiperbola", "", hiperbola, "7@(((x-(0))^2/(1)^2-1)*((2)^2-(1)^2))+(0)", hiperbola},
        {'C', "sin codigo1", "x", {{"h", "0"}}, "", {{"h", "0"}}},
        {'T', "X(t)=Cos (t) Y(t)=Sen(T)^2", "x", parametrica, "", Mapa{{"ecuacion_xt", " Cos (t) "}, {"ecuacion_yt", "Sen(T)^2"}, {"inicio", "0"}, {"fin", "360"}, {"variacion", "1"}, {"codigo_xt", "11@(t)"}, {"codigo_yt", "10@(t)^2"}}},
        {'T', "cargada", "", parametricaCargada, "", Mapa{{"ecuacion_xt", "t"}, {"ecuacion_yt", "Raiz2(t)"}, {"inicio", "0"}, {"fin", "1"}, {"codigo_xt", "t"}, {"codigo_yt", "7@(t)"}, {"variacion", "0,1"}}},
        {'Q', "x", "x", {}, "", {}},
    };
    // clang-format on
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(testing::Message() << "case " << i << " type " << c.tipo);
        TablaGraficos tabla;
        // True means that the name has a slot. It says nothing about the type or the code: the
        // case with type Q and the circle without codigo1 also return true.
        EXPECT_TRUE(tabla.definirGrafico('g', c.ecuacion, c.codigo, 0x00ff8000, c.tipo, c.mapa));
        const Grafico& g = tabla.obtenerGrafico('g');
        EXPECT_EQ(g.nombre, 'g');
        EXPECT_EQ(g.ecuacion, c.ecuacion);  // kept as typed, never compiled
        EXPECT_EQ(g.codigo, c.codigoEsperado);
        EXPECT_EQ(g.color, 0x00ff8000);
        EXPECT_EQ(g.tipo, c.tipo);
        EXPECT_TRUE(g.definido);
        EXPECT_EQ(g.carpeta, "");
        EXPECT_EQ(g.parametrosGrafico, c.mapaEsperado);
        // The place of the codes matters here. With no codes in the map they go last, after
        // variacion; in the loaded map they are replaced where they stood, so variacion stays
        // behind them.
        EXPECT_EQ(claves(g.parametrosGrafico), claves(c.mapaEsperado));
        EXPECT_EQ(tabla.codigoDe('g'), c.codigoEsperado);
        EXPECT_EQ(tabla.numeroGraficos(), 1);
    }
}

TEST(TablaGraficos, DefiningTwiceReplacesEveryFieldAndCountsOnce) {
    TablaGraficos tabla;
    tabla.definirGrafico('f', "x^2", "", 255, 'F', {});
    // The second definition changes the equation, code, colour, type and map at once, so a field
    // left over from the first one shows up in the comparison with esperado.
    tabla.definirGrafico('f', "Foco", "x*2", -1, 'P', {{"h", "0"}, {"k", "1"}});
    EXPECT_EQ(tabla.numeroGraficos(), 1);
    Grafico esperado;
    esperado.nombre = 'f';
    esperado.ecuacion = "Foco";
    esperado.codigo = "x*2";
    esperado.color = -1;
    esperado.tipo = 'P';
    esperado.definido = true;
    esperado.parametrosGrafico = {{"h", "0"}, {"k", "1"}};
    // The whole record is compared. Fields that esperado does not set, such as carpeta, must
    // therefore still have their default value.
    EXPECT_EQ(tabla.obtenerGrafico('f'), esperado);

    // And back to a graph with an empty map: the old map does not survive.
    tabla.definirGrafico('f', "x", "", 0, 'F', {});
    EXPECT_TRUE(tabla['f'].parametrosGrafico.empty());
    EXPECT_EQ(tabla.numeroGraficos(), 1);
}

// The map is changed after the definition, one key replaced and another removed. The graph must
// keep 1 and 5, so the table needs a copy of its own and not a reference to the caller's map.
TEST(TablaGraficos, StoredGraphOwnsItsParameters) {
    TablaGraficos tabla;
    Mapa mapa{{"parametro", "P"}, {"inicio", "1"}, {"fin", "5"}};
    tabla.definirGrafico('g', "P*x", "", 0, 'Z', mapa);
    mapa.set("inicio", "100");
    mapa.remove("fin");
    EXPECT_EQ(tabla['g'].parametrosGrafico.get("inicio"), std::optional<std::string>("1"));
    EXPECT_EQ(tabla['g'].parametrosGrafico.get("fin"), std::optional<std::string>("5"));
}

TEST(TablaGraficos, CountFollowsTheSlotsInUse) {
    TablaGraficos tabla;
    // Its definido flag is left at the default, false. Storing it over a graph in use therefore
    // frees the slot, and the count has to go down from 2 to 1.
    Grafico noDefinido;
    noDefinido.nombre = 'a';
    noDefinido.ecuacion = "x";

    // The steps are lambdas without captures, which convert to plain function pointers. That is
    // why the table and the record reach them as arguments.
    struct Paso {
        const char* que;
        void (*hacer)(TablaGraficos&, const Grafico&);
        int esperado;
    };
    // The steps run in this order on one table, so each expected count depends on the steps before
    // it: a and b give 2, removing a gives 1, defining a again gives 2. A step added in the middle
    // changes the counts that follow.
    const Paso pasos[] = {
        {"define a",
         [](TablaGraficos& t, const Grafico&) { t.definirGrafico('a', "x", "", 0, 'F', {}); }, 1},
        {"define b",
         [](TablaGraficos& t, const Grafico&) { t.definirGrafico('b', "x", "", 0, 'F', {}); }, 2},
        {"define a again",
         [](TablaGraficos& t, const Grafico&) { t.definirGrafico('a', "2", "", 0, 'F', {}); }, 2},
        {"remove a", [](TablaGraficos& t, const Grafico&) { t.quitarGrafico('a'); }, 1},
        {"remove a again", [](TablaGraficos& t, const Grafico&) { t.quitarGrafico('a'); }, 1},
        {"remove unused z", [](TablaGraficos& t, const Grafico&) { t.quitarGrafico('z'); }, 1},
        {"define a after removal",
         [](TablaGraficos& t, const Grafico&) { t.definirGrafico('a', "x", "", 0, 'F', {}); }, 2},
        {"store a record not in use over a",
         [](TablaGraficos& t, const Grafico& g) { t.guardarGrafico(g); }, 1},
        {"store it again", [](TablaGraficos& t, const Grafico& g) { t.guardarGrafico(g); }, 1},
        {"clear", [](TablaGraficos& t, const Grafico&) { t.limpiarGraficos(); }, 0},
        {"remove after clear", [](TablaGraficos& t, const Grafico&) { t.quitarGrafico('b'); }, 0},
    };
    for (const Paso& p : pasos) {
        p.hacer(tabla, noDefinido);
        EXPECT_EQ(tabla.numeroGraficos(), p.esperado) << p.que;
        // Checked after every step: the count kept by the table must match the slots really in
        // use. Redefining must not add one twice, nor removing an empty slot take one away.
        EXPECT_EQ(tabla.numeroGraficos(), enUso(tabla)) << p.que;
    }

    for (char c = 'a'; c <= 'z'; ++c) tabla.definirGrafico(c, "x", "", 0, 'F', {});
    // The second round finds the 26 slots full and replaces each graph, so the count stays at
    // numeroSlots instead of doubling.
    for (char c = 'a'; c <= 'z'; ++c) tabla.definirGrafico(c, "x+1", "", 0, 'F', {});
    EXPECT_EQ(tabla.numeroGraficos(), TablaGraficos::numeroSlots);
}

// Removing and clearing differ. quitarGrafico drops the graph from use but leaves its equation,
// code and colour readable, while limpiarGraficos puts the default record back. References see no
// difference between the two.
TEST(TablaGraficos, RemovedGraphKeepsItsRecordUntilCleared) {
    TablaGraficos tabla;
    tabla.definirGrafico('f', "X^2+1", "", 255, 'F', {});
    // The argument x-1 takes the place of x within parentheses, and the code of f is wrapped in
    // parentheses as a whole: x^2+1 becomes ((x-1)^2+1), so the 2 in front multiplies all of it.
    EXPECT_EQ(expandirReferencias("2*f(x-1)", tabla), "2*((x-1)^2+1)");
    tabla.quitarGrafico('f');
    const Grafico& f = tabla.obtenerGrafico('f');
    EXPECT_FALSE(f.definido);
    EXPECT_EQ(f.ecuacion, "X^2+1");
    EXPECT_EQ(f.codigo, "x^2+1");
    EXPECT_EQ(f.color, 255);
    EXPECT_EQ(tabla.numeroGraficos(), 0);
    // A reference to it expands as one to a slot never used.
    EXPECT_EQ(tabla.codigoDe('f'), "");
    // codigoDe gives an empty text for a removed graph although its record still holds x^2+1, so
    // the expansion leaves an empty pair of parentheses. Reading the codigo field directly would
    // bring the old graph back.
    EXPECT_EQ(expandirReferencias("2*f(x-1)", tabla), "2*()");

    tabla.limpiarGraficos();
    EXPECT_EQ(tabla.obtenerGrafico('f'), Grafico{});
    EXPECT_EQ(tabla.codigoDe('f'), "");
    EXPECT_EQ(expandirReferencias("2*f(x-1)", tabla), "2*()");
}

TEST(TablaGraficos, NextAndPreviousWrapAround) {
    // enUso holds the letters to define and nombre is where the search starts, or nothing. The
    // starting letter itself is looked at last, after going round the whole alphabet.
    struct Caso {
        std::string enUso;
        bool siguiente;
        std::optional<char> nombre;
        char esperado;
    };
    // clang-format off
    const Caso casos[] = {
        {"bk", true, 'b', 'k'},
        {"bk", true, 'k', 'b'},
        {"bk", true, std::nullopt, 'b'},
        {"bk", false, 'b', 'k'},
        {"bk", false, 'k', 'b'},
        {"bk", false, std::nullopt, 'k'},
        {"bk", true, 'c', 'k'},  // a name not in use still marks the place
        {"bk", false, 'j', 'b'},
        {"bk", true, 'z', 'b'},
        {"bk", false, 'a', 'k'},
        // Without a name the search starts on "z" (next) or "a" (previous) itself.
        {"az", true, std::nullopt, 'z'},
        {"az", false, std::nullopt, 'a'},
        {"az", true, 'z', 'a'},
        {"az", false, 'a', 'z'},
        {"az", true, 'a', 'z'},
        {"m", true, 'm', 'm'},
        {"m", false, 'm', 'm'},
        {"m", true, std::nullopt, 'm'},
        {"m", false, std::nullopt, 'm'},
        {"cdy", true, 'd', 'y'},
        {"cdy", false, 'y', 'd'},
        // A name without a slot counts as no name.
        {"bk", true, 'B', 'b'},
        {"bk", false, '\0', 'k'},
    };
    // clang-format on
    for (const Caso& c : casos) {
        TablaGraficos tabla;
        for (char l : c.enUso) tabla.definirGrafico(l, "x", "", 0, 'F', {});
        // The result is a reference to a record of the table, so the table of each case has to
        // outlive the checks below.
        const Grafico& g =
            c.siguiente ? tabla.siguienteGrafico(c.nombre) : tabla.anteriorGrafico(c.nombre);
        // From z the next place is a, so with b and k in use the answer is b. With only m in use
        // the search goes all the way round and ends on m again, in both directions.
        EXPECT_EQ(g.nombre, c.esperado)
            << (c.siguiente ? "next" : "previous") << " of "
            << (c.nombre ? std::string(1, *c.nombre) : std::string("none")) << " in " << c.enUso;
        EXPECT_TRUE(g.definido);
    }
}

TEST(TablaGraficos, NextAndPreviousSkipRemovedGraphs) {
    TablaGraficos tabla;
    for (char l : std::string("bfk")) tabla.definirGrafico(l, "x", "", 0, 'F', {});
    tabla.quitarGrafico('f');
    // The record of f is still there after the removal, so the search has to look at the definido
    // flag and not at whether the record is blank.
    EXPECT_EQ(tabla.siguienteGrafico('b').nombre, 'k');
    EXPECT_EQ(tabla.anteriorGrafico('k').nombre, 'b');
    tabla.quitarGrafico('b');
    tabla.quitarGrafico('k');
    // With nothing in use there is still a record to return, but its definido is false. A caller
    // has to look at that flag before using the graph.
    EXPECT_FALSE(tabla.siguienteGrafico().definido);
    EXPECT_FALSE(tabla.anteriorGrafico('c').definido);
}

// The version lets a reader of the table notice that something may have changed. It counts
// operations rather than differences: defining the same graph again or clearing an empty table
// still raises it, while reads and names without a slot do not.
TEST(TablaGraficos, VersionGrowsOnEveryChangeOnly) {
    TablaGraficos tabla;
    Grafico g;
    g.nombre = 'q';
    g.definido = true;
    g.codigo = "x";
    struct Paso {
        const char* que;
        void (*hacer)(TablaGraficos&, const Grafico&);
        bool cambia;
    };
    // The order matters: f has to be in use when the remove step runs, and the steps expected to
    // change nothing come after the clears, on an empty table.
    const Paso pasos[] = {
        {"define",
         [](TablaGraficos& t, const Grafico&) { t.definirGrafico('f', "x", "", 0, 'F', {}); },
         true},
        {"define the same again",
         [](TablaGraficos& t, const Grafico&) { t.definirGrafico('f', "x", "", 0, 'F', {}); },
         true},
        {"store", [](TablaGraficos& t, const Grafico& r) { t.guardarGrafico(r); }, true},
        {"remove", [](TablaGraficos& t, const Grafico&) { t.quitarGrafico('f'); }, true},
        {"clear", [](TablaGraficos& t, const Grafico&) { t.limpiarGraficos(); }, true},
        {"clear again", [](TablaGraficos& t, const Grafico&) { t.limpiarGraficos(); }, true},
        {"read",
         [](TablaGraficos& t, const Grafico&) {
             (void)t.obtenerGrafico('f');
             (void)t.codigoDe('q');
             (void)t.siguienteGrafico();
             (void)t.anteriorGrafico('c');
             (void)t.numeroGraficos();
         },
         false},
        {"define without a slot",
         [](TablaGraficos& t, const Grafico&) { t.definirGrafico('F', "x", "", 0, 'F', {}); },
         false},
        {"remove without a slot", [](TablaGraficos& t, const Grafico&) { t.quitarGrafico('{'); },
         false},
    };
    for (const Paso& p : pasos) {
        // Taken again before every step, so that each check measures that step alone and not the
        // changes gathered so far.
        const auto antes = tabla.version();
        p.hacer(tabla, g);
        // Only growth is asked for, not an exact step of one, so an operation may raise the
        // version by more.
        if (p.cambia)
            EXPECT_GT(tabla.version(), antes) << p.que;
        else
            EXPECT_EQ(tabla.version(), antes) << p.que;
    }
}

// The picture of a graph that refers to a removed one is the picture the saved document
// gives back, where the removed graph is not: the same value after the removal as in a
// table that never held it, also for an evaluator that computed it before the removal.
TEST(TablaGraficos, AReferenceToARemovedGraphEvaluatesAsInATableWithoutIt) {
    Traduccion idioma;
    TablaGraficos tabla;
    tabla.definirGrafico('a', "x^2", "", 0, 'F', {});
    tabla.definirGrafico('b', "a(x)-3", "", 0, 'F', {});
    TablaGraficos guardada;
    // The table as a saved document would give it back: b still names a, but a was never defined
    // here.
    guardada.definirGrafico('b', "a(x)-3", "", 0, 'F', {});

    Evaluador ev(idioma, tabla);
    Evaluador evGuardada(idioma, guardada);
    // Taken once and used in every evaluation, so a difference between results can come only from
    // the tables. The code of b still names a instead of holding its expansion, or the removal
    // could not affect it.
    const std::string codigo = tabla['b'].codigo;
    double antes = 0;
    ASSERT_TRUE(ev.evaluar(2, codigo, antes));
    // At x=2, a gives 4 and b gives 4-3=1. This first evaluation is also what gives ev the chance
    // to keep a result or an expansion that the removal must make stale.
    EXPECT_DOUBLE_EQ(antes, 1);

    tabla.quitarGrafico('a');
    double despues = 0;
    double sinA = 0;
    // Whether the evaluation succeeds without a is not fixed here. What is required is that both
    // evaluators agree on it.
    const bool bien = ev.evaluar(2, codigo, despues);
    const bool bienSinA = evGuardada.evaluar(2, codigo, sinA);
    EXPECT_EQ(bien, bienSinA);
    // The two values are compared only when both evaluations succeeded, since the outputs of a
    // failed one have no agreed meaning.
    if (bien && bienSinA) {
        EXPECT_DOUBLE_EQ(despues, sinA);
    }
    // Without this check the test could not tell an evaluator that ignores the removal and goes on
    // answering 1.
    EXPECT_NE(despues, antes);
}

// The names include the neighbours of the valid range, '`' just before a and '{' just after z. The
// byte 0xE9 is negative where char is signed, so an index computed from it without a range check
// would fall outside the table.
TEST(TablaGraficos, NamesWithoutASlotAreHarmless) {
    TablaGraficos tabla;
    tabla.definirGrafico('f', "x", "", 0, 'F', {});
    for (char nombre : {'\0', 'A', 'Z', '`', '{', '0', ' ', static_cast<char>(0xE9)}) {
        SCOPED_TRACE(static_cast<int>(nombre));
        EXPECT_FALSE(tabla.definirGrafico(nombre, "x", "", 0, 'F', {}));
        Grafico g;
        g.nombre = nombre;
        g.definido = true;
        // The record is marked as in use and is refused all the same: the name alone decides
        // whether there is a slot.
        EXPECT_FALSE(tabla.guardarGrafico(g));
        tabla.quitarGrafico(nombre);
        // Reading gives a default record instead of failing, so callers get a valid reference for
        // whatever letter they ask.
        EXPECT_EQ(tabla.obtenerGrafico(nombre), Grafico{});
        EXPECT_EQ(tabla[nombre], Grafico{});
        EXPECT_EQ(tabla.codigoDe(nombre), "");
        // The graph f is the witness: after each refused operation it must still be the only one
        // in use and be intact.
        EXPECT_EQ(tabla.numeroGraficos(), 1);
        EXPECT_TRUE(tabla['f'].definido);
    }
}

}  // namespace
}  // namespace orv
