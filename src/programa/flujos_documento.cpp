// SPDX-License-Identifier: GPL-3.0-or-later
#include "programa/flujos_documento.h"

#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include "files/documento.h"
#include "files/texto.h"

namespace orv {

namespace {

namespace fs = std::filesystem;

// Runs the document commands from dialog to disk and turns each failure into a message box, so
// that the menu gets only a true or false. Opening loads into the program, then sets name, path
// and saved mark; both saves meet in one write function, which sets the saved mark only after the
// file is written. An empty document name means a new document, and sends a plain save through the
// dialog. The check before discarding reuses the save command, so its answer depends on whether
// that save really wrote.
FalloInesperado clasificar(std::exception_ptr e) {
    try {
        // Throwing it again is the way to learn the type behind an exception_ptr; the handlers
        // then sort it. A std::bad_alloc gives memoria, shown as code 1.
        std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
        return FalloInesperado::memoria;
    } catch (const std::system_error&) {  // filesystem errors too
        return FalloInesperado::sistema;
    } catch (...) {
        return FalloInesperado::otro;
    }
}

void mostrarFalloInesperado(const Programa& p, Mensajes& mensajes, std::exception_ptr e) {
    const Traduccion& t = p.traduccion;
    mensajes.mostrarAtencion(t.traducir("Error: No se pudo salvar.") + "\r\n" +
                             t.traducir("Causa: código ") +
                             std::to_string(static_cast<int>(clasificar(e))));
}

// Made absolute so that a later change of the working directory cannot send the next save
// elsewhere. When the system cannot resolve it, the path is kept as given.
std::string rutaCompleta(const std::string& ruta) {
    std::error_code ec;
    const fs::path completa = fs::absolute(ruta, ec);
    return ec ? ruta : completa.string();
}

// The write shared by save and save as, to the given full path.
bool escribir(Programa& p, const std::string& ruta, Mensajes& mensajes) {
    std::string motivo;
    // On failure the saved mark is not touched, so the document still counts as modified if it
    // was.
    if (escribirTexto(ruta, escribirDocumento(p.vista, p.graficos), motivo)) {
        p.marcarGuardado();
        return true;
    }
    mensajes.mostrarAtencion(textoFalloArchivo(p.traduccion, falloSalvarArchivo, ruta, motivo));
    return false;
}

}  // namespace

std::string textoFalloArchivo(const Traduccion& t, std::string_view texto, std::string_view ruta,
                              std::string_view motivo) {
    std::string r = t.traducir(texto);
    r += "\r\n";
    r += ruta;
    if (!motivo.empty()) {
        r += "\r\n";
        r += t.traducir("Causa: ");
        r += t.traducir(motivo);
    }
    return r;
}

std::string textoFalloCarga(const Traduccion& t, std::string_view fallo, const std::string& ruta) {
    if (fallo.empty() || fallo == falloAbrirArchivo)
        return textoFalloArchivo(t, falloAbrirArchivo, ruta, motivoIlegible(ruta));
    // A failure that names the entry at fault also names the file it is in.
    if (fallo.find('\n') != std::string_view::npos) return t.traducirLineas(fallo) + "\r\n" + ruta;
    return t.traducir(fallo);
}

bool cargarDocumento(Programa& p, const std::filesystem::path& ruta, std::string& fallo) {
    if (!cargarDocumento(ruta, p.vista, p.graficos, fallo)) return false;
    // The evaluator still has the previous document's unit until this call. It runs only after a
    // successful load.
    p.aplicarAngulos();
    // An opened document starts a history of its own.
    p.historial.reiniciar(p.estadoDocumento());
    return true;
}

bool abrirDocumento(Programa& p, DialogoArchivo& dialogo, Mensajes& mensajes) {
    try {
        const std::string ruta = dialogo.elegirParaAbrir(OpcionesDialogo{});
        // An empty path is a cancelled dialog: no message, and nothing changed.
        if (ruta.empty()) return false;
        std::string fallo;
        if (cargarDocumento(p, ruta, fallo)) {
            // The name is the last part of the path, the path is the full one: "docs/a.txt" gives
            // "a.txt" and an absolute path ending in it.
            p.nombreDocumento = fs::path(ruta).filename().string();
            p.rutaDocumento = rutaCompleta(ruta);
            p.marcarGuardado();
            return true;
        }
        mensajes.mostrarAtencion(textoFalloCarga(p.traduccion, fallo, ruta));
    } catch (...) {
        // Reached when a step throws, the dialog included; the path is out of scope here, so the
        // text goes without it.
        mensajes.mostrarAtencion(p.traduccion.traducir(falloAbrirArchivo));
    }
    return false;
}

bool guardarDocumento(Programa& p, DialogoArchivo& dialogo, Mensajes& mensajes) {
    // Outside the try because save as catches its own failures.
    if (p.nombreDocumento.empty()) return guardarDocumentoComo(p, dialogo, mensajes);
    // Save has no failure handler of its own; it reports like save as rather than let a
    // failure escape the menu command.
    try {
        return escribir(p, p.rutaDocumento, mensajes);
    } catch (...) {
        mostrarFalloInesperado(p, mensajes, std::current_exception());
    }
    return false;
}

bool guardarDocumentoComo(Programa& p, DialogoArchivo& dialogo, Mensajes& mensajes) {
    try {
        const std::string ruta = dialogo.elegirParaGuardar(OpcionesDialogo{});
        if (ruta.empty()) return false;
        // Only a document written there takes the new name: after a failure the next save
        // must not go back to a target that failed, without a dialog.
        const std::string completa = rutaCompleta(ruta);
        if (!escribir(p, completa, mensajes)) return false;
        p.nombreDocumento = fs::path(ruta).filename().string();
        p.rutaDocumento = completa;
        return true;
    } catch (...) {
        mostrarFalloInesperado(p, mensajes, std::current_exception());
    }
    return false;
}

bool confirmarDescarte(Programa& p, DialogoArchivo& dialogo, Mensajes& mensajes) {
    // With no graphs there is no question, even if the view was changed.
    if (p.graficos.numeroGraficos() == 0 || !p.modificado()) return true;
    switch (mensajes.preguntarGuardarCambios()) {
        case Mensajes::RespuestaGuardar::guardar:
            // False when the write failed or its dialog was cancelled, which stops the caller just
            // as Cancel does.
            return guardarDocumento(p, dialogo, mensajes);
        case Mensajes::RespuestaGuardar::descartar:
            return true;
        case Mensajes::RespuestaGuardar::cancelar:
            break;
    }
    return false;
}

}  // namespace orv
