/*
 * Rolls a list of texts up over a black layer. roteiro lists the texts in their order on screen,
 * telaCreditos turns them into hidden text objects, and carregaCreditos starts one line and sets a
 * timer for the next. Each line is removed when its rise ends, and the end of the last one closes
 * the layer. btSobre stays disabled from the start until resumeCreditos enables it again.
 */
#include "menu/creditos.h"

#include <span>

#include "config.h"

namespace {

// A line starts every 1.1 s and rises for 11 s, so up to ten are moving at once.
constexpr Millis kSubida = 11s;
constexpr Millis kIntervalo = 1100ms;
constexpr float kAcimaDaTela = -50;

struct Linha {
    // Only a view: the text behind it must last until telaCreditos has copied it.
    std::string_view texto;
    float tamanho;
    bool titulo = false;
    float caixa = 0;  // the height of the box that it wraps in; 0 for a single line
};

std::vector<Linha> roteiro() {
    namespace creditos = config::credits;
    std::vector<Linha> linhas{{config::appName, 35, true}};
    const auto acrescenta = [&](std::span<const std::string_view> textos, float caixa) {
        for (std::string_view texto : textos) linhas.push_back({texto, 15, false, caixa});
    };
    const auto secao = [&](std::string_view titulo, std::string_view texto, float tamanho) {
        linhas.push_back({titulo, tamanho, true});
        linhas.push_back({texto, tamanho});
    };
    secao("DESENVOLVEDOR", config::developer, 20);
    secao("IDEIA INICIAL", creditos::idea, 20);
    secao("DATA DE CRIAÇÃO", creditos::date, 18);
    secao("LOCAL", creditos::place, 18);
    secao("DESENHOS", creditos::drawings, 15);
    secao("IMAGENS", creditos::pictureSource, 15);
    acrescenta(creditos::pictures, 60);
    linhas.push_back({"MÚSICAS E EFEITOS SONOROS", 15, true});
    acrescenta(creditos::soundSources, 40);
    acrescenta(creditos::music, 60);
    linhas.push_back({creditos::composer, 15});
    linhas.push_back({"APOIO E SUGESTÕES", 15, true});
    acrescenta(creditos::supporters, 0);
    linhas.push_back({"Obrigado a Todos!!", 18, true});
    return linhas;
}

// All that belongs to the credits, their timer too, goes with the layer.
struct Creditos {
    Menu& menu;
    Ref<Group> camada;
    std::vector<Ref<Text>> linhas;
};

void resumeCreditos(const Creditos& creditos) {
    creditos.camada.remove();
    creditos.menu.btSobre->setEnabled(true);
}

void RemoverCreditos(const Creditos& creditos, size_t pos) {
    creditos.linhas[pos].remove();
    // The lines start in order and rise for the same time, so by now the others are gone.
    if (pos + 1 == creditos.linhas.size()) resumeCreditos(creditos);
}

// The title fades in as it rises; the other lines are there in full from their start.
void carregaCreditos(const Creditos& creditos, size_t pos) {
    engine::Engine& engine = creditos.menu.app.engine;
    Text& linha = *creditos.linhas[pos];
    if (pos > 0) {
        linha.alpha = 1;
        creditos.camada->onTap = [creditos] { resumeCreditos(creditos); };
    }
    // The callback copies creditos and pos, as the caller's objects are gone when the rise ends;
    // only Menu is held by reference.
    engine.transitions.to(
        linha, {.time = kSubida, .y = engine.screen().top + kAcimaDaTela, .alpha = 1, .onComplete = [=] {
                    RemoverCreditos(creditos, pos);
                }});
    if (pos + 1 < creditos.linhas.size()) {
        engine.timers.after(
            kIntervalo, [=] { carregaCreditos(creditos, pos + 1); }, creditos.camada.get());
    }
}

}  // namespace

void telaCreditos(Menu& menu) {
    const App& app = menu.app;
    menu.btSobre->setEnabled(false);

    Creditos creditos{menu, menu.group.add<Group>()};
    Group& camada = *creditos.camada;
    camada.absorbTouches();
    novaFaixaPreta(camada, app.centro(), app.engine.screen().size(), 1);
    for (const Linha& linha : roteiro()) {
        const auto texto =
            newText(camada, {.text = std::string(linha.texto),
                             .at = {app._CentroX, app._Altura},
                             .font = linha.titulo ? Font::systemBold() : Font::system(),
                             .fontSize = linha.tamanho * app._Escala,
                             .width = linha.caixa > 0 ? app.engine.system.info().content.width - 10 : 0,
                             .height = linha.caixa * app._Escala,
                             .align = engine::Align::Center});
        // All lines wait at the same spot, so each stays hidden until its turn comes.
        texto->alpha = 0;
        creditos.linhas.push_back(texto);
    }
    // Last, because each step works on a copy of the vector and tells the final line by its size.
    carregaCreditos(creditos, 0);
}
