// SPDX-License-Identifier: GPL-3.0-or-later
// Replays fuzz inputs through a libFuzzer target without libFuzzer: every file named on the
// command line, or found under a folder named there, is handed to LLVMFuzzerTestOneInput in
// name order. A finding that was fixed stays fixed because its input stays in the corpus; a
// target that rejects an input aborts, which fails the run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> entradas;
    for (int i = 1; i < argc; ++i) {
        const fs::path ruta = argv[i];
        std::error_code error;
        if (fs::is_directory(ruta, error)) {
            for (const auto& e : fs::recursive_directory_iterator(ruta))
                if (e.is_regular_file()) entradas.push_back(e.path());
        } else if (fs::is_regular_file(ruta, error)) {
            entradas.push_back(ruta);
        } else {
            std::fprintf(stderr, "no such input: %s\n", argv[i]);
            return 2;
        }
    }
    std::sort(entradas.begin(), entradas.end());
    // An empty corpus replays nothing and proves nothing.
    if (entradas.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 2;
    }
    for (const fs::path& ruta : entradas) {
        std::ifstream archivo(ruta, std::ios::binary);
        const std::string datos((std::istreambuf_iterator<char>(archivo)),
                                std::istreambuf_iterator<char>());
        if (!archivo.good() && !archivo.eof()) {
            std::fprintf(stderr, "cannot read %s\n", ruta.c_str());
            return 2;
        }
        std::fprintf(stderr, "replaying %s (%zu bytes)\n", ruta.c_str(), datos.size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(datos.data()), datos.size());
    }
    std::printf("%zu inputs replayed\n", entradas.size());
    return 0;
}
