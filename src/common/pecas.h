// The pieces that the screens are made of, at the scale of the device.
#pragma once

#include <string>

#include "app.h"
#include "engine/widgets/button.h"

using engine::Button;
using engine::Font;
using engine::Group;
using engine::Image;
using engine::Shape;
using engine::Text;

namespace cor {

inline constexpr Color kVerdeClaro{0.56F, 0.93F, 0.56F};
inline constexpr Color kAzulClaro{0.68F, 0.85F, 0.9F};
inline constexpr Color kContorno{0.17F, 0.2F, 0.45F};  // sets a light button off from the menu's light tiles

}  // namespace cor

// `caminho` starts below "img/".
Ref<Image> novaImagem(const App& app, Group& grupo, const std::string& caminho, Point onde = {});

// Of the pictures in "img/buttons/": "<nome>A.png", and "<nome>B.png" while it is pressed.
Ref<Button> novoBotao(const App& app, Group& grupo, const std::string& nome, Callback acao);
// Of the one picture "<nome>.png".
Ref<Button> novoBotaoSimples(const App& app, Group& grupo, const std::string& nome, Callback acao);
// Sizes are those of the design; the place is the screen's.
Ref<Button> novoBotaoComTexto(const App& app, Group& grupo, engine::LabelButtonOptions opcoes);

// In the top right corner of both scenes.
Ref<Button> novoBotaoConfig(const App& app, Group& grupo, Callback acao);

// What white text is put on.
Ref<Shape> novaFaixaPreta(Group& grupo, Point onde, engine::Size tamanho, float alpha);
