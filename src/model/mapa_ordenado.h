// SPDX-License-Identifier: GPL-3.0-or-later
// A map from text keys to values that keeps its keys in the order they were first set.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv {

// The maps of the program hold a handful of keys (a graph's parameters, the windows'
// hand-over map, one document section), so a vector searched linearly beats any tree or
// hash: no node allocations, and the order of insertion is simply the order of the vector.
// The order is part of the value: documents write the entries in it, and two maps are
// equal only when they hold the same entries in the same order.
template <class V>
class MapaOrdenado {
  public:
    using value_type = std::pair<std::string, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    MapaOrdenado() = default;
    // A key given twice keeps its first position and its last value, as repeated set does.
    MapaOrdenado(std::initializer_list<value_type> entradas) {
        for (const auto& [clave, valor] : entradas) set(clave, valor);
    }

    // Replacing keeps the key where it was; a new key goes to the end.
    V& set(std::string_view clave, V valor) {
        if (V* existente = find(clave)) {
            *existente = std::move(valor);
            return *existente;
        }
        return entradas_.emplace_back(std::string(clave), std::move(valor)).second;
    }

    V* find(std::string_view clave) {
        auto it = posicion(clave);
        return it == entradas_.end() ? nullptr : &it->second;
    }
    const V* find(std::string_view clave) const {
        auto it = posicion(clave);
        return it == entradas_.end() ? nullptr : &it->second;
    }

    std::optional<V> get(std::string_view clave) const {
        if (const V* v = find(clave)) return *v;
        return std::nullopt;
    }

    bool contains(std::string_view clave) const { return find(clave) != nullptr; }

    // The keys after it move up one place; false when the key was not there.
    bool remove(std::string_view clave) {
        auto it = posicion(clave);
        if (it == entradas_.end()) return false;
        entradas_.erase(it);
        return true;
    }

    void clear() { entradas_.clear(); }
    std::size_t size() const { return entradas_.size(); }
    bool empty() const { return entradas_.empty(); }

    // Read-only: a key changed in place could collide with another one.
    const_iterator begin() const { return entradas_.begin(); }
    const_iterator end() const { return entradas_.end(); }

    friend bool operator==(const MapaOrdenado&, const MapaOrdenado&) = default;

  private:
    typename std::vector<value_type>::iterator posicion(std::string_view clave) {
        return std::find_if(entradas_.begin(), entradas_.end(),
                            [clave](const value_type& e) { return e.first == clave; });
    }
    const_iterator posicion(std::string_view clave) const {
        return std::find_if(entradas_.begin(), entradas_.end(),
                            [clave](const value_type& e) { return e.first == clave; });
    }

    std::vector<value_type> entradas_;
};

}  // namespace orv
