/*
 * Builds the account menu with its load confirmation and save-complete panel, and stores the
 * objects that other code must reach in GameMnger. Sign-in state reaches the profile card through
 * one object: the active flag of the sign-out button, which ProfileCard reads on every late update
 * to switch between guest and player parts. Button presses go to SocialMnger, CloudSaveMnger and
 * GameMnger. gm.social and gm.LocalMng are used while building, so both must be set before
 * buildAccountMenu runs.
 */
#include "core/game_mnger.h"
#include "platform/clients.h"
#include "scene/kit/kit.h"
#include "scene/screens/services/service_screens.h"
#include "services/cloud_save_mnger.h"
#include "services/social_mnger.h"

namespace scene {
namespace {

/// The rules show and hide only the sign-out button. The rest of the profile card follows it.
class ProfileCard final : public Component {
public:
    // Drives the other fields: its own active flag stands for being signed in. It is the same
    // object as gm.OBJ_LogOutBtn.
    Ref<Object> signOut;
    Ref<Object> guestParts;
    Ref<Object> playerParts;
    Ref<Label> playerName;

private:
    void onLateUpdate() override {
        // Both groups are set from the same flag, so exactly one of them is on. With the sign-out
        // button hidden, the guest parts show and the player parts do not. Code that switches the
        // button need not notify the card.
        guestParts->setActive(!signOut->activeSelf());
        playerParts->setActive(signOut->activeSelf());
        playerName->setText(platform::gameServices().userName());
    }
};

void profileCard(Object& popup, GameMnger& gm) {
    auto& social = *gm.social;
    const auto card = kit::panel(popup, "Profile", {0, 440}, {1100, 470}, kit::Well);
    kit::icon(kit::panel(card, "Portrait", {-390, 100}, {210, 210}, kit::Tile), "icons/account", {0, 0}, 170);
    const Vec2 nameAt{130, 145};
    const Vec2 stateAt{130, 55};
    const Vec2 lineSize{760, 90};

    const auto guest = kit::group(card, "Guest");
    bindText(kit::label(guest, "Name", nameAt, lineSize, kit::Heading).left().part<Label>(), "online.accountGuestName");
    bindText(kit::label(guest, "State", stateAt, lineSize, kit::Caption).left().part<Label>(),
             "online.accountSignedOut");
    bindText(kit::button(guest, "SignIn", {0, -125}, {700, 150}).onClick(social, &SocialMnger::SignIn).part<Label>(),
             gm.LocalMng->TXT_option[8]);

    // Starts hidden, as the sign-out button does, so the card is in its guest state before the
    // first late update.
    const auto player = kit::group(card, "Player").hide();
    bindText(kit::label(player, "State", stateAt, lineSize, {50, kit::colors::green}).left().part<Label>(),
             "online.accountSignedIn");
    // A child of the card and not of the player group. It has the same place and size as the
    // guest's SignIn, so the two must not be visible together.
    const auto signOut =
        kit::button(card, "SignOut", {0, -125}, {700, 150}, kit::Danger).onClick(social, &SocialMnger::SignOut).hide();
    gm.OBJ_LogOutBtn = signOut;
    bindText(signOut.part<Label>(), gm.LocalMng->TXT_option[9]);

    // onLateUpdate uses these references without a check, so all four have to be filled before it
    // first runs.
    auto& follower = card->add<ProfileCard>();
    follower.signOut = signOut;
    follower.guestParts = guest;
    follower.playerParts = player;
    follower.playerName = kit::label(player, "Name", nameAt, lineSize, kit::Heading).left();
}

void loadConfirmation(Object& layer, GameMnger& gm) {
    const auto popup = kit::popup(layer, "DataLoadMenu", {1160, 1040});
    gm.OBJ_DataLoadMenu = popup;
    bindText(popup.title().part<Label>(), "online.accountLoadTitle");
    kit::icon(popup, "icons/cloud_load", {0, 260}, 280);
    bindText(kit::label(popup, "Message", {0, -50}, {1000, 300}).part<Label>(), "online.accountLoadQuestion");
    // The popup handle is captured by value, since the local variable is gone by the time of the
    // click. Cancel hides the popup and starts no load.
    bindText(kit::button(popup, "Cancel", {-260, -350}, {470, 160}, kit::Secondary)
                 .onClick([popup] { popup.hide(); })
                 .part<Label>(),
             "online.cancel");
    bindText(kit::button(popup, "Load", {260, -350}, {470, 160})
                 .onClick(gm.get<CloudSaveMnger>(), &CloudSaveMnger::DataLoad)
                 .part<Label>(),
             "online.accountLoad");
}

void saveComplete(Object& layer, GameMnger& gm) {
    const auto popup = kit::popup(layer, "SaveComplete", {1100, 960});
    gm.OBJ_SaveCompleteMenu = popup;
    bindText(popup.title().part<Label>(), "online.accountSavedTitle");
    kit::rays(popup, {0, 180}, 480, kit::colors::green);
    kit::icon(popup, "icons/cloud", {0, 180}, 320);
    kit::popIn(kit::icon(popup, "icons/tick", {100, 110}, 170));
    bindText(kit::label(popup, "Message", {0, -110}, {960, 170}).part<Label>(), "online.accountSaved");
    bindText(kit::button(popup, "Done", {0, -320}).onClick(gm, &GameMnger::Close_CloudCompleteMenu).part<Label>(),
             gm.LocalMng->TXT_option[19]);
}

}  // namespace

void buildAccountMenu(Object& layer, GameMnger& gm) {
    const auto popup = kit::popup(layer, "AccountMenu", {1240, 1580}).onClose(gm, &GameMnger::Close_AccountMenu);
    gm.OBJ_AccountMenu = popup;
    bindText(popup.title().part<Label>(), "online.accountTitle");
    profileCard(popup, gm);

    const Vec2 size{1000, 170};
    const auto save = kit::button(popup, "CloudSave", {0, 70}, size, kit::Confirm, "icons/cloud_save")
                          .onClick(gm.get<CloudSaveMnger>(), &CloudSaveMnger::DataSave);
    gm.BTN_CloudSave = save;
    bindText(save.part<Label>(), gm.LocalMng->TXT_option[10]);
    // The load popup is looked up in gm at the click, so it may be built further down. This button
    // only opens the question; DataLoad is called from there.
    bindText(kit::button(popup, "CloudLoad", {0, -130}, size, kit::Secondary, "icons/cloud_load")
                 .onClick([&gm] { gm.OBJ_DataLoadMenu->show(); })
                 .part<Label>(),
             gm.LocalMng->TXT_option[11]);
    bindText(kit::button(popup, "Achievements", {0, -330}, size, kit::Premium, "icons/trophy")
                 .onClick(*gm.social, &SocialMnger::ShowAchievementUI)
                 .part<Label>(),
             "system.achievementTitle");

    bindText(kit::label(popup, "Hint", {0, -500}, {1080, 120}, {44, kit::colors::sky}).part<Label>(),
             "online.accountHint");
    // Gets no text here. The same label is registered with both gm and LocalMng, so a replacement
    // has to be given to both.
    const auto vipNote = kit::label(popup, "VipNote", {0, -650}, {1080, 160}, {44, kit::colors::gold}).hide();
    gm.OBJ_VIPCloudInfo = vipNote;
    gm.LocalMng->CloudSave_Vip = vipNote;

    loadConfirmation(layer, gm);
    saveComplete(layer, gm);
}

}  // namespace scene
