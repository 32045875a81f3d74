// An ad network that has no ads or, for watching their pacing, labelled samples.
#pragma once

#include <set>

#include "engine/services.h"
#include "host/services/context.h"

namespace host {

class SampleAds : public engine::AdNetwork {
public:
    SampleAds(const ServiceContext& context, bool hasAds) : context_(context), hasAds_(hasAds) {}

    void init(const std::string& appId, bool testMode, std::function<void(const Event&)> listener) override;
    void load(engine::AdKind kind, const std::string& unitId) override;
    bool isLoaded(engine::AdKind kind) const override { return loaded_.contains(kind); }
    void show(engine::AdKind kind) override;

private:
    void drawBanner();
    void drawFullScreen(engine::AdKind kind);
    void report(const Event& event) const;
    void reportLater(Event event) const;

    // Held by reference, so the context has to outlive this object.
    const ServiceContext& context_;
    bool hasAds_;
    std::function<void(const Event&)> listener_;
    // The kinds whose load has finished and that show accepts. Being a set, it holds a kind once:
    // two loads of an interstitial still allow one showing.
    std::set<engine::AdKind> loaded_;
    // Empty until the first banner is shown, which is how show tells a first showing from a
    // redraw.
    engine::Ref<engine::Group> banner_;
};

}  // namespace host
