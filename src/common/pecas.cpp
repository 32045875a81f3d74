/*
 * Creates the images, buttons and bands of the screens inside the group that the caller gives,
 * building picture paths from short names. Most pieces pass through escalado before they are
 * returned.
 */
#include "common/pecas.h"

namespace {

// Hands back the same reference, so that it can wrap the call that creates the object.
template <class T>
Ref<T> escalado(const App& app, Ref<T> objeto) {
    objeto->setScale(app._Escala);
    return objeto;
}

}  // namespace

Ref<Image> novaImagem(const App& app, Group& grupo, const std::string& caminho, Point onde) {
    return escalado(app, grupo.add<Image>("img/" + caminho, onde));
}

Ref<Button> novoBotao(const App& app, Group& grupo, const std::string& nome, Callback acao) {
    const std::string base = "img/buttons/" + nome;
    return escalado(app, newImageButton(grupo, {base + "A.png", base + "B.png", std::move(acao)}));
}

Ref<Button> novoBotaoSimples(const App& app, Group& grupo, const std::string& nome, Callback acao) {
    return escalado(
        app, newImageButton(grupo, {.image = "img/buttons/" + nome + ".png", .onRelease = std::move(acao)}));
}

Ref<Button> novoBotaoComTexto(const App& app, Group& grupo, engine::LabelButtonOptions opcoes) {
    return escalado(app, newLabelButton(grupo, std::move(opcoes)));
}

Ref<Button> novoBotaoConfig(const App& app, Group& grupo, Callback acao) {
    auto botao = novoBotao(app, grupo, "btConfig", std::move(acao));
    // The edges are set after novoBotao has scaled the button, so they fit its final size. The gap
    // of 5 is not scaled.
    botao->setRight(app.engine.screen().right - 5);
    botao->setTop(app.engine.screen().top + 5);
    return botao;
}

// Takes no App and so applies no scale: the size has to come in screen units.
Ref<Shape> novaFaixaPreta(Group& grupo, Point onde, engine::Size tamanho, float alpha) {
    auto faixa = newShape(grupo, {.at = onde, .size = tamanho, .fill = engine::kBlack});
    faixa->alpha = alpha;
    return faixa;
}
