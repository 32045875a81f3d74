/*
 * Checks the rules that a level must keep at any moment of play, and counts which situations were
 * reached. Invariants::check is the way in. It first runs functions that judge the present state
 * alone, such as the cards at rest, the attempt, the scores and the clocks. Then come the members
 * that compare it with what level_ remembers from earlier calls, and last the overlays on the
 * screen and the counting. Because of that memory the calls must follow the order of play.
 */
#include "soak/invariants.h"

#include "soak/play.h"

namespace soak {
namespace {

using Estado = Carta::Estado;

size_t countIn(const Jogo& jogo, Estado state) {
    return static_cast<size_t>(std::ranges::count(jogo.cartas, state, &Carta::estado));
}

size_t turning(const Jogo& jogo) {
    return countIn(jogo, Estado::Abrindo) + countIn(jogo, Estado::Fechando);
}

bool computersTurn(const Jogo& jogo) {
    return jogo.tipo == TipoJogo::ContraComputador && jogo.oponente.jogador == Lado::Computador;
}

// A card that is not turning lies in its place and shows the side that its state says.
void checkLooks(const Jogo& jogo) {
    for (Posicao place = 0; place < jogo.cartas.size(); ++place) {
        const Carta& card = jogo.cartas[place];
        // An exposed card is passed over too, not only the two states of turning.
        if (card.estado == Estado::Exposta || card.estado == Estado::Abrindo ||
            card.estado == Estado::Fechando)
            continue;
        const bool down = card.estado == Estado::Fechada;
        require(card.corpo->position() == card.casa && card.corpo->xScale == 1 && card.corpo->alpha == 1,
                "card {} has not come to rest", place);
        // A closed card needs its back at alpha 1 and its face at 0. For any other state both
        // comparisons must turn out false, so a back at 1 or a face at 0 is an error there.
        require((card.verso->alpha == 1) == down && (card.face->alpha == 0) == down && card.texto->alpha == 1,
                "card {} shows the wrong side", place);
    }
    // Each turning card needs a transition that moves it. Other things may be in transition as
    // well, so more are allowed, but two turning cards with one transition mean that one is stuck.
    require(std::cmp_less_equal(turning(jogo), jogo.app.engine.transitions.count()),
            "a card has stopped in mid-turn");
}

// An unmatched card is face up only as a part of the attempt.
void checkAttempt(const Jogo& jogo) {
    const auto& attempt = jogo.selPar;
    require(attempt.size() <= 2, "the attempt holds {} cards", attempt.size());
    require(attempt.size() < 2 || attempt[0] != attempt[1], "a card was judged against itself");
    require(attempt.size() != 1 || jogo.cartas[attempt[0]].estado == Estado::Aberta,
            "the attempt's first card is not face up");
    for (Posicao place = 0; place < jogo.cartas.size(); ++place) {
        const Estado state = jogo.cartas[place].estado;
        if (state != Estado::Aberta && state != Estado::Errada) continue;
        // An open card stands alone in the attempt, and a wrong one is there with its partner. An
        // attempt of two that still holds an open card is therefore an error, as is a place listed
        // twice.
        require(
            std::ranges::count(attempt, place) == 1 && attempt.size() == (state == Estado::Aberta ? 1 : 2),
            "card {} is face up outside the attempt", place);
    }
}

void checkTurns(const Jogo& jogo) {
    if (computersTurn(jogo)) {
        require(!jogo.toquesLigados, "the cards take taps in the computer's turn");
        require(countIn(jogo, Estado::Abrindo) <= 1, "a card of the player's turns in the computer's turn");
    }
    if (jogo.tipo == TipoJogo::ContraComputador) {
        const int pairs = jogo.oponente.pontuacaoJogador.pares + jogo.oponente.pontuacaoComputador.pares;
        // contAcertos counts cards, not pairs: 3 pairs for the player and 2 for the computer must
        // give 10.
        require(std::cmp_equal(2 * pairs, jogo.contAcertos), "the scores are not the pairs matched");
    }
    const Contagem& clock = jogo.tempoTotal.contagem;
    require(std::min({clock.nivel, clock.acumulado, clock.banco, jogo.tempoTotal.turno}) >= 0,
            "a clock is below zero");
}

// Whether it is open.
bool checkOverlay(const std::vector<host::Seen>& screen, std::string_view picture) {
    const auto shows = [](std::string_view part) {
        return [part](const host::Seen& seen) { return seen.name.find(part) != std::string::npos; };
    };
    const auto panel = std::ranges::find_if(screen, shows(picture));
    // The list runs from the bottom of the screen to the top, so whatever follows the panel lies
    // over it. The search starts one further on, as the panel's own name may contain
    // "img/scenes/". The test for the end comes first and keeps `panel + 1` within the list.
    require(panel == screen.end() || (std::none_of(panel + 1, screen.end(), shows("img/scenes/")) &&
                                      std::none_of(panel + 1, screen.end(), shows("maoMaquina"))),
            "a part of the table is above {}", picture);
    return panel != screen.end();
}

}  // namespace

void Invariants::check(const Jogo& jogo, const std::vector<host::Seen>& screen) {
    // With no mark, all that was remembered of a level is dropped and this level's btVoltar
    // becomes the new mark. Otherwise the matched cards of one level would be held against the
    // next.
    if (!level_.mark) level_ = {jogo.btVoltar};
    checkLooks(jogo);
    checkAttempt(jogo);
    checkTurns(jogo);
    checkMatches(jogo);
    checkEnd(jogo);

    const bool settingsOpen = checkOverlay(screen, "fundoConfig");
    if (checkOverlay(screen, "tempoEsgotado")) {
        require(!settingsOpen, "both overlays are open");
        // While the time-out overlay is open the cards must take no taps and the game's timer must
        // stand still.
        require(!jogo.toquesLigados && !jogo.app.engine.timers.isRunning(jogo.tempoJogo),
                "play goes on under the time-out overlay");
    }
    count(jogo, settingsOpen);
}

void Invariants::checkMatches(const Jogo& jogo) {
    for (Posicao place = 0; place < jogo.cartas.size(); ++place) {
        const bool matched = jogo.cartas[place].estado == Estado::Casada;
        // The set only grows during a level, so a card that was seen matched once has to stay so.
        require(matched || !level_.matched.contains(place), "the matched card {} is in play again", place);
        if (matched) level_.matched.insert(place);
    }
    require(jogo.contAcertos == level_.matched.size() && jogo.contAcertos % 2 == 0,
            "contAcertos is {} with {} cards matched", jogo.contAcertos, level_.matched.size());
}

// The level's end arms the last of its timers, so one more means a second end.
void Invariants::checkEnd(const Jogo& jogo) {
    require((jogo.backgroundFaseCompleta->alpha > 0) == jogo.completo(), "the result is out of step");
    if (!jogo.completo()) return;
    // Taken at the first check that finds the level complete. Later checks must find the same
    // number.
    if (!level_.timersAtEnd) level_.timersAtEnd = jogo.listaTempos.size();
    require(level_.timersAtEnd == jogo.listaTempos.size(), "the level goes on after its end");
    require(!jogo.tempoEsgotado, "the time-out overlay is open over a finished level");
}

void Invariants::count(const Jogo& jogo, bool settingsOpen) {
    const auto once = [&](bool happens, const std::string& name) {
        // The name is put into the set only if the thing happens, and the insertion succeeds just
        // once in a level. A state that lasts for many checks thus adds 1 to the tally.
        if (happens && level_.reached.insert(name).second) ++tally_[name];
    };
    const std::string type = jogo.ehTreino() ? "training" : nameOf(jogo.tipo);
    once(true, "levels dealt, " + type);
    once(jogo.completo(), "levels ended, " + type);
    once(jogo.completo() && jogo.nivel == jogo.nivelMax, "last levels ended");
    once(jogo.retomadas > 0 && jogo.contAcertos > 0, "levels resumed with pairs");
    once(settingsOpen, "levels with the settings open");
    once(settingsOpen && turning(jogo) > 0, "levels with a card turning under the settings");
    once(settingsOpen && computersTurn(jogo), "levels with the computer under the settings");
    // Here timedOut still tells of the previous check, and it is renewed only on the next line.
    // With the two swapped this would never count, as checkEnd allows no time-out overlay over a
    // finished level.
    once(jogo.completo() && level_.timedOut, "levels won under the time-out overlay");
    level_.timedOut = jogo.tempoEsgotado.has_value();
    once(level_.timedOut, "levels with a time-out");
    once(jogo.tempoEsgotado && countIn(jogo, Estado::Abrindo) > 0,
         "levels with a card turning at a time-out");
}

}  // namespace soak
