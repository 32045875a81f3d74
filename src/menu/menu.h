// The state of one entry to the menu, and the blocks in which its parts are shown, hidden and disabled.
#pragma once

#include <array>
#include <vector>

#include "common/listas.h"
#include "common/pecas.h"
#include "engine/widgets/scroll_view.h"
#include "lib/VardelTwoColumnText.h"
#include "texts/carrossel.h"

inline constexpr const char* kFonteDeTitulos = "BERNHC.TTF";

struct Menu {
    App& app;
    Group& group;

    ListaDeItens itensJogo;  // the selector
    ListaDeItens itensMenu;  // the lower panel
    std::vector<Ref<Button>> btMenu;

    Ref<Group> background;
    Ref<Image> gameTitle;
    Ref<Text> textoBase;  // while the database is being opened

    std::vector<Ref<Button>> btMundos;  // in the order of kCarrossel
    size_t posMundos = 0;
    std::array<Ref<Image>, 3> tipos;
    Ref<Text> NivelFase;
    Ref<Image> novoItem;

    std::vector<Ref<vardel::TwoColumnText>> linhasRank;
    Ref<engine::Object> carregando;

    Ref<Button> btConfig;
    Ref<Button> btSobre;
    Ref<Group> GroupAvaliar;  // while the rating overlay is open

    const MundoDoMenu& mundo() const { return kCarrossel.at(posMundos); }
};

// Lists a button both as a button and as part of a block.
Ref<Button> registraBotao(Menu& menu, ListaDeItens& bloco, Ref<Button> botao);

void ligaBotoesMenu(Menu& menu);
void desligaBotoesMenu(Menu& menu);

// Of the carousels, show only the world and the game type that are chosen.
void selecionaJogo(Menu& menu);
void selecionaTipo(Menu& menu);

// The lower panel with both corner buttons. The badge and the spinner come back only if they are still due.
void atualizaItensMenu(Menu& menu, float alpha);

// Leave nothing but the logo and the background, for something to be shown over them; and undo that.
void recolheMenu(Menu& menu);
void restauraMenu(Menu& menu);
