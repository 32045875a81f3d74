/*
 * Checks the ad client of the local services, with demo ads and without. start() applies the
 * option through a restart, hands init a callback that notes the phase of each event, and asks for
 * one ad of each kind; the answers come as the player's time passes. Tests then compare the noted
 * phases with the recorded events and the screen.
 */
#include "services/ServicesTest.h"

namespace {

using engine::AdKind;
using engine::AdNetwork;
using testing::ElementsAre;
using testing::IsEmpty;
using Phase = AdNetwork::Event::Phase;

class Ads : public ServicesTest {
protected:
    AdNetwork& ads() { return services->clients().ads; }

    // Starts the client and loads one ad of each kind.
    void start(bool demoAds) {
        options.demoAds = demoAds;
        restart();
        ads().init("app", false, [this](const AdNetwork::Event& event) {
            EXPECT_EQ(event.isError, event.phase == Phase::Failed);
            phases.push_back(event.phase);
            if (react) react();
        });
        for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo})
            ads().load(kind, "unit");
        // Neither init nor load may answer from inside the call; the events wait until time
        // passes.
        EXPECT_THAT(phases, IsEmpty());
        EXPECT_FALSE(ads().isLoaded(AdKind::Banner));
        player->wait(1s);
    }

    std::vector<Phase> phases;
    engine::Callback react;
};

TEST_F(Ads, ByDefaultThereAreNone) {
    start(false);
    EXPECT_THAT(phases, ElementsAre(Phase::Init, Phase::Failed, Phase::Failed, Phase::Failed));
    EXPECT_THAT(player->events("ad-init"), testing::SizeIs(1));
    EXPECT_THAT(player->events("ad-load", "kind"), ElementsAre("banner", "interstitial", "rewardedVideo"));

    ads().show(AdKind::Interstitial);
    EXPECT_THAT(player->screen(), IsEmpty());
    EXPECT_THAT(player->events("ad-show"), IsEmpty());
}

TEST_F(Ads, ThereIsOneBannerInTheBottomBandHoweverOftenItIsShown) {
    options.size = {720, 1280};
    start(true);
    phases.clear();
    // Set only now, so the events of start do not trigger it. From here each event shows the
    // banner again, and a repeat that reported Displayed anew would keep the chain going.
    react = [&] { ads().show(AdKind::Banner); };
    react();
    player->wait(10s);

    EXPECT_THAT(phases, ElementsAre(Phase::Displayed));
    EXPECT_EQ(player->findAll("Sample ad").size(), 1);
    const engine::Rect band{0, 1280 - 140, 720, 1280};
    // The union equals the band only if the bounds lie wholly within it, here between 1140 and
    // 1280 from the top.
    for (const host::Seen& seen : player->screen()) EXPECT_EQ(band.united(seen.bounds), band) << seen.name;
}

TEST_F(Ads, TheBannerGoesUnderAScreenThatIsOpen) {
    start(true);
    services->clients().games.showAchievements({});
    ads().show(AdKind::Banner);
    const auto screen = player->screen();
    // The list runs from the bottom up, so a later position is higher. A missing text gives the
    // end and would pass for the topmost, hence the separate check for "Achievements".
    const auto height = [&](const char* text) { return std::ranges::find(screen, text, &host::Seen::name); };
    EXPECT_LT(height("Sample ad"), height("Achievements"));
    EXPECT_TRUE(player->sees("Achievements"));
}

TEST_F(Ads, AFullScreenAdIsSpentByShowingAndCanBeClosed) {
    start(true);
    for (const auto& [kind, label] :
         {std::pair(AdKind::Interstitial, "Interstitial"), {AdKind::RewardedVideo, "Rewarded video"}}) {
        phases.clear();
        ASSERT_TRUE(ads().isLoaded(kind));
        ads().show(kind);
        // The ad is used up as soon as it is shown, not when it is closed.
        EXPECT_FALSE(ads().isLoaded(kind));
        EXPECT_TRUE(player->sees(label) && player->engine.standsStill());

        player->tap("Close");
        player->wait(1s);
        EXPECT_THAT(player->screen(), IsEmpty());
        EXPECT_THAT(phases, ElementsAre(Phase::Displayed, Phase::Closed));
    }
    EXPECT_THAT(player->events("ad-show", "kind"), ElementsAre("interstitial", "rewardedVideo"));
}

}  // namespace
