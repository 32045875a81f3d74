/*
 * Builds the cards and changes what they show. A card is a group, corpo, holding back, face and
 * text; the sides are swapped through their alpha, and a turn squeezes the group to a sliver,
 * swaps the sides there and widens it again. Opening and closing both run through gira() and
 * differ in what they do half-way and at the end. The turns keep references to the game and the
 * card, so neither may move or go away while one is running.
 */
#include "game/carta.h"

namespace {

constexpr float kTamCaixa = 60;
constexpr float kTamInterrogacao = 30;
constexpr float kTamMarca = 78;

// Half-way through a turn the card is seen edge-on, a little off its place.
constexpr float kEscalaDePerfil = 0.01F;
constexpr Point kDesvioDePerfil{5, 5};

struct Aparencia {
    Color corDoTexto;
    const char* imagemDoTom;
};

Aparencia aparencia(Resposta resposta) {
    switch (resposta) {
        case Resposta::Certo: return {{0, 1, 0}, "img/scenes/fundoTomB.png"};
        case Resposta::Errado: return {{1, 0, 0}, "img/scenes/fundoTomC.png"};
        case Resposta::Normal: break;
    }
    return {engine::kWhite, "img/scenes/fundoTomA.png"};
}

// A sound has no picture of its own, so its face is a background that also shows the result. A
// picture is its own path, and a text is written over the same image as the back.
std::string imagemDaFace(const std::string& conteudo, Resposta resposta) {
    switch (tipoDe(conteudo)) {
        case TipoDeCarta::Som: return aparencia(resposta).imagemDoTom;
        case TipoDeCarta::Imagem: return conteudo;
        case TipoDeCarta::Texto: break;
    }
    return kVerso;
}

// Sizes come in unscaled and are multiplied here. It also makes the text visible, so a caller that
// wants it hidden must do that afterwards.
void alteraCorFont(const Jogo& jogo, Carta& carta, const std::string& texto, float tamanho, Color cor) {
    carta.texto->setText(texto, tamanho * jogo.escala);
    carta.texto->color = cor;
    carta.texto->alpha = 1;
}

void alteraTamFont(const Jogo& jogo, Carta& carta, const std::string& texto, float tamanho) {
    alteraCorFont(jogo, carta, texto, tamanho, engine::kWhite);
}

void trocaImagem(Carta& carta, Resposta resposta) {
    carta.face->setPath(imagemDaFace(carta.conteudo, resposta));
}

void viraPara(Carta& carta, bool face) {
    carta.face->alpha = face ? 1 : 0;
    carta.verso->alpha = face ? 0 : 1;
}

void gira(Carta& carta, Millis metade, const Callback& noMeio, const Callback& noFim) {
    Group& corpo = *carta.corpo;
    engine::Transitions& transicoes = corpo.engine().transitions;
    // Runs after gira() has returned, so the callbacks and the card's place are copied in.
    const auto segundaMetade = [&, metade, noMeio, noFim, casa = carta.casa] {
        // The card is at a hundredth of its width here, so the change of side is not seen.
        noMeio();
        transicoes.to(corpo, {.time = metade, .x = casa.x, .y = casa.y, .xScale = 1, .onComplete = noFim});
    };
    // A card at (100, 200) drifts to (105, 205) and back.
    const Point perfil = carta.casa + kDesvioDePerfil;
    // Two transitions on one card would both write its place and width. The new turn starts from
    // whatever width the old one had reached.
    transicoes.cancel(corpo);
    transicoes.to(corpo, {.time = metade,
                          .x = perfil.x,
                          .y = perfil.y,
                          .xScale = kEscalaDePerfil,
                          .onComplete = segundaMetade});
}

void fechaCarta(const Jogo& jogo, Carta& carta, Millis metade) {
    carta.estado = Carta::Estado::Fechando;
    // The face's text goes at once; half-way, mostraVerso() writes the "?" and makes it visible.
    carta.texto->alpha = 0;
    gira(
        carta, metade, [&jogo, &carta] { mostraVerso(jogo, carta); },
        [&carta] { carta.estado = Carta::Estado::Fechada; });
}

}  // namespace

TipoDeCarta tipoDe(const std::string& conteudo) {
    // Sounds are tested first, so a path with both "sounds" and "img" in it is a sound. What has
    // neither is a text.
    if (conteudo.find("sounds") != std::string::npos) return TipoDeCarta::Som;
    return conteudo.find("img") != std::string::npos ? TipoDeCarta::Imagem : TipoDeCarta::Texto;
}

float tamFont(const std::string& texto) {
    // 9 bytes give 20, 10 give 15, 15 give 10, and from 20 on it is 2. In UTF-8 an accented letter
    // counts as two.
    if (texto.size() < 10) return 20;
    if (texto.size() < 15) return 15;
    return texto.size() < 20 ? 10 : 2;
}

Carta& novaCarta(Jogo& jogo, const std::string& conteudo, Point casa) {
    const auto corpo = jogo.mesa.add<Group>();
    corpo->moveTo(casa);
    corpo->absorbTouches();
    const auto verso = corpo->add<Image>(kVerso);
    const auto face = corpo->add<Image>(imagemDaFace(conteudo, Resposta::Normal));
    // The pictures are scaled, not the group: a turn ends with the group's xScale at 1, which
    // would undo a scale set there.
    verso->setScale(jogo.escala);
    face->setScale(jogo.escala);
    const auto texto = newText(*corpo, {.text = "?",
                                        .font = Font::systemBold(),
                                        .fontSize = kTamInterrogacao * jogo.escala,
                                        .width = kTamCaixa * jogo.escala,
                                        .align = engine::Align::Center});

    Carta& carta = jogo.cartas.emplace_back(Carta{conteudo, casa, corpo, verso, face, texto});
    viraPara(carta, true);
    return carta;
}

void mostraFace(const Jogo& jogo, Carta& carta, Resposta resposta) {
    // For sounds and pictures the empty string wipes the "?" off the face.
    const std::string texto = tipoDe(carta.conteudo) == TipoDeCarta::Texto ? carta.conteudo : "";
    alteraCorFont(jogo, carta, texto, tamFont(texto), aparencia(resposta).corDoTexto);
    trocaImagem(carta, resposta);
    viraPara(carta, true);
}

void mostraVerso(const Jogo& jogo, Carta& carta) {
    alteraTamFont(jogo, carta, "?", kTamInterrogacao);
    viraPara(carta, false);
}

// A text is written only when the card has come to rest; pictures turn with it.
void abreCarta(const Jogo& jogo, Carta& carta, const Callback& aoAbrir) {
    carta.estado = Carta::Estado::Abrindo;
    const auto noMeio = [&jogo, &carta] {
        mostraFace(jogo, carta, Resposta::Normal);
        // Has to follow mostraFace(), which makes the text visible. Showing it again, and moving
        // the state on from Abrindo, is left to aoAbrir.
        carta.texto->alpha = 0;
    };
    gira(carta, viraCarta, noMeio, aoAbrir);
}

void mostraItemAIni(const Jogo& jogo, Carta& carta) {
    // 260 ms for each half, 520 ms for the whole turn.
    fechaCarta(jogo, carta, 2 * viraCarta);
}

void mostraItemAIni2(const Jogo& jogo, Carta& carta) {
    fechaCarta(jogo, carta, viraCarta);
}

void marcaPar(Jogo& jogo, Posicao a, Posicao b, Lado lado) {
    const Color cor = lado == Lado::Jogador ? Color{0, 0, 1} : Color{1, 0, 0};
    for (Posicao posicao : {a, b}) {
        const engine::Size tamanho = engine::Size{kTamMarca, kTamMarca} * jogo.escala;
        // Added to the card's own group, so it moves and turns with the card. It is faint enough
        // for the face to show through.
        newShape(*jogo.cartas[posicao].corpo, {.size = tamanho, .fill = cor})->alpha = 0.2F;
    }
}
