/*
 * Finds the note that a card stands for and plays it in place of the music. playNota asks the
 * database for the cipher and emiteTom reads it from the card's text; both end in tocaNota. The
 * order of kNotas is the key: carregaNotas loads the sounds in it, and tocaNota uses the same
 * position to pick from app.sdNotas, so the two must stay in step.
 */
#include "game/notas.h"

#include <fmt/format.h>

#include "common/musica.h"

namespace {

struct Nota {
    std::string_view cifra;
    std::string_view nome;
};

constexpr auto kNotas = std::to_array<Nota>({
    {"C", "Dó"},
    {"D", "Ré"},
    {"E", "Mi"},
    {"F", "Fá"},
    {"G", "Sol"},
    {"A", "Lá"},
    {"B", "Si"},
    {"C#", "Dó Sus."},
    {"D#", "Ré Sus."},
    {"F#", "Fá Sus."},
    {"G#", "Sol Sus."},
    {"A#", "Lá Sus."},
});

// An unknown cipher is taken for C.
size_t posNotaCarregadas(std::string_view cifra) {
    const auto* nota = std::ranges::find(kNotas, cifra, &Nota::cifra);
    return nota == kNotas.end() ? 0 : static_cast<size_t>(nota - kNotas.begin());
}

// A chord, by name or by symbol, stands for its root.
std::string_view cifraDe(std::string_view conteudo) {
    constexpr std::string_view kMenor = " Menor";
    // "Lá Menor" loses its ending and is found as "Lá", which gives "A". "Am" is not in the table,
    // so its first letter is taken, again "A".
    if (conteudo.ends_with(kMenor)) conteudo.remove_suffix(kMenor.size());
    const auto* nota =
        std::ranges::find_if(kNotas, [&](Nota n) { return conteudo == n.nome || conteudo == n.cifra; });
    return nota != kNotas.end() ? nota->cifra : conteudo.substr(0, 1);
}

// The music gives way for as long as the note lasts.
void tocaNota(App& app, std::string_view cifra) {
    if (ObtemSomJogoAtual(app.banco) != 1) return;
    engine::Audio& audio = app.engine.audio;
    const auto& nota = app.sdNotas.at(posNotaCarregadas(cifra));
    paraMusica(app);
    app.sdNotaChannel = audio.findFreeChannel();
    // The music returns through the callback when the note ends. Without a loaded sound, or when
    // play reports failure, no callback can be counted on, so the music restarts at once.
    if (!nota || !audio.play(*nota, app.sdNotaChannel, [&app](bool) { tocaMusica(app); })) tocaMusica(app);
}

}  // namespace

std::vector<std::optional<engine::Sound>> carregaNotas(engine::Audio& audio) {
    std::vector<std::optional<engine::Sound>> notas;
    notas.reserve(kNotas.size());
    for (const Nota& nota : kNotas) {
        notas.push_back(audio.load(fmt::format("sounds/{}.mp3", nota.cifra), engine::Sound::Kind::Effect));
    }
    return notas;
}

void playNota(App& app, const std::string& som) {
    tocaNota(app, ObtemCifraItensMundo(app.banco, som).value_or(""));
}

void emiteTom(Jogo& jogo) {
    // With no card chosen in the attempt there is no note to name, and the button does nothing.
    if (!jogo.selPar.empty()) tocaNota(jogo.app, cifraDe(jogo.cartas[jogo.selPar.front()].conteudo));
}
