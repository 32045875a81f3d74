/*
 * Builds the settings panel over a running scene and ties each control to what it changes. The
 * bounds of the panel's picture, once placed, give the positions of the close button and the
 * switches and the height of the flags. Closing removes the panel, enables the settings button
 * again and lets the scene go on, whereas a flag leaves the scene through its `sai`. Three of the
 * switches are stored in the database; the pause of ads lives in App and ends with the run.
 */
#include "common/configuracao.h"

#include "common/musica.h"
#include "common/navegacao.h"
#include "common/notificacoes.h"
#include "engine/widgets/alert.h"

namespace {

// Places on the panel's picture, in its own units.
constexpr float kMargem = 20;
// The close button's distance from both the right and the top edge.
constexpr float kCantoDoFechar = 26;
constexpr float kLinhaDasBandeiras = 84;
constexpr float kPassoDasBandeiras = 85;
constexpr float kPrimeiraChave = 142;
constexpr float kPassoDasChaves = 48;

constexpr Traducao kTituloDoAviso{"Informação Importante :: Pausar ADS",
                                  "Información importante :: Pausa ADS",
                                  "Important Information :: Pause ADS"};
constexpr Traducao kTextoDoAviso{
    "As propagandas em vídeo e tela cheia serão removidas durante essa sessão!",
    "Los anuncios de vídeo y pantalla completa serán eliminados durante esta sesión.",
    "Video and full-screen advertisements will be removed during this session!"};

// The setting is stored first because tocaMusica reads it back from the database, and would resume
// nothing while it was still 0.
void acaoConfSomMusica(App& app, bool ligada) {
    AtualizaSomMusica(app.banco, ligada ? 1 : 0);
    ligada ? tocaMusica(app) : paraMusica(app);
}

void acaoConfSom(App& app, bool ligado) {
    AtualizaSomJogo(app.banco, ligado ? 1 : 0);
}

// Stored first here too, since atualizaNotificacoes reads the setting to decide whether to
// schedule anything.
void acaoAtivaNoti(App& app, bool ligadas) {
    AtualizaAtivaNoti(app.banco, ligadas ? 1 : 0);
    atualizaNotificacoes(app);
}

void AvisoAds(App& app) {
    // The alert can bring the system bars back, so full screen is asked for again when it goes.
    showAlert(app.engine, {.title = kTituloDoAviso[app.setLanguage],
                           .text = kTextoDoAviso[app.setLanguage],
                           .onDismiss = [&app](size_t) { aplicaTelaCheia(app); }});
}

// The switch is on while ads are shown, so its state is the opposite of pauseAds. Just the change
// to paused shows the notice.
void acaoPausaAds(App& app, bool comAnuncios) {
    app.pauseAds = !comAnuncios;
    if (app.pauseAds) AvisoAds(app);
}

// The texts are built from the language, and the fresh menu from the texts, so `sai` has to come
// last.
void acaoAlteraIdioma(App& app, Lingua lingua, const Callback& sai) {
    app.setLanguage = lingua;
    AtualizaLingua(app.banco, lingua);
    atualizaTexto(app);
    sai();
}

// One row of the panel. The action is a plain function pointer that captures nothing, so it works
// on the App it is given.
struct Chave {
    int rotulo;  // the key of its label's picture
    std::string imagemLigada;
    std::string imagemDesligada;
    bool ligada;
    void (*acao)(App&, bool ligada);
};

void montaChave(App& app, Group& painel, engine::Rect area, float y, const Chave& chave) {
    const float margem = kMargem * app._Escala;
    novaImagem(app, painel, "others/" + app.allTexto[chave.rotulo], {0, y})->setLeft(area.left + margem);

    const auto ligada = novaImagem(app, painel, "buttons/" + chave.imagemLigada, {0, y});
    const auto desligada = novaImagem(app, painel, "buttons/" + chave.imagemDesligada, {0, y});
    // Holds both pictures by value, because the taps come long after montaChave has returned.
    const auto mostra = [ligada, desligada](bool estado) {
        ligada->alpha = estado ? 1 : 0;
        desligada->alpha = estado ? 0 : 1;
    };
    for (const bool estado : {true, false}) {
        // Each picture carries the action that leads away from it: a tap on the "off" picture has
        // `estado` true, shows the "on" picture and calls the action with true.
        Image& imagem = *(estado ? desligada : ligada);
        imagem.setRight(area.right - margem);
        // The action is copied out of `chave`, whose array in montaChaves is gone by the time of a
        // tap.
        imagem.onTap = [&app, mostra, estado, acao = chave.acao] {
            mostra(estado);
            acao(app, estado);
        };
    }
    // Shows the current state without running the action, so opening the panel changes no setting.
    mostra(chave.ligada);
}

void montaChaves(App& app, Group& painel, engine::Rect area) {
    Banco& banco = app.banco;
    const std::array<Chave, 4> chaves{{
        {texto::kImgSomMusica, "btSomA.png", "btSomB.png", ObtemSomMusicaAtual(banco) == 1,
         acaoConfSomMusica},
        {texto::kImgSomJogo, "btSomA.png", "btSomB.png", ObtemSomJogoAtual(banco) == 1, acaoConfSom},
        {texto::kImgAtivaNoti, "btNotiA.png", "btNotiB.png", ObtemAtivaNotifi(banco) == 1, acaoAtivaNoti},
        {texto::kImgPausarAds, "btContinue_ads.png", "btPause_ads.png", !app.pauseAds, acaoPausaAds},
    }};
    // At scale 1 the four rows lie 142, 190, 238 and 286 below the panel's top.
    float y = area.top + kPrimeiraChave * app._Escala;
    for (const Chave& chave : chaves) {
        montaChave(app, painel, area, y, chave);
        y += kPassoDasChaves * app._Escala;
    }
}

void montaBandeiras(App& app, Group& painel, engine::Rect area, const Callback& sai) {
    const float passo = kPassoDasBandeiras * app._Escala;
    // Starting one step left of the centre puts the middle flag on it: at scale 1 they stand at
    // -85, 0 and +85.
    Point onde{app._CentroX - passo, area.top + kLinhaDasBandeiras * app._Escala};
    for (const auto& bandeira :
         {std::pair{"btBrasil", Lingua::pt}, {"btEspanha", Lingua::es}, {"btEstadosUnidos", Lingua::en}}) {
        const auto acao = [&app, lingua = bandeira.second, sai] {
            // The fresh menu has buttons of its own where the flags are.
            app.engine.input.ignoreSecondTap();
            acaoAlteraIdioma(app, lingua, sai);
        };
        novoBotaoSimples(app, painel, bandeira.first, acao)->moveTo(onde);
        onde.x += passo;
    }
}

}  // namespace

void telaConfig(App& app, const CenaDeBaixo& cena) {
    // Disabled while the panel is open, so that a second tap cannot lay another panel over it.
    cena.btConfig->setEnabled(false);
    const Callback solta = cena.segura();

    const auto painel = cena.group.add<Group>();
    painel->absorbTouches();
    const Point centro{app._CentroX, app._CentroY + 25 * app._Escala};
    const engine::Rect area = novaImagem(app, *painel, "scenes/fundoConfig1.png", centro)->bounds();

    const auto acaoFechaConfig = [painel, solta, btConfig = cena.btConfig] {
        painel.remove();
        btConfig->setEnabled(true);
        solta();
    };
    const float canto = kCantoDoFechar * app._Escala;
    novoBotao(app, *painel, "btFecharConf", acaoFechaConfig)->moveTo({area.right - canto, area.top + canto});
    montaBandeiras(app, *painel, area, cena.sai);
    montaChaves(app, *painel, area);
}
