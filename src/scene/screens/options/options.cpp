/*
 * Builds the options pop-up, with its rows of settings and the lobby's links below them, and a
 * separate language menu. Presses go to GameMnger or one of its parts, and the marks that show
 * what is on are left there as references. The same pop-up serves the lobby and a paused game: a
 * redraw at every step looks at the game's state, hides the links and the version during a pause,
 * and changes the title.
 */
#include "core/game_mnger.h"
#include "frontend/vibration.h"
#include "frontend/widgets/settings_menu.h"
#include "platform/settings.h"
#include "scene/features.h"
#include "scene/kit/kit.h"
#include "scene/kit/redraw.h"

namespace scene {
namespace {

constexpr float optionsWidth = 1280;
/// The middle of the controls on the right of each row.
constexpr float controlX = 250;

/// A row of the panel: an icon and a caption, with room for a control on the right.
kit::Widget addOptionRow(Object& rows, std::string name, Picture picture, Ref<Label>& caption) {
    // The number of rows so far gives the new row its place, so rows appear in the order they are
    // added. The 7 is the number of rows made in addSettings and must change with it, or they will
    // be off centre. Rows 134 high on a pitch of 146 leave gaps of 12.
    const Vec2 at{0, -kit::spread(rows.childCount(), 7, 146) - 20};
    const auto row = kit::panel(rows, std::move(name), at, {optionsWidth - 110, 134}, kit::Row);
    kit::icon(row, picture, {-510, 0}, 96);
    bindText(kit::label(row, "Caption", {-255, 0}, {380, 120}, {50}).left().part<Label>(), caption);
    return row;
}

/// These two give the mark that shows while the choice is on.
kit::Widget addSwitch(Object& row, std::function<void()> flip) {
    // The press belongs to the whole toggle, but the caller gets only child 1, its mark.
    return kit::toggle(row, "Switch", {460, 0}).onClick(std::move(flip)).child(1);
}

kit::Widget addChoice(Object& row, std::string name, int position, Ref<Label>& caption, std::function<void()> choose) {
    // Position 0 is on the left. The two tabs are centred at 250 - 158 = 92 and 250 + 158 = 408,
    // with a gap of 10 between them.
    const auto tab = kit::tab(row, std::move(name), {controlX + kit::spread(position, 2, 316), 0}, {306, 108});
    bindText(tab.onClick(std::move(choose)).fontSize(44).part<Label>(), caption);
    return tab.child(0);
}

void addVibration(Object& row, GameMnger& gm) {
    // The 158 is half the pitch of the tabs in addChoice, so this button lines up with the right
    // one of a pair.
    const auto button = kit::panel(row, "Level", {controlX + 158, 0}, {306, 108}, kit::TabOff);
    const auto addState = [](Object& parent, const char* key) {
        bindText(kit::label(parent, "State", {0, 0}, {270, 92}, {44}).part<Label>(), key);
    };
    addState(button.onClick(gm, &OptionMenu::SetVibrate), "options.off");
    // On covers the whole button, so showing it hides the "off" beneath.
    const auto on = kit::panel(button, "On", {0, 0}, button->size, kit::TabOn).hide();
    // Both labels lie on the same spot under the same name, so they can be told apart only by
    // their order: light first, then full.
    addState(on, "options.light");
    addState(on, "options.full");
    gm.OBJ_vibrateOn = on;
    const auto unavailable = kit::lockedMark(button);
    // The mark covers the button, and the blocker keeps presses from reaching it while the mark is
    // shown.
    unavailable->add<Blocker>();
    gm.get<Vibration>().OBJ_optionVibrationOff = unavailable;
}

void addQuality(Object& row) {
    // Static, because the redraw below reads it without a capture and goes on doing so after this
    // function has returned.
    static constexpr std::array entries{"options.qualityLow", "options.qualityMedium", "options.qualityHigh"};
    constexpr Vec2 size{622, 108};
    const auto field = kit::tab(row, "Choice", {controlX, 0}, size);
    kit::icon(field, "icons/next", {250, 0}, 56).turned(-90);
    auto& dropdown = field->add<Dropdown>();
    auto& settings = row.add<SettingsMenu>();
    settings.resolutionDropdown = dropdown;
    // The position of "options.qualityHigh" in entries. It is set before the handler is attached,
    // so this first value cannot call Select_Quality.
    dropdown.value = 2;
    dropdown.onValueChanged([&settings] { settings.Select_Quality(); });
    // The caption is fetched again at every step, so it follows both the chosen value and a change
    // of language. The value must stay within entries.
    field.onClick(dropdown, &Dropdown::toggle)->add<kit::Redraw>(kit::Redraw::EveryStep, [field, &dropdown] {
        field.text(tr(entries[dropdown.value]));
    });

    // The list opens upwards, from 62 to 438 above the middle of its row, because Graphics is the
    // last row. Three tabs take 2 * 118 + 108 = 344 of its 376, which leaves 16 above and below.
    const auto list = kit::panel(row, "List", {controlX, 250}, {size.x + 28, 376}, kit::Bubble).hide();
    dropdown.list = list;
    for (int entry = 0; entry < std::ssize(entries); ++entry) {
        // Heights rise with the entry, so the lowest quality is at the bottom.
        const auto tab = kit::tab(list, formatText("Quality{0}", entry), {0, kit::spread(entry, 3, 118)}, size);
        bindText(tab.onClick([&dropdown, entry] { dropdown.choose(entry); }).part<Label>(), entries[entry]);
    }
}

void addSettings(Object& frame, GameMnger& gm) {
    auto& texts = gm.LocalMng->TXT_option;
    // The rows get a holder of their own, because addOptionRow counts its children to place the
    // next one.
    Object& rows = frame.add("Settings");
    gm.OBJ_bgmOn = addSwitch(addOptionRow(rows, "Music", "icons/music", texts[1]), [&gm] { gm.SetBgm(); });
    gm.OBJ_sfxOn = addSwitch(addOptionRow(rows, "Effects", "icons/sound", texts[2]), [&gm] { gm.SetSfx(); });
    addVibration(addOptionRow(rows, "Vibration", "icons/vibration", texts[21]), gm);

    const auto side = addOptionRow(rows, "ButtonSide", "icons/bomb", texts[3]);
    gm.OBJ_controlOnL = addChoice(side, "Left", 0, texts[4], [&gm] { gm.SetControlL(); });
    gm.OBJ_controlOnR = addChoice(side, "Right", 1, texts[5], [&gm] { gm.SetControlR(); });
    const auto steering = addOptionRow(rows, "Steering", "icons/hand", texts[15]);
    gm.OBJ_controlFreeMove = addChoice(steering, "FreeMove", 0, texts[16], [&gm] { gm.SetControlFreeMove(); });
    gm.OBJ_controlFingerMove = addChoice(steering, "FollowFinger", 1, texts[17], [&gm] { gm.SetControlFingerMove(); });

    const auto sensitivity = addOptionRow(rows, "Sensitivity", "icons/steer", texts[18]);
    gm.Slider_ControlSensitivity = kit::slider(sensitivity, "Slider", {controlX, 0}, 530);
    gm.Slider_ControlSensitivity->setMaxValue(2.1F);
    gm.Slider_ControlSensitivity->setMinValue(0.5F);
    // Graphics has to stay the last row: its list opens over the rows above it and must lie on top
    // of them.
    addQuality(addOptionRow(rows, "Graphics", "icons/display", texts[22]));
}

void addOtherGameBanner(Object& panel, GameMnger& gm) {
    const auto banner = kit::panel(panel, "OtherGame", {0, -205}, {1170, 190}, kit::VioletTile);
    // The banner and its Play button lead to the same place, so a press anywhere on it works. The
    // reference allows it to be hidden, which uncovers the button below.
    gm.OBJ_Banner = banner.onClick(gm, &AccountLinks::Go_Pellmoor);
    kit::icon(banner, "icons/chest_violet", {-470, 0}, 150);
    kit::label(banner, "Name", {-110, 34}, {540, 80}, {64, kit::colors::gold}).left().text("Pellmoor");
    bindText(kit::label(banner, "Pitch", {-110, -42}, {540, 70}, {38}).left().part<Label>(), "options.otherGame");
    const auto play = kit::button(banner, "Play", {375, 0}, {370, 130}, kit::Confirm);
    bindText(play.onClick(gm, &AccountLinks::Go_Pellmoor).part<Label>(), gm.LocalMng->TXT_banner[0]);
}

/// What the options offer only in the lobby.
kit::Widget addLobbyLinks(Object& menu, GameMnger& gm) {
    const auto panel = kit::panel(menu, "Links", {0, -650}, {optionsWidth, 680});
    // Without this, a press between the links would fall through to Outside and close the menu.
    panel->add<Blocker>();
    const auto addLink = [&](std::string name, Picture picture, std::function<void()> open) {
        // The panel's child count picks the next cell, two to a line, so the four links must come
        // before anything else is added to the panel. The badges do not count, as they are
        // children of their links.
        const Vec2 at = kit::Grid{4, 2, {595, 175}, {0, 130}}[panel->childCount()];
        return kit::button(panel, std::move(name), at, {575, 150}, kit::Secondary, picture).onClick(std::move(open));
    };
    auto& texts = gm.LocalMng->TXT_option;
    bindText(addLink("Language", "icons/language", [&gm] { gm.Go_Language(); }).part<Label>(), texts[6]);
    const auto account = addLink("Account", "icons/account", [&gm] { gm.Go_AccountMenu(); });
    bindText(account.part<Label>(), texts[7]);
    gm.OBJ_Alarm[Alarm::Account] = kit::badge(account);
    const auto videos = addLink("Videos", "icons/advert", [&gm] { gm.Go_YoutubeMenu(); });
    bindText(videos.part<Label>(), "options.videos");
    gm.OBJ_Alarm[Alarm::Videos] = kit::badge(videos);
    bindText(addLink("Support", "icons/mail", [&gm] { gm.Go_MailSend(); }).part<Label>(), texts[12]);

    // The banner lies over this button until it has been used.
    const auto more = kit::button(panel, "MoreGames", {0, -205}, {760, 150}, kit::Quiet, "icons/link");
    bindText(more.onClick(gm, &AccountLinks::Go_Moregame).part<Label>(), "options.moreGames");
    addOtherGameBanner(panel, gm);
    return panel;
}

void buildLanguageMenu(Object& parent, GameMnger& gm) {
    // The position in this list is the number passed to Set_Language and compared with
    // NUM_Language, so changing the order would change what each number means.
    constexpr std::array<std::pair<const char*, const char*>, 10> languages{{{"English", "en"},
                                                                             {"한국어", "ko"},
                                                                             {"Deutsch", "de"},
                                                                             {"Español", "es"},
                                                                             {"Français", "fr"},
                                                                             {"简体中文", "zh-cn"},
                                                                             {"繁體中文", "zh-tw"},
                                                                             {"日本語", "ja"},
                                                                             {"Português", "pt"},
                                                                             {"Indonesia", "id"}}};
    const auto popup = kit::popup(parent, "LanguageMenu", {1200, 1160}).onClose(gm, &OptionMenu::Close_Language);
    // The options pop-up is on the same layer, and the negative depth puts this menu in front of
    // it.
    popup->setLocalPosition({0, 0, -100});
    gm.OBJ_LanguageMenu = popup;
    bindText(popup.title().part<Label>(), gm.LocalMng->TXT_option[6]);
    for (int number = 0; number < std::ssize(languages); ++number) {
        const auto [name, tag] = languages[number];
        const Vec2 at = kit::Grid{10, 2, {540, 190}, {0, -25}}[number];
        const auto button = kit::button(popup, formatText("Language{0}", number), at, {510, 160}, kit::Secondary);
        // Each name carries the tag of its own language and not of the one in use, since Chinese
        // and Japanese draw some shared characters differently.
        button.text(name).onClick([&gm, number] { gm.Set_Language(number); }).part<Label>().language = tag;
        button.part<Button>().greyWhenDisabled = false;
        const auto chosen = kit::selectionFrame(button);
        // The frame is brought up to date whenever the button is shown, not at every step.
        button->add<kit::Redraw>(kit::Redraw::OnShow,
                                 [chosen, &gm, number] { chosen->setActive(gm.NUM_Language == number); });
    }
}

}  // namespace

void buildOptions(const Layers& layers, GameMnger& gm) {
    // Moves the settings up to make room for the links: the frame, 1200 high around 320, ends at
    // -280, and the links, 680 high around -650, start at -310.
    constexpr Vec2 lift{0, 320};
    const auto menu = kit::popup(layers.dialogs, "OptionMenu", {optionsWidth, 1200});
    gm.OBJ_OptionMenu = menu.onClose(gm, &OptionMenu::Close_OptionBackground);
    menu.frame().at(lift)->add<Blocker>();
    // The title does not move with the frame and needs the same lift.
    menu.title().at(Vec2(menu.title()->localPosition()) + lift);
    addSettings(menu.frame(), gm);
    const auto links = addLobbyLinks(menu, gm);
    const auto version = kit::label(menu, "Version", {0, -1000}, {600, 60}, kit::Caption)
                             .text(formatText("v{0}", platform::settings::version));

    // Covers the whole menu but lies behind it at depth 1, so it only gets presses that miss the
    // frame and the links, and those close the options.
    const auto outside =
        kit::group(menu, "Outside", {0, 0}, menu->size).onClick(gm, &OptionMenu::Close_OptionBackground);
    outside->setLocalPosition({0, 0, 1});
    menu->add<kit::Redraw>(kit::Redraw::EveryStep, [menu, links, version, &gm] {
        const bool paused = gm.GS == GameState::Pause;
        links->setActive(!paused);
        version->setActive(!paused);
        // The title is written at every step and not bound to a slot, because it switches between
        // two sources.
        menu.title().text(paused ? tr("options.paused") : gm.LocalMng->TXT_option[0]->text());
    });
    // It is a dialog of its own and no child of the options, so hiding one does not hide the
    // other.
    buildLanguageMenu(layers.dialogs, gm);
}

}  // namespace scene
