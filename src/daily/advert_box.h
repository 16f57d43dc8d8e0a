#pragma once

#include "daily/prize.h"
#include "engine/engine.h"

/// The bonus for watching rewarded adverts: three bars, the last of which starts the count over.
class AdvertBox : public Component {
public:
    static constexpr int barCount = 3;
    static constexpr int advertsPerBar = 10;
    static constexpr std::array<Prize, barCount - 1> firstPrizes{{{Prize::Coins, 10000}, {Prize::Gems, 10}}};
    /// The third bar's prizes, in turn. The cycle runs through them twice.
    static constexpr std::array<Prize, 5> thirdPrizes{
        {{Prize::PremiumDays, 2}, {Prize::Gems, 40}, {Prize::Stones, 1}, {Prize::Gems, 40}, {Prize::Gems, 40}}};

    /// The note that slides in from the top. Its child 0 is what slides; child 1 of an icon is its "reached" mark, and
    /// child 2 of the slider its label.
    Ref<Object> OBJ_AdRewardPopup;
    std::array<Ref<Object>, barCount> OBJ_AdRewardPopupIcon;
    Ref<Slider> slider_AdRewardPopup;

    Ref<Object> OBJ_AdRewardInfoPopup;
    std::array<Ref<Object>, barCount> OBJ_AdRewardBtn, OBJ_AdRewardDone;
    std::array<Ref<Slider>, barCount> slider_AdReward;
    std::array<Ref<Label>, barCount> Txt_AdReward;

    void countAdvert();
    /// Shows the note, whose count rises to the advert that was counted last.
    Routine Go_AdRewardPopup();
    /// The note's button: closes whatever is open and goes to the box.
    void Go_AdRewardMenu();

    void Get_WatchAdReward1() { claimBar(1, firstPrizes[0]); }
    void Get_WatchAdReward2() { claimBar(2, firstPrizes[1]); }
    void Get_WatchAdReward3();

    void Go_WatchAdRewardInfo() const;
    void Close_WatchAdRewardInfo() const;

protected:
    void drawAdvertBox() const;

private:
    static void claimBar(int bar, Prize prize);
    static void closeScreensOverLobby();
    Label& noteLabel() const { return slider_AdRewardPopup->object().child(2).get<Label>(); }
    void showNoteCount(int count) const;
    void hideNote() const;
};
