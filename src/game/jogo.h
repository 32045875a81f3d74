// The state of one level. Every level is a fresh entry to the scene, and so a fresh one of these.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/listas.h"
#include "common/pecas.h"
#include "game/contagem.h"

// A place on the table, counted row by row from the top left.
using Posicao = size_t;

struct Carta {
    enum class Estado {
        Exposta,   // face up, to be memorised
        Fechada,   // face down: the only state in which a tap turns it
        Abrindo,   // turning up; judged when it is there
        Aberta,    // the first card of the attempt
        Errada,    // one of a missed pair, waiting to be turned down
        Fechando,  // turning down
        Casada     // matched, and face up for good
    };

    std::string conteudo;
    Point casa;        // its place on the table
    Ref<Group> corpo;  // what flies and turns; it holds the three below
    Ref<Image> verso;
    Ref<Image> face;
    Ref<Text> texto;
    Estado estado = Estado::Exposta;
};

// Whose doing it is that a card is face up.
enum class Via {
    Toque,    // the player's
    SemToque  // the computer's, the training guide's or a saved game's
};

enum class Lado { Jogador, Computador };

// Each game type uses its own counter.
struct Relogio {
    int mundo = 0;      // one player: seconds spent in the world, this level's included
    int turno = 0;      // against the computer: seconds left in the turn
    Contagem contagem;  // against the clock
};

struct Placar {
    int pares = 0;
    Ref<Text> texto;
};

// The hand with which the computer plays and the training points.
struct Mao {
    Ref<Image> imagem;
    Ref<Image> clique;
};

struct Oponente {
    Lado jogador = Lado::Jogador;  // whose turn it is
    Placar pontuacaoJogador;
    Placar pontuacaoComputador;
    std::vector<Posicao> itensNaMesaComp;  // what the computer may still pick in this turn
    int errosComp = 0;                     // its misses since its last pair
    Ref<Shape> backgroundTrocaJogador;
    Ref<Text> textoJogador;
};

struct Treino {
    size_t passo = 0;                 // how far the guide has come in the pair order
    std::optional<Posicao> indicada;  // the card that waits for its tap
    size_t posLegenda = 0;
    Ref<Text> textoLegenda;
    Ref<Button> btLegendaEsquerda;
    Ref<Button> btLegendaDireita;
};

struct TempoEsgotado {
    Ref<Group> painel;
    std::vector<Ref<Button>> btOp;
    Ref<Text> textoOp1;
    Ref<Button> btContinuar;
    ListaDeTempos pausados;
};

struct Jogo {
    App& app;
    Group& group;  // the scene's view; overlays go here
    // All else goes here, so that nothing brought to the front can come over an overlay.
    Group& mesa = *group.add<Group>();

    const TipoJogo tipo = app.posTipos;
    const IdMundo idMundo = ObtemMundo(app.banco, app.opcaoMundo);
    const int nivel = ObtemNivelMundoJogador(app.banco, app.opcaoMundo, tipo).value_or(0);
    const int nivelMax = ObtemMaxNivelMundo(app.banco, idMundo).value_or(0);

    std::vector<Carta> cartas;
    float escala = 1;                   // of the cards
    std::vector<Posicao> ordemCorreta;  // the cards pair by pair; against the computer, those not yet matched
    size_t retomadas = 0;               // how many at its start a saved game had matched

    bool toquesLigados = false;
    std::vector<Posicao> selPar;  // the attempt; a judged one stays until the next begins or it is cleared
    size_t contAcertos = 0;       // matched cards

    Relogio tempoTotal;
    ListaDeTempos listaTempos;
    engine::TimerId tempoJogo{};       // the clock's tick
    engine::TimerId timeVoltaCarta{};  // the end of a miss

    Mao maoComputador;
    Oponente oponente;
    Treino treino;
    std::optional<TempoEsgotado> tempoEsgotado;  // while that overlay is open
    std::optional<ListaDeTempos> sobConfig;      // while the settings are open: the timers that they hold

    Ref<Button> btConfig;
    Ref<Button> btVoltar;
    Ref<Button> btEmiteTom;  // in "Música" only
    Ref<Shape> backgroundFase;
    Ref<Text> textoNivelJogo;
    Ref<Text> textoTempoTotal;
    Ref<Shape> backgroundTempo;  // against the computer only
    Ref<Shape> backgroundContaInicio;
    Ref<Text> textoContaInicio;
    Ref<Text> status;
    Ref<Shape> backgroundFaseCompleta;
    Ref<Text> textoNivelConcluido;

    bool ehTreino() const { return app.opcaoMundo == kTreinamento; }
    bool completo() const { return contAcertos >= cartas.size(); }
    // Another copy of the game has taken the world further meanwhile: storing this level would set it back.
    bool ultrapassado() const { return ObtemNivelMundoJogador(app.banco, app.opcaoMundo, tipo) > nivel; }

    // The level's timers: an overlay holds them, and they end with the scene.
    engine::TimerId depois(Millis espera, Callback acao) {
        return listaTempos.emplace_back(app.engine.timers.after(espera, std::move(acao), &group));
    }
    engine::TimerId aCadaSegundo(Callback acao) {
        return listaTempos.emplace_back(app.engine.timers.every(1s, std::move(acao), &group));
    }
};

inline void ligaBotoesJogo(Jogo& jogo) {
    jogo.toquesLigados = true;
}

inline void desligaBotoesJogo(Jogo& jogo) {
    jogo.toquesLigados = false;
}
