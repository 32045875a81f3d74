/*
 * Shows, hides and enables the menu's parts through the lists in Menu. registraBotao fills two of
 * these lists at once, so a button can be hidden with its block and disabled with all the buttons.
 * recolheMenu and restauraMenu are a pair built on the smaller functions.
 */
#include "menu/menu.h"

namespace {

void habilita(const Menu& menu, bool ligados) {
    for (const auto& botao : menu.btMenu) {
        if (botao) botao->setEnabled(ligados);
    }
}

void mostraSo(const auto& objetos, size_t escolhido) {
    for (size_t i = 0; i < objetos.size(); ++i) objetos[i]->alpha = i == escolhido ? 1 : 0;
}

}  // namespace

Ref<Button> registraBotao(Menu& menu, ListaDeItens& bloco, Ref<Button> botao) {
    bloco.emplace_back(botao);
    menu.btMenu.push_back(botao);
    return botao;
}

void ligaBotoesMenu(Menu& menu) {
    habilita(menu, true);
}

void desligaBotoesMenu(Menu& menu) {
    habilita(menu, false);
}

void selecionaJogo(Menu& menu) {
    mostraSo(menu.btMundos, menu.posMundos);
}

void selecionaTipo(Menu& menu) {
    menu.app.posTipos = menu.app.TipoAtualSelecao;
    // Types count from 1 and the pictures from 0: type 3 shows tipos[2].
    mostraSo(menu.tipos, static_cast<size_t>(menu.app.posTipos) - 1);
}

void atualizaItensMenu(Menu& menu, float alpha) {
    atualizaItensTela(menu.itensMenu, alpha);
    atualizaItensTela({menu.btSobre, menu.btConfig}, alpha);
    if (ObtemOlhouNovidade(menu.app.banco) == "TRUE") menu.novoItem->alpha = 0;
    if (menu.app.placarRespondeu) menu.carregando->alpha = 0;
}

void recolheMenu(Menu& menu) {
    desligaBotoesMenu(menu);
    atualizaItensMenu(menu, 0);
    atualizaItensTela(menu.itensJogo, 0);
}

void restauraMenu(Menu& menu) {
    ligaBotoesMenu(menu);
    atualizaItensMenu(menu, 1);
    atualizaItensTela(menu.itensJogo, 1);
    // Setting the selector's alpha to 1 has made every world and type visible, so the chosen ones
    // must be picked out again afterwards.
    selecionaJogo(menu);
    selecionaTipo(menu);
}
