// Someone who plays the whole game, going only by what is on the screen and what is heard.
#pragma once

#include <functional>

#include "app.h"
#include "host/services/local_services.h"
#include "support/Viewer.h"

// Clients to use in place of the local stand-ins.
struct Clients {
    engine::GameServices* games = nullptr;
    engine::AdNetwork* ads = nullptr;
};

class Player : public Viewer {
public:
    // A card as it was seen while the table lay open.
    struct Card {
        engine::Rect place;
        std::string shows;  // its text or its picture's path; kTone for a sound
    };

    static constexpr std::string_view kTone = "img/scenes/fundoTomA.png";
    static constexpr Millis kTurn = 260ms;

    // Launches the game.
    Player(const host::Options& options, host::Headless::Date start, Clients clients = {});

    host::LocalServices services;
    App app;
    std::vector<Card> cards;  // row by row

    // Throws when it has not come about within `patience`.
    void waitUntil(const std::function<bool()>& done, Millis patience = 60s);

    // Puts off the rating, should the menu ask for one.
    void waitForMenu();
    void choose(std::string_view world, TipoJogo type);
    // Taps the chosen world and, when asked whether to continue, answers so. Then memorises the table.
    void enter(bool continuing = true);

    // Waits for the end of the deal, and notes the cards.
    void memorise();
    // Waits until the cards lie face down.
    void waitForPlay();
    void waitForNextLevel();

    // At rest, and showing its back.
    bool isFaceDown(size_t card) const;
    std::vector<size_t> faceDown() const;
    size_t partnerOf(size_t card) const;
    // A face-down card that is not this one's partner.
    size_t strangerTo(size_t card) const;

    void tapCard(size_t card) { tap(cards.at(card).place.center()); }
    // Tap the cards, and wait for them to be judged.
    void turn(std::initializer_list<size_t> which);
    void miss();
    // False when no card will turn, as in the computer's turn.
    bool matchPair();
    // Until the level's result is shown.
    void matchAll();
    // Taps each card that the training's hand points at, until the level's result is shown.
    void followGuide();
    // The text in the black band that ends a level; empty before that.
    std::string result() const;

private:
    size_t cardShowingPartnerOf(const std::string& content, size_t besides) const;

    std::string world_;
};
