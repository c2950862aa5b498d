// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/texto.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "apoyo/carpeta_temporal.h"
#include "base/archivo.h"
#include "files/escritura_limitada.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Exercises reading and writing of whole documents on a real file system, each test inside its own
// CarpetaTemporal. Contents are checked with leerBytes rather than leerTexto, so a fault in the
// reader cannot hide one in the writer, and a folder listing afterwards shows whether temporary
// files remain. Failures are provoked through permissions, a write limit in this process, or
// forked children that get killed; the parent waits for such a child before it looks at what was
// left. A folder made read-only gets its write permission back before it is listed.
mode_t modo(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    // The mask drops the file-type bits: a regular file whose st_mode is 0100640 gives 0640.
    return st.st_mode & 07777;
}

TEST(LeerTexto, ReadsEveryByteAsWritten) {
    CarpetaTemporal c;
    // Latin-1 letters, a NUL, a lone CR and LF, and no break at the end.
    const std::string casos[] = {
        std::string("ecuacion=\xe1rea\r\nx", 17),
        std::string("a\0b\rc\nd", 7),
        std::string(1, ' '),
        std::string(100000, '\xff'),
    };
    // The second text has an explicit length of 7, because a string built from the literal alone
    // would stop at the NUL and hold one byte.
    for (const std::string& bytes : casos) {
        escribirBytes(c / "f", bytes);
        // Old content shows that a successful read replaces the string: appending would leave
        // "previo" in front and fail the comparison.
        std::string leido = "previo";
        ASSERT_TRUE(leerTexto(c / "f", leido));
        EXPECT_EQ(leido, bytes);
    }
}

TEST(LeerTexto, MissingFileFailsAndIsNotCreated) {
    CarpetaTemporal c;
    // A failed read must leave the caller's text as it was.
    std::string t = "sin cambio";
    EXPECT_FALSE(leerTexto(c / "nuevo.orv", t));
    EXPECT_EQ(t, "sin cambio");
    EXPECT_FALSE(fs::exists(c / "nuevo.orv"));
    // The same answer the second time: nothing was left behind.
    EXPECT_FALSE(leerTexto(c / "nuevo.orv", t));
    EXPECT_FALSE(fs::exists(c / "nuevo.orv"));
    // An empty file fails too.
    std::ofstream(c / "vacio.orv").close();
    EXPECT_FALSE(leerTexto(c / "vacio.orv", t));
    // A missing folder cannot hold the new file: failure, nothing made.
    EXPECT_FALSE(leerTexto(c / "no" / "hay.orv", t));
    EXPECT_FALSE(fs::exists(c / "no"));
}

TEST(LeerTexto, RefusesWhatIsNotAWholeRegularFile) {
    CarpetaTemporal c;
    fs::create_directory(c / "carpeta");
    // Opening a FIFO for reading normally blocks until some process opens it for writing, and none
    // does here.
    ASSERT_EQ(::mkfifo((c / "tubo").c_str(), 0600), 0);
    escribirBytes(c / "grande", std::string(2000, 'x'));
    std::string t = "sin cambio";
    EXPECT_FALSE(leerTexto(c / "carpeta", t));
    EXPECT_FALSE(leerTexto(c / "tubo", t));  // must not wait for a writer
    // The limit is inclusive: 2000 bytes fail against 1999 and pass against 2000.
    EXPECT_FALSE(leerTexto(c / "grande", t, 1999));
    EXPECT_EQ(t, "sin cambio");
    EXPECT_TRUE(leerTexto(c / "grande", t, 2000));
}

TEST(MotivoIlegible, SaysWhyAFileCannotBeReadAndNothingWhenItCan) {
    CarpetaTemporal c;
    fs::create_directory(c / "carpeta");
    ASSERT_EQ(::mkfifo((c / "tubo").c_str(), 0600), 0);
    escribirBytes(c / "vacio", "");
    escribirBytes(c / "grande", std::string(2000, 'x'));
    struct Caso {
        fs::path ruta;
        std::size_t limite;
        std::string motivo;
    };
    // clang-format off
    const Caso casos[] = {
        // Our own causes, in Spanish until a box translates them.
        {c / "no", limiteTexto, "No existe el archivo o la carpeta."},
        {c / "no" / "hay", limiteTexto, "No existe el archivo o la carpeta."},
        {c / "grande" / "hay", limiteTexto, "Una parte de la ruta no es una carpeta."},
        {c / "carpeta", limiteTexto, "Es una carpeta."},
        {c / "tubo", limiteTexto, "No es un archivo común."},
        {c / "vacio", limiteTexto, "El archivo está vacío."},
        {c / "grande", 1999, "El archivo es más grande que lo que el programa lee."},
        {c / "grande", limiteTexto, ""},
    };
    // clang-format on
    for (const Caso& k : casos) {
        EXPECT_EQ(motivoIlegible(k.ruta, k.limite), k.motivo) << k.ruta;
        std::string t;
        // The two functions must agree: an empty reason means that leerTexto succeeds with the
        // same limit, a non-empty one that it fails.
        EXPECT_EQ(leerTexto(k.ruta, t, k.limite), k.motivo.empty()) << k.ruta;
    }
    escribirBytes(c / "grande", std::string((std::size_t{1} << 20) + 1, 'x'));
    EXPECT_EQ(motivoIlegible(c / "grande", std::size_t{1} << 20),
              "El archivo es más grande que lo que el programa lee.");
}

TEST(EscribirTexto, CreatesAndReplacesWholeFiles) {
    CarpetaTemporal c;
    const fs::path p = c / "doc.orv";
    // Nine bytes: three letters, CR, LF, NUL and three letters. The NUL must be stored like the
    // rest and not end the text.
    ASSERT_TRUE(escribirTexto(p, std::string("uno\r\n\0dos", 9)));
    EXPECT_EQ(leerBytes(p), std::string("uno\r\n\0dos", 9));
    ASSERT_TRUE(escribirTexto(p, "x"));
    EXPECT_EQ(leerBytes(p), "x");
    // An empty text can be written, although leerTexto refuses to read the resulting file.
    ASSERT_TRUE(escribirTexto(p, ""));
    EXPECT_EQ(leerBytes(p), "");
    // No temporary file stays behind.
    EXPECT_EQ(c.nombres(), std::vector<std::string>{"doc.orv"});
}

TEST(EscribirTexto, NewFileGetsTheUsualModeAndAnOldOneKeepsItsOwn) {
    CarpetaTemporal c;
    // What any program creating a file here gets, the umask applied.
    escribirBytes(c / "referencia", "r");
    ASSERT_TRUE(escribirTexto(c / "nuevo", "n"));
    // Compared with a neighbour instead of a fixed number, since the umask of whoever runs the
    // test decides: 0666 under umask 022 gives 0644.
    EXPECT_EQ(modo(c / "nuevo"), modo(c / "referencia"));

    // None of these is the 0644 that a new file gets under umask 022, so there a replacement that
    // did not carry the mode over would show. All four keep the owner's write bit, without which
    // the write is refused.
    for (mode_t m : {mode_t{0600}, mode_t{0640}, mode_t{0604}, mode_t{0755}}) {
        ::chmod((c / "nuevo").c_str(), m);
        ASSERT_TRUE(escribirTexto(c / "nuevo", "otra vez"));
        EXPECT_EQ(modo(c / "nuevo"), m);
    }
}

TEST(EscribirTexto, ReadOnlyFileOrFolderFailsAndKeepsTheOldFile) {
    CarpetaTemporal c;
    const fs::path p = c / "doc.orv";
    escribirBytes(p, "viejo");
    ::chmod(p.c_str(), 0444);
    // The folder is still writable, which under POSIX is enough to rename another file over this
    // one. The refusal therefore has to come from the mode of the file itself.
    EXPECT_FALSE(escribirTexto(p, "nuevo"));
    EXPECT_EQ(leerBytes(p), "viejo");

    // Neither the file nor its folder can be written.
    ::chmod(c.ruta().c_str(), 0555);
    EXPECT_FALSE(escribirTexto(p, "nuevo"));
    EXPECT_FALSE(escribirTexto(c / "otro.orv", "nuevo"));
    ::chmod(c.ruta().c_str(), 0700);
    EXPECT_EQ(leerBytes(p), "viejo");
    EXPECT_EQ(c.nombres(), std::vector<std::string>{"doc.orv"});
}

// The inode number tells the two ways of writing apart: renaming a new file over the path changes
// it, writing into the existing file keeps it.
ino_t nodo(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_ino;
}

// A read-only folder holding a writable document: the document is written over in place,
// no new file is made, and a write that cannot be finished puts the old text back.
enum class EnSitio { bien = 0, mal = 1, sinUsuario = 2, sinCarpeta = 3 };

// Gives its result as a value instead of through assertions, because it also runs in a forked
// child, whose recorded failures would be lost with its memory. Once bien is false the remaining
// checks are skipped, but the folder's mode is still restored.
EnSitio escribeEnSitioEnCarpetaDeSoloLectura() {
    CarpetaTemporal c;
    if (c.ruta().empty()) return EnSitio::sinCarpeta;
    const fs::path p = c / "doc.orv";
    const std::string viejo(5000, 'v');
    escribirBytes(p, viejo);
    ::chmod(p.c_str(), 0640);
    const ino_t antes = nodo(p);
    ::chmod(c.ruta().c_str(), 0555);
    // The text shrinks from 5000 bytes to 5 and then grows to 5005, so both a leftover tail and a
    // file cut short would show.
    bool bien = escribirTexto(p, "corto") && leerBytes(p) == "corto";
    bien = bien && escribirTexto(p, viejo + "largo") && leerBytes(p) == viejo + "largo";
    {
        // The old 5005 bytes fit under the limit of 8192 and can be put back while it is in force;
        // the new 100000 cannot fit.
        EscrituraLimitada limite(8192);
        bien = bien && !escribirTexto(p, std::string(100000, 'n'));
    }
    bien = bien && leerBytes(p) == viejo + "largo";
    bien = bien && !escribirTexto(c / "otro.orv", "nuevo");
    // Checked after the shrinking, the growing and the failed write, so one comparison covers all
    // three.
    bien = bien && nodo(p) == antes && modo(p) == 0640;
    ::chmod(c.ruta().c_str(), 0700);
    bien = bien && c.nombres() == std::vector<std::string>{"doc.orv"};
    return bien ? EnSitio::bien : EnSitio::mal;
}

TEST(EscribirTexto, AReadOnlyFolderGetsItsWritableDocumentWrittenInPlace) {
    // The folder's write bits count even for the superuser, so this holds for everyone.
    EXPECT_EQ(escribeEnSitioEnCarpetaDeSoloLectura(), EnSitio::bien);
    if (::geteuid() != 0) return;
    // As the superuser, once more as an ordinary user, for whom the system itself refuses
    // every new file in the folder.
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        // The group changes first: once setuid has given up the superuser's rights, setgid to a
        // foreign group would be refused. The child leaves through _exit, which skips the exit
        // handlers and buffers copied from the parent.
        const bool cambiado = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(static_cast<int>(cambiado ? escribeEnSitioEnCarpetaDeSoloLectura()
                                          : EnSitio::sinUsuario));
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    // WEXITSTATUS has a meaning only after a normal exit. It carries eight bits, enough for the
    // enumerators 0 to 3.
    ASSERT_TRUE(WIFEXITED(estado));
    const auto r = static_cast<EnSitio>(WEXITSTATUS(estado));
    if (r == EnSitio::sinUsuario) GTEST_SKIP() << "this superuser cannot become uid 65534";
    if (r == EnSitio::sinCarpeta)
        GTEST_SKIP() << "uid 65534 cannot make a folder under " << fs::temp_directory_path();
    EXPECT_EQ(r, EnSitio::bien) << "as uid 65534";
}

TEST(EscribirTexto, FailsForFoldersAndMissingFolders) {
    CarpetaTemporal c;
    fs::create_directory(c / "carpeta");
    EXPECT_FALSE(escribirTexto(c / "carpeta", "x"));
    EXPECT_TRUE(fs::is_directory(c / "carpeta"));
    EXPECT_FALSE(escribirTexto(c / "no" / "hay.orv", "x"));
    EXPECT_FALSE(escribirTexto("", "x"));
}

TEST(EscribirTexto, ALinkWritesItsTarget) {
    CarpetaTemporal c;
    fs::create_directory(c / "real");
    escribirBytes(c / "real" / "doc.orv", "viejo");
    // The target is relative to the folder that holds the link, not to the working directory.
    fs::create_symlink("real/doc.orv", c / "enlace.orv");
    ASSERT_TRUE(escribirTexto(c / "enlace.orv", "nuevo"));
    // A rename onto the link's own path would turn it into a regular file and leave the target at
    // "viejo"; these two checks exclude that.
    EXPECT_TRUE(fs::is_symlink(c / "enlace.orv"));
    EXPECT_EQ(leerBytes(c / "real" / "doc.orv"), "nuevo");
}

TEST(EscribirTexto, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    CarpetaTemporal c;
    const fs::path p = c / "doc.orv";
    const std::string viejo(5000, 'v');
    escribirBytes(p, viejo);
    {
        EscrituraLimitada limite(8192);  // the new text stops at 8 KiB
        EXPECT_FALSE(escribirTexto(p, std::string(100000, 'n')));
        // With no earlier version to keep, a failure must leave no nuevo.orv at all, which the
        // folder listing below confirms.
        EXPECT_FALSE(escribirTexto(c / "nuevo.orv", std::string(100000, 'n')));
    }
    EXPECT_EQ(leerBytes(p), viejo);
    EXPECT_EQ(c.nombres(), std::vector<std::string>{"doc.orv"});
}

TEST(EscribirTexto, TheNextWriteRemovesTheTemporaryFilesOfKilledWriters) {
    CarpetaTemporal c;
    const fs::path p = c / "doc.orv";
    escribirBytes(p, "viejo");
    // A writer killed halfway by its file-size limit leaves nothing where the file system gives
    // files without a name; elsewhere its temporary file stays behind.
    const pid_t muerto = ::fork();
    ASSERT_GE(muerto, 0);
    if (muerto == 0) {
        // With the default action, passing the limit kills the child in the middle of its write.
        // If the signal were ignored, the write would fail with EFBIG and the writer could still
        // clean up.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit r{};
        ::getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = 8192;
        ::setrlimit(RLIMIT_FSIZE, &r);
        escribirTexto(p, std::string(100000, 'n'));
        ::_exit(0);
    }
    int estado = 0;
    ::waitpid(muerto, &estado, 0);
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGXFSZ);
    const std::string prefijo = ".orv-" + std::to_string(muerto) + "-";
    std::vector<std::string> dejados;
    for (const std::string& n : c.nombres())
        if (n.rfind(prefijo, 0) == 0) dejados.push_back(n);
    if (admiteTemporalAnonimo(c.ruta())) {
        EXPECT_EQ(c.nombres(), std::vector<std::string>{"doc.orv"});
    } else {
        ASSERT_EQ(dejados.size(), 1u);
        EXPECT_EQ(leerBytes(c / dejados[0]), std::string(8192, 'n'));
    }
    EXPECT_EQ(leerBytes(p), "viejo");

    // A writer that still runs: its temporary file is in use.
    const pid_t vivo = ::fork();
    ASSERT_GE(vivo, 0);
    if (vivo == 0) {
        ::pause();
        ::_exit(0);
    }
    // The destructor kills and reaps the paused child even when a fatal assertion leaves the test
    // early.
    struct Terminar {
        pid_t pid;
        ~Terminar() {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } terminar{vivo};
    const std::string m = std::to_string(muerto);
    const std::vector<std::string> quedan = {
        ".orv-" + std::to_string(vivo) + "-7.tmp",        // its writer runs
        ".orv-" + std::to_string(::getpid()) + "-7.tmp",  // this process's own
        ".orv-" + m + "-7.tmp.bak",                       // not a name of ours
        "orv-" + m + "-7.tmp",
        ".orv-" + m + ".tmp",
        ".orv-" + m + "-x.tmp",
        ".orv-" + m + "-.tmp",
        ".orv--7.tmp",
        ".orv-" + m + "-9.tmp",  // a folder
    };
    // The last name is left out of the loop because it becomes a folder.
    for (std::size_t i = 0; i + 1 < quedan.size(); ++i) escribirBytes(c / quedan[i], "t");
    fs::create_directory(c / quedan.back());
    // Of the entries prepared here, this one meets every condition for removal: a well-formed
    // name, a writer that has ended, a regular file and this user as owner.
    escribirBytes(c / (".orv-" + m + "-8.tmp"), "abandonado");
    fs::create_symlink("doc.orv", c / (".orv-" + m + "-10.tmp"));
    // Another user's file stays, whatever its name (where this user can give one away).
    escribirBytes(c / (".orv-" + m + "-11.tmp"), "ajeno");
    // Giving a file away usually needs the superuser. If it fails, the file still belongs to this
    // user and is expected to be removed like the one ending in -8.
    const bool ajeno = ::chown((c / (".orv-" + m + "-11.tmp")).c_str(), 65534, 65534) == 0;

    ASSERT_TRUE(escribirTexto(p, "nuevo"));
    EXPECT_EQ(leerBytes(p), "nuevo");
    std::vector<std::string> esperados = quedan;
    esperados.push_back("doc.orv");
    esperados.push_back(".orv-" + m + "-10.tmp");
    if (ajeno) esperados.push_back(".orv-" + m + "-11.tmp");
    std::vector<std::string> nombres = c.nombres();
    // Both lists are sorted because a folder lists its entries in no defined order. Comparing them
    // whole catches a file removed wrongly as well as one left over.
    std::sort(esperados.begin(), esperados.end());
    std::sort(nombres.begin(), nombres.end());
    EXPECT_EQ(nombres, esperados);
}

TEST(EscribirTexto, KillingTheWriterLeavesOneWholeVersion) {
    CarpetaTemporal c;
    const fs::path p = c / "doc.orv";
    // Different letters and sizes, 4 MiB and 3 MiB, so that a mixture, a cut text or a leftover
    // tail equals neither.
    const std::string a(4 << 20, 'a'), b(3 << 20, 'b');
    ASSERT_TRUE(escribirTexto(p, a));
    for (int ronda = 0; ronda < 5; ++ronda) {
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            // The loop ends only with the SIGKILL. Its first write is b, so in the first round it
            // already changes the content.
            for (int i = 0;; ++i) escribirTexto(p, i % 2 ? a : b);
        }
        // Delays of 20, 35, 50, 65 and 80 ms let the kill fall at different points of a write.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 15 * ronda));
        ::kill(hijo, SIGKILL);
        ::waitpid(hijo, nullptr, 0);
        const std::string quedo = leerBytes(p);
        EXPECT_TRUE(quedo == a || quedo == b) << "size " << quedo.size();
    }
}

}  // namespace
}  // namespace orv
