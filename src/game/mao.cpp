/*
 * Moves the computer's hand over the table with two pictures, one that flies to a card and one
 * that marks the click there. montaMao must run first, since the other functions use both pictures
 * without a test. A move ends by marking the click, putting the hand back at rest and then calling
 * the caller back.
 */
#include "game/mao.h"

#include "common/efeitos.h"

namespace {

// From a card's centre to the hand's, when the fingertip is on the card.
constexpr Point kPontaDoDedo{10, 15};

}  // namespace

void montaMao(Jogo& jogo) {
    Mao& mao = jogo.maoComputador;
    mao.imagem = novaImagem(jogo.app, jogo.mesa, "others/maoMaquina.png");
    mao.clique = novaImagem(jogo.app, jogo.mesa, "others/maoMaquinaClique.png");
    mao.clique->alpha = 0;
    recolheMao(jogo);
}

void moveMao(Jogo& jogo, Posicao posicao, Millis tempo, const Callback& aoChegar) {
    const Point alvo = jogo.cartas[posicao].casa + kPontaDoDedo;
    const auto chega = [&jogo, alvo, aoChegar] {
        Image& clique = *jogo.maoComputador.clique;
        clique.moveTo(alvo);
        clique.alpha = 1;
        // The hand goes to rest before the callback, so that a callback that starts the next move
        // does not have it cancelled here.
        recolheMao(jogo);
        aoChegar();
    };
    Image& imagem = *jogo.maoComputador.imagem;
    imagem.toFront();
    jogo.app.engine.transitions.to(imagem, {.time = tempo, .x = alvo.x, .y = alvo.y, .onComplete = chega});
}

void recolheMao(Jogo& jogo) {
    Image& imagem = *jogo.maoComputador.imagem;
    // The flight is cancelled first; a running transition would go on pulling the hand away from
    // its rest.
    jogo.app.engine.transitions.cancel(imagem);
    imagem.moveTo({jogo.app._CentroX, jogo.app._Altura + 100});
}

void apagaClique(Jogo& jogo) {
    esmaece(*jogo.maoComputador.clique, 2s);
}
