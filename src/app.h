// Everything that lasts for one run of the game.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "db/db.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "lib/VardelBase.h"
#include "texts/textos.h"

using engine::Callback;
using engine::Color;
using engine::Millis;
using engine::Point;
using engine::Ref;
using namespace std::chrono_literals;

// The screens are designed for this width, and scaled to the real one.
inline constexpr float kLarguraDoDesenho = 360;

// One place on a world's leaderboard.
struct Colocacao {
    std::string pontuacao;  // as the service formats it
    int rank = 0;
    std::string nome;
};

struct App {
    engine::Engine& engine;
    engine::Services services;
    Banco banco{[this](const std::string& linha) { print(linha); }};
    vardel::Vardel kit{engine};

    // Display metrics, in content units. The margins around the content count as screen, so the screen
    // begins at (-ox, -oy): `_Largura` and `_Altura` are its size, not its edges.
    const float ox = std::abs(engine.screen().left);
    const float oy = std::abs(engine.screen().top);
    const float _Largura = engine.screen().width();
    const float _Altura = engine.screen().height();
    const float _CentroX = engine.screen().center().x;
    const float _CentroY = engine.screen().center().y;
    const float _Escala = _Largura / kLarguraDoDesenho;

    Lingua setLanguage = Lingua::en;
    Textos allTexto;

    // What the menu last had on show, and the game that it handed over.
    std::optional<std::string> MundoAtualSelecao;
    TipoJogo TipoAtualSelecao = TipoJogo::UmJogador;
    std::string opcaoMundo;
    int idLinguaMundo = texto::kCliqueNoMundo;
    TipoJogo posTipos = TipoJogo::UmJogador;
    bool carregaLogo = false;  // the logo has made its entrance

    // Music and notes.
    static constexpr int sdBackgroundChannel = 1;
    std::vector<engine::Sound> sdBackgrounds;  // the tracks loaded so far
    int ultimaMusica = 10;                     // how many there are to load
    int proximaMusica = 3;                     // the number of the next file
    bool iniciaMusicas = false;
    bool liberaMusica = true;  // false where the cards play notes
    std::vector<std::optional<engine::Sound>> sdNotas;
    int sdNotaChannel = 0;

    // Ads.
    bool adMobCarregado = false;    // the client is ready
    bool adModShow = false;         // a banner has been put up since the menu was last entered
    bool isPropagandaTela = false;  // an interstitial is allowed
    int numAcoes = 0;               // scenes built since the last interstitial, modulo 8
    bool pauseAds = false;

    // Leaderboards.
    std::map<int, std::vector<Colocacao>> listaClassificacao;  // by world id; the best three
    int classificacao_ind = 0;                                 // boards preloaded so far
    bool placarRespondeu = false;  // some board has answered, if only that it is empty
    Callback aoMudarClassificacao;
    std::string playerName;

    // The way back from an unhandled error.
    bool recuperando = false;
    int recuperacoesFalhas = 0;  // in a row

    void print(const std::string& linha) const { engine.system.print(linha); }
    Point centro() const { return {_CentroX, _CentroY}; }
    // Both scenes keep the band below this free for the banner.
    float topoDoBanner() const { return engine.screen().bottom - 70 * _Escala; }
    bool isAndroid() const { return engine.system.info().platformName == "Android"; }
};

inline void atualizaTexto(App& app) {
    app.allTexto = montaTextos(app.setLanguage, app.idLinguaMundo);
}
