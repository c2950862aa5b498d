#include "files/texto.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "files/carpeta_temporal.h"
#include "files/escritura_limitada.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

mode_t modo(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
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
    for (const std::string& bytes : casos) {
        escribirBytes(c / "f", bytes);
        std::string leido = "previo";
        ASSERT_TRUE(leerTexto(c / "f", leido));
        EXPECT_EQ(leido, bytes);
    }
}

TEST(LeerTexto, MissingFileFailsAndIsNotCreated) {
    CarpetaTemporal c;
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
    ASSERT_EQ(::mkfifo((c / "tubo").c_str(), 0600), 0);
    escribirBytes(c / "grande", std::string(2000, 'x'));
    std::string t = "sin cambio";
    EXPECT_FALSE(leerTexto(c / "carpeta", t));
    EXPECT_FALSE(leerTexto(c / "tubo", t));  // must not wait for a writer
    EXPECT_FALSE(leerTexto(c / "grande", t, 1999));
    EXPECT_EQ(t, "sin cambio");
    EXPECT_TRUE(leerTexto(c / "grande", t, 2000));
}

TEST(AbrirTexto, ModesAndExistence) {
    CarpetaTemporal c;
    TextoAbierto ninguno = abrirTexto(c / "a", ModoTexto::ninguno);
    EXPECT_FALSE(ninguno.existia);
    EXPECT_FALSE(ninguno.flujo.is_open());
    EXPECT_FALSE(fs::exists(c / "a"));

    TextoAbierto lectura = abrirTexto(c / "a", ModoTexto::lectura);
    EXPECT_FALSE(lectura.existia);
    EXPECT_TRUE(lectura.flujo.is_open());
    EXPECT_TRUE(fs::exists(c / "a"));

    {
        TextoAbierto escritura = abrirTexto(c / "a", ModoTexto::escritura);
        EXPECT_TRUE(escritura.existia);
        escritura.flujo << "uno\r\ndos";
    }
    TextoAbierto otra = abrirTexto(c / "a", ModoTexto::lectura);
    EXPECT_TRUE(otra.existia);
    std::string linea;
    std::getline(otra.flujo, linea);
    EXPECT_EQ(linea, "uno\r");
}

TEST(EscribirTexto, CreatesAndReplacesWholeFiles) {
    CarpetaTemporal c;
    const fs::path p = c / "doc.orv";
    ASSERT_TRUE(escribirTexto(p, std::string("uno\r\n\0dos", 9)));
    EXPECT_EQ(leerBytes(p), std::string("uno\r\n\0dos", 9));
    ASSERT_TRUE(escribirTexto(p, "x"));
    EXPECT_EQ(leerBytes(p), "x");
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
    EXPECT_EQ(modo(c / "nuevo"), modo(c / "referencia"));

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
    EXPECT_FALSE(escribirTexto(p, "nuevo"));
    EXPECT_EQ(leerBytes(p), "viejo");

    ::chmod(p.c_str(), 0644);
    ::chmod(c.ruta().c_str(), 0555);
    EXPECT_FALSE(escribirTexto(p, "nuevo"));
    EXPECT_FALSE(escribirTexto(c / "otro.orv", "nuevo"));
    ::chmod(c.ruta().c_str(), 0700);
    EXPECT_EQ(leerBytes(p), "viejo");
    EXPECT_EQ(c.nombres(), std::vector<std::string>{"doc.orv"});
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
    fs::create_symlink("real/doc.orv", c / "enlace.orv");
    ASSERT_TRUE(escribirTexto(c / "enlace.orv", "nuevo"));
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
        EXPECT_FALSE(escribirTexto(c / "nuevo.orv", std::string(100000, 'n')));
    }
    EXPECT_EQ(leerBytes(p), viejo);
    EXPECT_EQ(c.nombres(), std::vector<std::string>{"doc.orv"});
}

TEST(EscribirTexto, KillingTheWriterLeavesOneWholeVersion) {
    CarpetaTemporal c;
    const fs::path p = c / "doc.orv";
    const std::string a(4 << 20, 'a'), b(3 << 20, 'b');
    ASSERT_TRUE(escribirTexto(p, a));
    for (int ronda = 0; ronda < 5; ++ronda) {
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            for (int i = 0;; ++i) escribirTexto(p, i % 2 ? a : b);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 15 * ronda));
        ::kill(hijo, SIGKILL);
        ::waitpid(hijo, nullptr, 0);
        const std::string quedo = leerBytes(p);
        EXPECT_TRUE(quedo == a || quedo == b) << "size " << quedo.size();
    }
}

}  // namespace
}  // namespace orv
