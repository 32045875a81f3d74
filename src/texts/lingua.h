// The three interface languages, and a text in all of them.
#pragma once

#include <string>
#include <string_view>

enum class Lingua { pt, es, en };

struct Traducao {
    std::string_view pt;
    std::string_view es;
    std::string_view en;

    std::string operator[](Lingua lingua) const {
        return std::string(lingua == Lingua::pt ? pt : lingua == Lingua::es ? es : en);
    }
};

// Exactly "pt" or "es"; any other code, "PT" included, is English.
constexpr Lingua linguaDoCodigo(std::string_view codigo) {
    return codigo == "pt" ? Lingua::pt : codigo == "es" ? Lingua::es : Lingua::en;
}

inline std::string codigoDaLingua(Lingua lingua) {
    return Traducao{"pt", "es", "en"}[lingua];
}
