/*
 * Animates objects by chains of transitions, in which the end of one step starts the next and the
 * remaining work travels in the callback. The callbacks hold the object by reference, so it has to
 * live until its chain has ended or been cancelled.
 */
#include "common/efeitos.h"

namespace {

constexpr int kAlcanceDaVibracao = 5;

// With 3 left it makes three moves and then returns. `casa` is handed on unchanged, so the random
// offsets do not add up; a count of zero or less puts the object there at once.
void AtualizaVibracao(engine::Object& objeto, Point casa, Millis tempo, int faltam) {
    if (faltam <= 0) {
        objeto.moveTo(casa);
        return;
    }
    engine::Engine& engine = objeto.engine();
    // The centre loses its fraction first: 100.7 gives a whole number between 95 and 105.
    const auto perto = [&](float centro) {
        const auto inteiro = static_cast<int>(centro);
        return static_cast<float>(
            engine.random.between(inteiro - kAlcanceDaVibracao, inteiro + kAlcanceDaVibracao));
    };
    const auto segue = [=, &objeto] { AtualizaVibracao(objeto, casa, tempo, faltam - 1); };
    engine.transitions.to(objeto,
                          {.time = tempo, .x = perto(casa.x), .y = perto(casa.y), .onComplete = segue});
}

void AtualizaEfeitoBrilho(engine::Object& objeto, Millis tempo, float alpha) {
    const auto segue = [&objeto, tempo] { AtualizaEfeitoBrilho(objeto, tempo, 1); };
    objeto.engine().transitions.to(objeto, {.time = tempo, .alpha = alpha, .onComplete = segue});
}

}  // namespace

void VibraImagem(engine::Object& objeto, Millis tempo, int num) {
    AtualizaVibracao(objeto, objeto.position(), tempo, num);
}

void esmaece(engine::Object& objeto, Millis tempo) {
    // A chain from EfeitoBrilho would otherwise keep pulling alpha back to 1 against the fade.
    objeto.engine().transitions.cancel(objeto);
    objeto.alpha = 1;
    objeto.engine().transitions.to(objeto, {.time = tempo, .alpha = 0});
}

void EfeitoBrilho(engine::Object& objeto, Millis tempo) {
    // Without any duration the endless chain would never let the clock move on.
    AtualizaEfeitoBrilho(objeto, std::max<Millis>(tempo, 1ms), 0.5F);
}

// Runs again when its own fade ends, and then finds alpha at 0 and removes the object.
void RemoverTransition(engine::Object& objeto) {
    if (objeto.alpha <= 0) {
        objeto.removeSelf();
        return;
    }
    const auto remove = [&objeto] { RemoverTransition(objeto); };
    objeto.engine().transitions.to(objeto, {.time = 1s, .alpha = 0, .onComplete = remove});
}

Ref<engine::Sprite> ObjetoSprite(engine::Group& grupo, engine::SpriteSheet folha,
                                 engine::SpriteSequence sequencia, const PoseDoSprite& pose, bool toca) {
    auto sprite = grupo.add<engine::Sprite>(std::move(folha), std::move(sequencia));
    sprite->moveTo(pose.onde);
    sprite->xScale = pose.xScale;
    sprite->yScale = pose.yScale;
    sprite->rotation = pose.rotation;
    if (toca) sprite->play();
    return sprite;
}
