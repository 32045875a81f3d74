// duplavo-bare: the floor of all that is measured in a window. It uses SDL and nothing of the game.
//
//   duplavo-bare          opens the game's window and the audio device, and shows one empty frame
//   duplavo-bare CARDS    then turns that many cards of the largest table's size over a background,
//                         at 60 frames a second
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr float kShareOfScreen = 0.9F;
constexpr SDL_FPoint kCard{32, 30};
constexpr int kColumns = 10;
constexpr int kRows = 13;
// Integer division drops the remainder, so a frame lasts 16666 microseconds.
constexpr auto kFrameTime = std::chrono::microseconds(1'000'000 / 60);

// The message takes SDL's last error, so call this right after the SDL call that it checks. It
// ends the process when the condition fails, so callers go on with a valid result.
void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "duplavo-bare: no %s: %s\n", what, SDL_GetError());
    std::exit(EXIT_FAILURE);
}

// Rounds to the nearest pixel. Truncating could lose one where float arithmetic leaves a whole
// length slightly short.
int whole(float length) {
    return static_cast<int>(std::lround(length));
}

void openAudio() {
    const SDL_AudioSpec wanted{
        .freq = 44100,
        .format = AUDIO_S16SYS,
        .channels = 2,
        .samples = 1024,
        .callback = [](void*, Uint8* out, int bytes) { SDL_memset(out, 0, static_cast<size_t>(bytes)); }};
    // No obtained format is asked for and no change is allowed, so SDL itself converts if the
    // hardware differs from what is wanted.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    require(device != 0, "audio device");
    // SDL opens a device paused. The callback is called only after this, and then costs what a
    // silent mixer must.
    SDL_PauseAudioDevice(device, 0);
}

SDL_Renderer* openWindow(float scale) {
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, whole(kWidth * scale),
                         whole(kHeight * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL);
    require(window != nullptr, "window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RendererInfo info{};
    // This also catches a renderer that could not be created, as the query fails on null. The name
    // is compared only after the query has filled it in.
    require(SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl", "OpenGL");
    return renderer;
}

SDL_Texture* newTexture(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blend) {
    std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // The OR keeps each pixel opaque, even where the pattern spills into the alpha bits.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000U | static_cast<Uint32>(i * 97);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    require(texture != nullptr, "texture");
    // The pitch is in bytes, four to a pixel. A static texture takes its pixels here, so the
    // vector may go when the function returns.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// False once the program is asked to end.
bool waitUntil(Steady::time_point moment) {
    SDL_Event event{};
    do {
        // Worked out anew after each event, so a stream of events cannot prolong the wait. Once
        // the moment has passed the timeout is 0, which still drains the queue, and an empty queue
        // gives true. Rounding to whole milliseconds can end the wait up to half a millisecond
        // early.
        const auto left = std::chrono::round<std::chrono::milliseconds>(moment - Steady::now()).count();
        if (SDL_WaitEventTimeout(&event, left > 0 ? static_cast<int>(left) : 0) == 0) return true;
    } while (event.type != SDL_QUIT);
    return false;
}

void turnCards(SDL_Renderer* renderer, float scale, int count) {
    const SDL_Point card{whole(kCard.x * scale), whole(kCard.y * scale)};
    SDL_Texture* background =
        newTexture(renderer, whole(kWidth * scale), whole(kHeight * scale), SDL_BLENDMODE_NONE);
    // Two cards share a face, as in a game of pairs: of 128 cards, card 0 and card 64 show the
    // same one. The count must be at least 2, or the modulo below would divide by zero; main sees
    // to that.
    std::vector<SDL_Texture*> faces(static_cast<size_t>(count / 2));
    for (SDL_Texture*& face : faces) face = newTexture(renderer, card.x, card.y, SDL_BLENDMODE_BLEND);

    auto due = Steady::now();
    for (int frame = 0; waitUntil(due); ++frame) {
        // Set before the drawing, so that the time spent on it counts towards the frame.
        due = std::max(due + kFrameTime, Steady::now());  // no hurrying after a slow frame
        // One turn takes 32 frames, from full width to a single pixel and back. With a card 65
        // pixels wide, frame 0 gives 65, frame 8 gives 33, frame 16 gives 1 and frame 24 gives 33
        // again.
        const int width = 1 + (card.x - 1) * std::abs(frame % 32 - 16) / 16;
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < count; ++i) {
            // Half the width is taken off so that a card narrows about its own middle. The rows
            // wrap after 13 of 10 cards, so card 130 lies on card 0 and any number of cards stays
            // within the grid.
            const SDL_Rect place{(i % kColumns + 1) * (card.x + 2) - width / 2,
                                 (i / kColumns % kRows + 2) * (card.y + 2), width, card.y};
            SDL_RenderCopy(renderer, faces[static_cast<size_t>(i) % faces.size()], nullptr, &place);
        }
        SDL_RenderPresent(renderer);
    }
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // As in the game: without this the floor would be the allocator's, and many times too high.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
    require(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0, "display");
    SDL_Rect room{};
    SDL_GetDisplayUsableBounds(0, &room);
    const float fitting =
        kShareOfScreen * SDL_min(static_cast<float>(room.w) / kWidth, static_cast<float>(room.h) / kHeight);
    // Makes the width a whole number of pixels. A usable area of 1920 by 1040 fits 1.4625 times,
    // which is 526.5 pixels wide; the scale becomes 526 / 360, and the window 526 by 935.
    const float scale = std::floor(kWidth * fitting) / kWidth;  // as the game's window has it
    SDL_Renderer* renderer = openWindow(scale);
    openAudio();

    // Shown whatever the arguments are, and before any texture is made: it is the first frame that
    // a reader of the probe's reports receives.
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (const int cards = argc > 1 ? SDL_atoi(argv[1]) : 0; cards >= 2) {
        turnCards(renderer, scale, cards);
    } else {
        // Keeps the window open and its events answered for a minute, unless the program is asked
        // to end sooner.
        waitUntil(Steady::now() + std::chrono::minutes(1));
    }
    SDL_Quit();
}
