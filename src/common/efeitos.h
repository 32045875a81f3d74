// Small animations for any display object.
#pragma once

#include "app.h"
#include "engine/image.h"

// Moves the object `num` times to a random point near its place, and then puts it back.
void VibraImagem(engine::Object& objeto, Millis tempo, int num);

// Shows the object in full, and lets it fade away.
void esmaece(engine::Object& objeto, Millis tempo);

// Dims the object to half, and from then on keeps bringing it back to full.
void EfeitoBrilho(engine::Object& objeto, Millis tempo);

// Removes the object once it is invisible, fading it out first if need be.
void RemoverTransition(engine::Object& objeto);

struct PoseDoSprite {
    Point onde;
    float xScale = 1;
    float yScale = 1;
    float rotation = 0;
};

Ref<engine::Sprite> ObjetoSprite(engine::Group& grupo, engine::SpriteSheet folha,
                                 engine::SpriteSequence sequencia, const PoseDoSprite& pose, bool toca);
