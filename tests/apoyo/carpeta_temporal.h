// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder under the system's temporary folder, removed with everything in it at the
// end of the test: tests never touch the user's home or the working folder.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class CarpetaTemporal {
  public:
    CarpetaTemporal() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "orv-XXXXXX").string();
        if (::mkdtemp(plantilla.data())) ruta_ = plantilla;
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
    ~CarpetaTemporal() {
        std::error_code ec;
        // Folders made read-only by a test must be writable again to be removed; a loop of
        // links a test made is no folder (and must not throw here).
        for (auto it = std::filesystem::recursive_directory_iterator(ruta_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::error_code tipo;
            if (it->is_directory(tipo)) ::chmod(it->path().c_str(), 0700);
        }
        ::chmod(ruta_.c_str(), 0700);
        std::filesystem::remove_all(ruta_, ec);
    }

    const std::filesystem::path& ruta() const { return ruta_; }
    std::filesystem::path operator/(std::string_view nombre) const { return ruta_ / nombre; }

    // Names in the folder, hidden ones included.
    std::vector<std::string> nombres() const {
        std::vector<std::string> r;
        for (const auto& e : std::filesystem::directory_iterator(ruta_))
            r.push_back(e.path().filename().string());
        return r;
    }

  private:
    std::filesystem::path ruta_;
};

inline void escribirBytes(const std::filesystem::path& ruta, std::string_view bytes) {
    std::ofstream(ruta, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string leerBytes(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace orv
