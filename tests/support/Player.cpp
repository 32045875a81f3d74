/*
 * Plays the game by reading the drawn screen and the host's events, and by tapping points on it.
 * `choose` sets the world in which partners are later looked up, `enter` opens it and has
 * `memorise` note the open cards, and the turning methods then work on indices into that note.
 * Waiting moves the engine's clock from one due moment to the next. A step that cannot be
 * completed mostly shows as an exception.
 */
#include "support/Player.h"

#include <fmt/format.h>

#include "startup.h"
#include "texts/carrossel.h"

namespace {

using Kind = host::Seen::Kind;

constexpr std::string_view kBack = "img/scenes/fundo6B.png";
// In the order of `TipoJogo`, whose values are taken to start at 1: `choose` reads entry type - 1.
constexpr std::array kTypePictures{texto::kImgUmJogador, texto::kImgContraComputador,
                                   texto::kImgContraOTempo};
constexpr Traducao kPutOffRating{"Voltar", "Volver", "Return"};

// A null client falls back to the local one; notifications and store come from the local services
// in either case.
engine::Services clientsOf(engine::Services local, Clients others) {
    return {others.games != nullptr ? *others.games : local.games,
            others.ads != nullptr ? *others.ads : local.ads, local.notifications, local.store};
}

// A card is a picture of the cards' shape, with a text over it.
std::vector<Player::Card> cardsOn(const std::vector<host::Seen>& screen) {
    std::vector<Player::Card> found;
    // Written as i + 1 < size because size - 1 would wrap round on an empty screen.
    for (size_t i = 0; i + 1 < screen.size(); ++i) {
        const host::Seen& picture = screen[i];
        // Cards are 80 wide to 75 high at any scale: 160 by 150 gives 12000 - 12000 = 0. The
        // margin below 1 absorbs float rounding.
        const bool cardShaped = std::abs(picture.bounds.width() * 75 - picture.bounds.height() * 80) < 1;
        if (picture.kind != Kind::Image || !cardShaped || screen[i + 1].kind != Kind::Text) continue;
        // On the back the text tells what the card shows, "?" when face down; any other picture is
        // itself the content.
        found.push_back({picture.bounds, picture.name == kBack ? screen[i + 1].name : picture.name});
    }
    return found;
}

}  // namespace

Player::Player(const host::Options& options, host::Headless::Date start, Clients clients)
    : Viewer(options, start),
      services(engine, options, host.journal()),
      app{engine, clientsOf(services.clients(), clients)} {
    // Set before the game starts, and read through `this` at each call, so a later change of
    // language is seen.
    services.setLanguageSource([this] { return app.setLanguage; });
    iniciaApp(app);
    engine.send(engine::SystemEvent::Start);
}

void Player::waitUntil(const std::function<bool()>& done, Millis patience) {
    const Millis end = engine.now() + patience;
    while (!done()) {
        // With nothing due, the maximum stands in for the next moment, exceeds `end` and ends the
        // wait at once.
        const Millis next = engine.nextDue().value_or(Millis::max());
        if (next > end || host.hasEnded() || engine.standsStill()) throw std::runtime_error("waited in vain");
        engine.advanceTo(next);
    }
}

void Player::waitForMenu() {
    waitUntil([&] { return sees("btSair.png") || sees("btEstrelas5.png"); });
    if (sees("btEstrelas5.png")) tap(kPutOffRating[app.setLanguage]);
}

void Player::choose(std::string_view world, TipoJogo type) {
    world_ = world;
    const auto* entry = std::ranges::find(kCarrossel, world, &MundoDoMenu::mundo);
    if (entry == kCarrossel.end())
        throw std::invalid_argument(fmt::format("the menu has no world {}", world));

    const auto pageTo = [&](const std::string& wanted, std::string_view arrow) {
        // The bound stops the tapping after one full round when the wanted text does not turn up.
        for (size_t taps = 0; !sees(wanted) && taps < kCarrossel.size(); ++taps) tap(arrow);
    };
    pageTo(app.allTexto[entry->rotulo], "btDireitaA.png");
    pageTo(app.allTexto[kTypePictures.at(static_cast<size_t>(type) - 1)], "btDireitaTipoA.png");
}

void Player::enter(bool continuing) {
    // The chosen world is tapped in the middle of the screen, level with the arrow that pages
    // through the worlds.
    tap({engine.screen().center().x, find("btDireitaA.png").bounds.center().y});
    if (sees(app.allTexto[texto::kSim])) tap(app.allTexto[continuing ? texto::kSim : texto::kNao]);
    memorise();
}

void Player::memorise() {
    waitUntil([&] { return engine.transitions.count() == 0; });
    cards = cardsOn(screen());
}

// Pairs resumed from a saved game show a "?" from the start; the others do once play has begun.
void Player::waitForPlay() {
    waitUntil([&] {
        return std::ranges::any_of(faceDown(), [&](size_t card) { return cards[card].shows != "?"; });
    });
    wait(0ms);  // the rest of this same moment
}

void Player::waitForNextLevel() {
    waitUntil([&] { return result().empty(); });
    memorise();
}

bool Player::isFaceDown(size_t card) const {
    return std::ranges::count(faceDown(), card) > 0;
}

// Matches the backs now on screen to the memorised cards by position, so the result holds indices
// into `cards`. A back whose centre lies in no memorised place is left out, which is why
// `memorise` must come first.
std::vector<size_t> Player::faceDown() const {
    std::vector<size_t> down;
    for (const Card& seen : cardsOn(screen())) {
        if (seen.shows != "?") continue;
        const auto known =
            std::ranges::find_if(cards, [&](const Card& c) { return c.place.contains(seen.place.center()); });
        if (known != cards.end()) down.push_back(static_cast<size_t>(known - cards.begin()));
    }
    return down;
}

// Searches the memorised cards, not the present screen, for the other half of a catalogue pair;
// `choose` must have set the world. `besides` keeps a card from being its own partner when both
// halves read the same.
size_t Player::cardShowingPartnerOf(const std::string& content, size_t besides) const {
    for (const Par& pair : buscaNoCatalogo(world_)->pares) {
        if (pair.itemA != content && pair.itemB != content) continue;
        const std::string& partner = pair.itemA == content ? pair.itemB : pair.itemA;
        for (size_t card = 0; card < cards.size(); ++card) {
            if (card != besides && cards[card].shows == partner) return card;
        }
    }
    throw std::runtime_error(fmt::format("no card on the table goes with \"{}\"", content));
}

size_t Player::partnerOf(size_t card) const {
    return cardShowingPartnerOf(cards.at(card).shows, card);
}

size_t Player::strangerTo(size_t card) const {
    for (size_t other : faceDown()) {
        if (other != card && other != partnerOf(card)) return other;
    }
    throw std::runtime_error("there is only one pair left");
}

void Player::turn(std::initializer_list<size_t> which) {
    for (size_t card : which) tapCard(card);
    wait(kTurn);
}

void Player::miss() {
    const size_t first = faceDown().at(0);
    turn({first, strangerTo(first)});
}

// All sounds look alike, so one is turned first, and listened to.
bool Player::matchPair() {
    const auto down = faceDown();
    if (down.empty()) return false;
    const auto sound = std::ranges::find_if(down, [&](size_t card) { return cards[card].shows == kTone; });
    const size_t first = sound != down.end() ? *sound : down.front();
    if (sound == down.end()) {
        // On a table with sounds, a pair is begun from a sound only, so with none face down there
        // is nothing to do yet. Otherwise the partner must be face down as well.
        const bool needsSound = std::ranges::count(cards, kTone, &Card::shows) > 0;
        if (needsSound || std::ranges::count(down, partnerOf(first)) == 0) return false;
    }

    // An accepted tap starts a transition at once; an unchanged count means that the card did not
    // respond.
    const int moving = engine.transitions.count();
    tapCard(first);
    if (engine.transitions.count() == moving) return false;
    if (sound == down.end()) {
        turn({partnerOf(first)});
        return true;
    }

    wait(kTurn);
    // The events reach back to the start or the last forgetting, so the card's own sound is the
    // last one left once background music is dropped. If none is left, the index wraps round and
    // `at` throws.
    auto heard = events("sound", "path");
    std::erase_if(heard,
                  [](const std::string& path) { return path.find("Background") != std::string::npos; });
    const size_t name = cardShowingPartnerOf(heard.at(heard.size() - 1), first);
    waitUntil([&] { return isFaceDown(name); });
    turn({name});
    return true;
}

void Player::matchAll() {
    const Millis end = engine.now() + 15min;
    while (result().empty()) {
        if (engine.now() > end || host.hasEnded()) throw std::runtime_error("the level cannot be finished");
        // The wait lets time pass when no pair can be turned, so that the other side can play and
        // the limit of 15 minutes can be reached.
        if (!matchPair()) wait(kTurn);
    }
}

void Player::followGuide() {
    const auto pointsAtCard = [&] {
        // Only a fully opaque hand counts; one that is still fading is not followed.
        return sees("maoMaquinaClique.png") && find("maoMaquinaClique.png").alpha == 1;
    };
    while (result().empty()) {
        waitUntil(pointsAtCard);
        tap("maoMaquinaClique.png");
        if (result().empty()) wait(kTurn);
    }
}

std::string Player::result() const {
    const auto all = screen();
    for (size_t i = 0; i + 1 < all.size(); ++i) {
        // The result is the text drawn directly after an opaque rectangle at least as wide as the
        // content area.
        const bool band = all[i].name == "rect" && all[i].alpha == 1 &&
                          all[i].bounds.width() >= engine.system.info().content.width;
        if (band && all[i + 1].kind == Kind::Text) return all[i + 1].name;
    }
    return "";
}
