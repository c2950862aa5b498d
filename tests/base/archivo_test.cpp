// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/archivo.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "apoyo/carpeta_temporal.h"
#include "files/escritura_limitada.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Follows links. The mask keeps the permission, set-id and sticky bits and drops the file type.
// The struct starts zeroed, so a stat that fails reads as mode 0.
mode_t modo(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// The inode tells an overwrite from a replacement: writing in place keeps the number, while
// renaming another file over the name changes it.
ino_t nodo(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_ino;
}

// A folder lists its names in no set order, so they are sorted before they are compared.
std::vector<std::string> ordenados(const CarpetaTemporal& c) {
    std::vector<std::string> r = c.nombres();
    std::sort(r.begin(), r.end());
    return r;
}

// Longer than kNuevo, so a write in place that did not cut the file would leave a tail of v's for
// the content check to find.
const std::string kViejo(5000, 'v');
const std::string kNuevo = "contenido nuevo\r\n\0con un cero";

// One case of the writer: the folder as the case leaves it, the path written, what the write
// must give (0 for success, else the error number; -1 for "not a regular file"), and what
// must hold afterwards.
struct Caso {
    // preparar runs first and returns the path to write, then the bytes are written, then
    // comprobar, if there is one, looks at the result. comprobar returns text in the form igual
    // gives, so several checks can be joined with +.
    const char* nombre;
    std::function<fs::path(const CarpetaTemporal&)> preparar;
    int error;
    std::string bytes = kNuevo;
    std::function<std::string(const CarpetaTemporal&, const fs::path&)> comprobar = nullptr;
};

// Empty when fine, else what went wrong.
std::string igual(const std::string& que, const std::string& visto, const std::string& esperado) {
    // The whole strings are compared, but the message shows only their first 60 bytes, so two long
    // contents that differ later look alike in it.
    if (visto == esperado) return {};
    return " [" + que + ": \"" + visto.substr(0, 60) + "\" instead of \"" + esperado.substr(0, 60) +
           "\"]";
}

// Compares the full list, so a temporary left in the folder fails the case just as a lost file
// does. The expected names may come in any order. Each name is cut to 40 bytes in the message
// because one case uses a name of 255.
std::string nombres(const CarpetaTemporal& c, std::vector<std::string> esperados) {
    std::sort(esperados.begin(), esperados.end());
    const std::vector<std::string> vistos = ordenados(c);
    if (vistos == esperados) return {};
    std::string r = " [names in the folder:";
    for (const std::string& n : vistos) r += " " + n.substr(0, 40);
    return r + "]";
}

const std::string kLargo(255, 'n');  // the longest name a folder admits

std::vector<Caso> casos() {
    return {
        {"a new file", [](const CarpetaTemporal& c) { return c / "nuevo.orv"; }, 0, kNuevo,
         [](const CarpetaTemporal& c, const fs::path& p) {
             return igual("content", leerBytes(p), kNuevo) + nombres(c, {"nuevo.orv"});
         }},
        {"an old file keeps its mode",
         [](const CarpetaTemporal& c) {
             // Mode 0604 is one that neither a usual umask nor a private temporary would give, so
             // finding it afterwards means it was carried over from the old file. Both sides are
             // printed in decimal: 0604 shows as 388.
             escribirBytes(c / "doc.orv", kViejo);
             ::chmod((c / "doc.orv").c_str(), 0604);
             return c / "doc.orv";
         },
         0, kNuevo,
         [](const CarpetaTemporal& c, const fs::path& p) {
             return igual("content", leerBytes(p), kNuevo) +
                    igual("mode", std::to_string(modo(p)), std::to_string(0604)) +
                    nombres(c, {"doc.orv"});
         }},
        {"empty content",
         [](const CarpetaTemporal& c) {
             escribirBytes(c / "doc.orv", kViejo);
             return c / "doc.orv";
         },
         0, "",
         [](const CarpetaTemporal&, const fs::path& p) {
             return igual("content", leerBytes(p), "");
         }},
        {"a chain of relative links writes its target and stays a chain",
         [](const CarpetaTemporal& c) {
             fs::create_directory(c / "real");
             escribirBytes(c / "real" / "doc.orv", kViejo);
             // Each link's text is relative to the folder that holds the link: primero leads to
             // segundo, and that to real/doc.orv. Replacing either link with a regular file would
             // fail the is_symlink check.
             fs::create_symlink("real/doc.orv", c / "segundo");
             fs::create_symlink("segundo", c / "primero");
             return c / "primero";
         },
         0, kNuevo,
         [](const CarpetaTemporal& c, const fs::path&) {
             return igual("target", leerBytes(c / "real" / "doc.orv"), kNuevo) +
                    igual("links",
                          std::to_string(fs::is_symlink(c / "primero") &&
                                         fs::is_symlink(c / "segundo")),
                          "1") +
                    nombres(c, {"primero", "real", "segundo"});
         }},
        {"a loop of links",
         [](const CarpetaTemporal& c) {
             fs::create_symlink("b", c / "a");
             fs::create_symlink("a", c / "b");
             return c / "a";
         },
         ELOOP, kNuevo,
         [](const CarpetaTemporal& c, const fs::path&) {
             return nombres(c, {"a", "b"});
         }},
        {"a FIFO is refused, never opened",
         [](const CarpetaTemporal& c) {
             ::mkfifo((c / "tubo").c_str(), 0600);
             // Opening a FIFO to write normally blocks until a reader comes, and none does here,
             // so a writer that opened it would hang the test instead of failing it.
             return c / "tubo";
         },
         -1, kNuevo,
         [](const CarpetaTemporal& c, const fs::path& p) {
             return igual("fifo", std::to_string(fs::is_fifo(p)), "1") + nombres(c, {"tubo"});
         }},
        {"a folder",
         [](const CarpetaTemporal& c) {
             fs::create_directory(c / "carpeta");
             return c / "carpeta";
         },
         EISDIR, kNuevo,
         [](const CarpetaTemporal& c, const fs::path& p) {
             return igual("folder", std::to_string(fs::is_directory(p)), "1") +
                    nombres(c, {"carpeta"});
         }},
        {"a read-only file",
         [](const CarpetaTemporal& c) {
             // The folder itself is writable, and a rename needs only the folder's permission, so
             // it would replace this file in spite of its mode. The expected EACCES makes the
             // file's own mode count.
             escribirBytes(c / "doc.orv", kViejo);
             ::chmod((c / "doc.orv").c_str(), 0444);
             return c / "doc.orv";
         },
         EACCES, kNuevo,
         [](const CarpetaTemporal& c, const fs::path& p) {
             return igual("content", leerBytes(p), kViejo) + nombres(c, {"doc.orv"});
         }},
        {"a folder without write: its writable file written in place",
         [](const CarpetaTemporal& c) {
             // No temporary can be created beside the file in a folder of mode 0555, so what
             // remains is to write into the file itself, which its mode 0640 allows its owner.
             escribirBytes(c / "doc.orv", kViejo);
             ::chmod((c / "doc.orv").c_str(), 0640);
             ::chmod(c.ruta().c_str(), 0555);
             return c / "doc.orv";
         },
         0, kNuevo,
         [](const CarpetaTemporal& c, const fs::path& p) {
             // Read after the table's own write, so this is the number that the further writes
             // below must keep.
             const ino_t antes = nodo(p);
             std::string r = igual("content", leerBytes(p), kNuevo);
             FalloEscritura f;
             // Longer, then shorter again: the file is cut to each new length.
             if (!escribirArchivo(p, kViejo + "largo", f)) r += " second write: " + f.texto();
             r += igual("longer", leerBytes(p), kViejo + "largo");
             if (!escribirArchivo(p, "corto", f)) r += " third write: " + f.texto();
             r += igual("shorter", leerBytes(p), "corto");
             r += igual("same file", std::to_string(nodo(p)), std::to_string(antes));
             r += igual("mode", std::to_string(modo(p)), std::to_string(0640));
             {
                 // A full disk in place puts the old content back.
                 EscrituraLimitada disco(8192);
                 // The content is 100000 bytes against a limit of 8192, so the write stops
                 // partway, when the file has already been changed. The five bytes of "corto" must
                 // be back afterwards.
                 if (escribirArchivo(p, std::string(100000, 'x'), f)) r += " wrote past the limit";
             }
             r += igual("after a full disk", leerBytes(p), "corto");
             ::chmod(c.ruta().c_str(), 0700);
             // The folder has its write permission again by this point; without it an ordinary
             // user could remove no name from it.
             return r + nombres(c, {"doc.orv"});
         }},
        {"a folder without write: no new file",
         [](const CarpetaTemporal& c) {
             ::chmod(c.ruta().c_str(), 0555);
             return c / "nuevo.orv";
         },
         EACCES, kNuevo,
         [](const CarpetaTemporal& c, const fs::path&) {
             ::chmod(c.ruta().c_str(), 0700);
             return nombres(c, {});
         }},
        {"a 255-byte name", [](const CarpetaTemporal& c) { return c / kLargo; }, 0, kNuevo,
         [](const CarpetaTemporal& c, const fs::path& p) {
             // A temporary named by adding anything to this name would pass 255 bytes and be
             // refused. The second write checks the same when the name already exists and has to
             // be replaced.
             std::string r = igual("content", leerBytes(p), kNuevo);
             FalloEscritura f;
             if (!escribirArchivo(p, "otra vez", f)) r += " replacing it: " + f.texto();
             return r + igual("replaced", leerBytes(p), "otra vez") + nombres(c, {kLargo});
         }},
        {"a 256-byte name", [](const CarpetaTemporal& c) { return c / (kLargo + "x"); },
         ENAMETOOLONG, kNuevo,
         [](const CarpetaTemporal& c, const fs::path&) { return nombres(c, {}); }},
        {"a full disk keeps the old file whole and leaves nothing",
         [](const CarpetaTemporal& c) {
             // The 100000 bytes of this case exceed the 50000 that correr allows, so the write
             // fails with EFBIG, which stands in for a full disk.
             escribirBytes(c / "doc.orv", kViejo);
             return c / "doc.orv";
         },
         EFBIG, std::string(100000, 'n'),
         [](const CarpetaTemporal& c, const fs::path& p) {
             return igual("content", leerBytes(p), kViejo) + nombres(c, {"doc.orv"});
         }},
        {"a missing folder", [](const CarpetaTemporal& c) { return c / "no" / "hay.orv"; }, ENOENT,
         kNuevo, [](const CarpetaTemporal& c, const fs::path&) { return nombres(c, {}); }},
        {"no path", [](const CarpetaTemporal&) { return fs::path(); }, ENOENT},
    };
}

// How the content is given to the writer: whole, or a piece at a time after a false start
// that is cut away again.
enum class Forma { entero, porPartes };

// Both forms must give the same result and the same error, which lets one table of cases serve for
// both. The path, content and kind of temporary are passed on unchanged.
bool escribir(const fs::path& ruta, const std::string& bytes, FalloEscritura& f, Temporal temporal,
              Forma forma) {
    if (forma == Forma::entero) return escribirArchivo(ruta, bytes, f, temporal);
    EscrituraArchivo e;
    // The 24 bytes of the false start are cut to 3 and then to 0. The next piece must land at
    // offset 0, or the content would begin with a gap. The first step that fails stops the chain,
    // so its error is the one reported.
    bool bien = e.abrir(ruta, temporal) && e.escribir("un comienzo que no queda") &&
                e.recortar(3) && e.recortar(0);
    // Empty content skips the loop and goes straight to the end. Under correr's limit of 50000,
    // twelve pieces fit (49152 bytes) and the thirteenth fails, so the disk-full case breaks in
    // the middle of the sequence.
    for (std::size_t i = 0; bien && i < bytes.size(); i += 4096)
        bien = e.escribir(std::string_view(bytes).substr(i, 4096));
    bien = bien && e.largo() == bytes.size() && e.terminar();
    // Copied on success and failure alike, before e goes out of scope and takes its error with it.
    f = e.fallo();
    return bien;
}

// Runs every case in fresh folders; the failures, one a line.
std::string correr(Temporal temporal, Forma forma) {
    std::ostringstream fallos;
    // A failing case does not stop the run, so one pass reports them all. An empty result means
    // that every case held.
    for (const Caso& caso : casos()) {
        CarpetaTemporal c;
        if (c.ruta().empty()) return "no temporary folder";
        const fs::path ruta = caso.preparar(c);
        FalloEscritura f;
        // The limit covers the write alone. Preparation and checks run outside it, and the checks
        // do further writes of their own.
        bool bien;
        {
            // The disk-full case is the one that writes more than this.
            EscrituraLimitada disco(50000);
            bien = escribir(ruta, caso.bytes, f, temporal, forma);
        }
        // Folds the outcome into the code used by Caso::error. noRegular is looked at before the
        // error number.
        const int error = bien ? 0 : (f.noRegular ? -1 : f.error);
        std::string r;
        if (error != caso.error)
            r = "gave " + (bien ? std::string("success") : f.texto()) + ", expected " +
                (caso.error == 0  ? "success"
                 : caso.error < 0 ? "not a regular file"
                                  : std::strerror(caso.error));
        // Runs even when the result was not the expected one, so the message also tells what state
        // the folder was left in.
        if (caso.comprobar) r += caso.comprobar(c, ruta);
        if (!r.empty()) fallos << caso.nombre << ": " << r << "\n";
    }
    return fallos.str();
}

// A writer killed halfway (its file-size limit ends it with SIGXFSZ) leaves the old file
// whole; with a file without a name nothing else stays, with a named one the next write
// removes what it left.
std::string matarAMitad(Temporal temporal, Forma forma) {
    CarpetaTemporal c;
    const fs::path p = c / "doc.orv";
    escribirBytes(p, kViejo);
    const pid_t hijo = ::fork();
    if (hijo < 0) return "fork";
    // The child lowers the limit for itself only. The default action is set again because, with
    // SIGXFSZ ignored, the write would fail with EFBIG and the process would live on to clean up.
    // Should it survive, _exit ends it without running destructors, which would act on the
    // parent's folder.
    if (hijo == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit r{};
        ::getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = 8192;
        ::setrlimit(RLIMIT_FSIZE, &r);
        FalloEscritura f;
        escribir(p, std::string(100000, 'n'), f, temporal, forma);
        ::_exit(0);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    // Any other ending means the write was not cut short, and the checks below would prove
    // nothing.
    if (!WIFSIGNALED(estado) || WTERMSIG(estado) != SIGXFSZ) return "the writer was not killed";
    std::string r = igual("after the kill", leerBytes(p), kViejo);
    // Asking for a file without a name is not enough: where the folder's file system does not
    // support one, a named temporary is expected, as with conNombre.
    const bool anonimo = temporal == Temporal::anonimoSiSePuede && admiteTemporalAnonimo(c.ruta());
    // Leaves out doc.orv itself; what remains is the number of temporaries.
    const std::size_t dejados = c.nombres().size() - 1;
    r += igual("left behind", std::to_string(dejados), anonimo ? "0" : "1");
    FalloEscritura f;
    // Uses the same kind of temporary as the killed writer. The list of names at the end shows
    // that the leftover is gone.
    if (!escribirArchivo(p, kNuevo, f, temporal)) r += " next write: " + f.texto();
    return r + igual("next write", leerBytes(p), kNuevo) + nombres(c, {"doc.orv"});
}

// Each test runs once for every pair of temporary kind and form, four runs in all.
class EscribirArchivo : public ::testing::TestWithParam<std::tuple<Temporal, Forma>> {
  protected:
    Temporal temporal() const { return std::get<0>(GetParam()); }
    Forma forma() const { return std::get<1>(GetParam()); }
};

TEST_P(EscribirArchivo, EveryCaseOfTheTable) {
    // The helper returns its failures as text, so comparing with an empty string prints the whole
    // list when something fails.
    EXPECT_EQ(correr(temporal(), forma()), "");
}

TEST_P(EscribirArchivo, AWriterKilledHalfwayLeavesTheOldFileAndNoTemporary) {
    EXPECT_EQ(matarAMitad(temporal(), forma()), "");
}

// A writer given up before its end (a drawing that failed): meanwhile and afterwards the old
// file is whole and nothing else is in the folder, named or not.
TEST_P(EscribirArchivo, AWriterGivenUpLeavesTheOldFileAndNothingElse) {
    CarpetaTemporal c;
    const fs::path p = c / "doc.orv";
    escribirBytes(p, kViejo);
    {
        // The inner block ends the writer's life without a call to terminar, which is how a write
        // is given up.
        EscrituraArchivo e;
        ASSERT_TRUE(e.abrir(p, temporal())) << e.fallo().texto();
        ASSERT_TRUE(e.escribir(std::string(300000, 'n')));
        EXPECT_EQ(leerBytes(p), kViejo);
        // A named temporary is visible while the writer lives, so the folder's list is checked at
        // this point only for one without a name.
        if (temporal() == Temporal::anonimoSiSePuede && admiteTemporalAnonimo(c.ruta())) {
            EXPECT_EQ(ordenados(c), (std::vector<std::string>{"doc.orv"}));
        }
    }
    EXPECT_EQ(leerBytes(p), kViejo);
    EXPECT_EQ(ordenados(c), (std::vector<std::string>{"doc.orv"}));

    // A write that fails midway says why, refuses what follows and leaves nothing either.
    EscrituraArchivo e;
    ASSERT_TRUE(e.abrir(p, temporal()));
    {
        EscrituraLimitada disco(50000);
        // The first 40000 bytes fit under 50000; the second would reach 80000 and crosses the
        // limit.
        EXPECT_TRUE(e.escribir(std::string(40000, 'n')));
        EXPECT_FALSE(e.escribir(std::string(40000, 'n')));
    }
    EXPECT_EQ(e.fallo().error, EFBIG);
    // The limit is gone by now and one more byte would fit, yet the writer must still refuse: a
    // failure lasts for the rest of its life, and the first error stays the one reported.
    EXPECT_FALSE(e.escribir("x"));
    EXPECT_FALSE(e.terminar());
    EXPECT_EQ(e.fallo().error, EFBIG);
    EXPECT_EQ(leerBytes(p), kViejo);
    EXPECT_EQ(ordenados(c), (std::vector<std::string>{"doc.orv"}));
}

// The superuser passes permission checks that an ordinary user meets (a folder without write
// refuses every new file, in place or not): the table once more as uid 65534.
TEST_P(EscribirArchivo, EveryCaseOfTheTableAsAnOrdinaryUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "already an ordinary user";
    // A failed expectation in the forked child is recorded only in the child's memory, so its
    // findings come back as text through this pipe.
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        ::close(tubo[0]);
        std::string r;
        // The group goes first: once the user is no longer root, the process may not change it.
        // The folder is made after the switch so that it belongs to uid 65534.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            r = "skip: cannot become uid 65534";
        } else if (CarpetaTemporal c; c.ruta().empty()) {
            r = "skip: uid 65534 cannot make a folder under " + fs::temp_directory_path().string();
        } else {
            r = correr(temporal(), forma()) + matarAMitad(temporal(), forma());
        }
        const ssize_t escrito = ::write(tubo[1], r.data(), r.size());
        static_cast<void>(escrito);
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::string r;
    char buf[4096];
    // The parent has closed its own write end, or read would never report the end. It reads
    // everything before waiting, since a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;)
        r.append(buf, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    // Searching backwards from position 0 matches only at the start, so this is a prefix test;
    // substr(6) then drops "skip: ".
    if (r.rfind("skip: ", 0) == 0) GTEST_SKIP() << r.substr(6);
    EXPECT_EQ(r, "") << "as uid 65534";
}

INSTANTIATE_TEST_SUITE_P(
    Temporales, EscribirArchivo,
    ::testing::Combine(::testing::Values(Temporal::anonimoSiSePuede, Temporal::conNombre),
                       ::testing::Values(Forma::entero, Forma::porPartes)),
    [](const ::testing::TestParamInfo<std::tuple<Temporal, Forma>>& i) {
        // Gives each run a readable, unique suffix: conNombre with porPartes becomes
        // NamedInPieces, and anonimoSiSePuede with entero is plain Anonymous.
        return std::string(std::get<0>(i.param) == Temporal::conNombre ? "Named" : "Anonymous") +
               (std::get<1>(i.param) == Forma::porPartes ? "InPieces" : "");
    });

TEST(DestinoEnlace, FollowsChainsAndGivesNothingForALoop) {
    CarpetaTemporal c;
    fs::create_directory(c / "d");
    escribirBytes(c / "d" / "real", "x");
    fs::create_symlink("d/real", c / "uno");
    fs::create_symlink(c / "uno", c / "dos");  // absolute
    // Relative to d, where the link lies, so it leads back up to uno and from there to d/real.
    fs::create_symlink("../uno", c / "d" / "tres");
    fs::create_symlink("bucle", c / "bucle");
    EXPECT_EQ(destinoEnlace(c / "dos"), c / "d" / "real");
    // Paths compare by their text, so this also fixes that the ".." of the link is kept and not
    // folded away.
    EXPECT_EQ(destinoEnlace(c / "d" / "tres"), c / "d" / ".." / "d" / "real");
    EXPECT_EQ(destinoEnlace(c / "d" / "real"), c / "d" / "real");
    // A path that does not exist comes back as it is, which tells a new file from a loop, whose
    // answer is the empty path.
    EXPECT_EQ(destinoEnlace(c / "falta"), c / "falta");
    EXPECT_EQ(destinoEnlace(c / "bucle"), fs::path());
}

}  // namespace
}  // namespace orv
