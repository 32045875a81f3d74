/*
 * Imitates an ad network by drawing labelled samples in the engine's overlay and telling a
 * listener about them. A load puts its kind into loaded_ after a delay; show demands that mark,
 * then draws a banner or a full-screen panel. Results reach the listener through report, after the
 * context's delay, and an event that finds no listener is dropped, so init belongs before the
 * other calls.
 */
#include "host/services/sample_ads.h"

#include "engine/shape.h"
#include "engine/text.h"
#include "host/services/panel.h"

namespace host {
namespace {

using namespace engine;
using Phase = AdNetwork::Event::Phase;

constexpr float kBandHeight = 70;  // what both scenes keep free at the bottom
constexpr Size kBanner{328, 54};

constexpr Traducao kSampleAd{"Anúncio de exemplo", "Anuncio de muestra", "Sample ad"};

struct KindNames {
    std::string_view inJournal;
    Traducao onScreen;
};

KindNames namesOf(AdKind kind) {
    if (kind == AdKind::Banner) return {"banner", {"Banner", "Banner", "Banner"}};
    if (kind == AdKind::Interstitial)
        return {"interstitial", {"Intersticial", "Intersticial", "Interstitial"}};
    // The fallback: whatever is neither of the two kinds tested above gets these names.
    return {"rewardedVideo", {"Vídeo premiado", "Vídeo con recompensa", "Rewarded video"}};
}

Paint adPaint() {
    return Paint::gradient({0.42F, 0.3F, 0.8F}, palette::kDeepAccent);
}

}  // namespace

void SampleAds::init(const std::string& /*appId*/, bool /*testMode*/,
                     std::function<void(const Event&)> listener) {
    context_.journal({{"event", "ad-init"}});
    listener_ = std::move(listener);
    reportLater({Phase::Init, false});
}

void SampleAds::load(AdKind kind, const std::string& /*unitId*/) {
    context_.journal({{"event", "ad-load"}, {"kind", namesOf(kind).inJournal}});
    // A failed load is answered after the same delay as a good one, and leaves loaded_ as it was.
    if (!hasAds_) return reportLater({Phase::Failed, true, "(there is no ad network here)"});
    // A first load counts only when the delay ends; until then isLoaded answers false. The mark is
    // set before the report, so a listener may call show straight from its Loaded event. `this` is
    // captured bare, so the object must still exist when the answer runs.
    context_.later(ServiceContext::kAnswerDelay, [this, kind] {
        loaded_.insert(kind);
        report({Phase::Loaded, false});
    });
}

void SampleAds::show(AdKind kind) {
    if (!isLoaded(kind)) return reportLater({Phase::Failed, true, "the ad is not loaded"});
    context_.journal({{"event", "ad-show"}, {"kind", namesOf(kind).inJournal}});

    if (kind == AdKind::Banner) {
        // A banner that is up already is no news: a listener may answer every event by showing it again.
        const bool wasUp = static_cast<bool>(banner_);
        drawBanner();
        if (wasUp) return;
    } else {
        // One showing uses up a full-screen ad, and the next needs a new load. A banner keeps its
        // mark, so it can be shown again without one.
        loaded_.erase(kind);
        drawFullScreen(kind);
    }
    reportLater({Phase::Displayed, false});
}

// Drawn afresh each time, so that it follows a change of language.
void SampleAds::drawBanner() {
    banner_.remove();
    banner_ = context_.engine.overlay.add<Group>();
    newShape(*banner_, {.size = kBanner, .radius = 10, .fill = adPaint()});
    newText(*banner_,
            {.text = context_.say(kSampleAd), .at = {0, -9}, .font = Font::systemBold(), .fontSize = 17});
    newText(*banner_,
            {.text = context_.say(namesOf(AdKind::Banner).onScreen), .at = {0, 12}, .fontSize = 12});

    const Rect screen = context_.engine.screen();
    // The banner is laid out in design units and scaled as a whole. On a screen twice kDesignWidth
    // wide the scale is 2: the sample measures 656 by 108, and its centre lies 70 above the bottom
    // edge, in the middle of a band of 140.
    const float scale = screen.width() / kDesignWidth;
    banner_->setScale(scale);
    banner_->moveTo({screen.center().x, screen.bottom - kBandHeight / 2 * scale});
    banner_->absorbTouches();
    banner_->toBack();  // under any alert or panel
}

void SampleAds::drawFullScreen(AdKind kind) {
    const Panel panel = newPanel(context_.engine, context_.say(kSampleAd), context_.language(), [this] {
        reportLater({Phase::Closed, false});
    });
    context_.engine.coverWith(panel.layer);  // on a phone, such an ad suspends the app
    const Point middle = panel.body.center();
    newShape(panel.sheet, {.at = middle, .size = panel.body.size(), .fill = adPaint()});

    const bool video = kind == AdKind::RewardedVideo;
    // Subtracting {-4, 34} puts the triangle 4 to the right of the middle and 34 above it, and the
    // label below moves down by 34 to make room. An interstitial has its label in the middle.
    if (video) newShape(panel.sheet, {.at = middle - Point{-4, 34}, .corners = {{0, 0}, {56, 32}, {0, 64}}});
    newText(panel.sheet, {.text = context_.say(namesOf(kind).onScreen),
                          .at = middle + Point{0, video ? 34.0F : 0},
                          .font = Font::systemBold(),
                          .fontSize = 24});
}

void SampleAds::report(const Event& event) const {
    // The listener is looked up at delivery, so one that was replaced during the delay no longer
    // hears of the event.
    if (listener_) listener_(event);
}

void SampleAds::reportLater(Event event) const {
    context_.later(ServiceContext::kAnswerDelay, [this, event = std::move(event)] { report(event); });
}

}  // namespace host
