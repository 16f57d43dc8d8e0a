/*
 * Trades supply keys for pieces of a chosen craft, in steps that cost baseKey keys and give three
 * pieces. Go_ShopSupplySelect fixes the kind and opens the list, Go_SpecialSupplyChoice stores the
 * craft and sets up the slider, and Select_SpecialSupply2 carries out the exchange. The slider
 * itself holds the number of steps between these calls. Keys are taken at once, while the pieces
 * are owed through pendingCredits until the count-up has played.
 */
#include "economy/key_exchange.h"

#include "core/game_mnger.h"
#include "daily/daily_texts.h"
#include "daily/quest_manager.h"
#include "economy/prices.h"
#include "economy/random_box.h"
#include "frontend/vibration.h"
#include "hangar/craft_entry.h"

// Gathers what differs between the two kinds, so the other methods need no branches. The keys
// member is a reference, so writing through a Keyring changes the real count.
KeyExchange::Keyring KeyExchange::keyring(CraftKind kind) {
    if (kind == CraftKind::Plane)
        return {NUM_keyPlane, "SupplyKey_Plane", *TXT_SpecialSupplyPlane, *OBJ_SupplyOpenPlane,
                Color::bytes(20, 90, 0)};
    return {NUM_keyDrone, "SupplyKey_Drone", *TXT_SpecialSupplyDrone, *OBJ_SupplyOpenDrone, Color::bytes(0, 60, 100)};
}

// A negative count spends keys. Only the text is refreshed here; colour, badge and exchange button
// are left to showKeyCounter.
void KeyExchange::addSupplyKeys(CraftKind kind, int count) {
    const Keyring ring = keyring(kind);
    Prefs::SetInt(ring.savedAs, ring.keys += count);
    ring.counter.format("{}/{}", ring.keys, baseKey);
}

void KeyExchange::showKeyCounter(CraftKind kind) {
    const Keyring ring = keyring(kind);
    ring.counter.format("{}/{}", ring.keys, baseKey);
    colourPrice(ring.counter, baseKey, ring.keys, ring.dim);
    ring.counter.object().child(0).setActive(ring.keys >= baseKey);
    ring.exchangeButton.setActive(ring.keys >= baseKey);
}

void KeyExchange::hideKeyExchanges() {
    for (const CraftKind kind : craftKinds) {
        keyring(kind).exchangeButton.hide();
        keyring(kind).counter.object().child(0).hide();
    }
}

Label& KeyExchange::listedCount(CraftKind kind, int craft) const {
    return *(kind == CraftKind::Plane ? TXT_SpecialSupplyList : TXT_SpecialSupplyListDrone)[craft];
}

// The gained pieces are added for display only, which lets the count-up run ahead of what the
// entry holds.
void KeyExchange::showListedCount(CraftKind kind, int craft, int gained) const {
    const CraftEntry& entry = craftEntry(kind, craft);
    listedCount(kind, craft).format("{}/{}", entry.pieces() + gained, entry.evolvePieces);
}

void KeyExchange::Go_ShopSupplySelect(bool plane) {
    GM->OK_ShopSupplySelect = true;
    OK_SpecialSupplyPlane = plane;
    OBJ_IconBarSupply->show();
    // listedKind() reads OK_SpecialSupplyPlane, so that must be set before this loop.
    for (int craft = 0; craft < craftCount; ++craft) showListedCount(listedKind(), craft);
    OBJ_SpecialSupplyMenu->child(ExchangeListPart::DroneList).setActive(!plane);
    OBJ_SpecialSupplyMenu->child(ExchangeListPart::Gain).hide();
    OBJ_SpecialSupplyMenu->show();
    hideKeyExchanges();
}

void KeyExchange::Go_SpecialSupplyChoice(int Num_supply) {
    constexpr int exchangeTitle = 14;

    const Object& popup = OBJ_SpecialSupplyChoice->show();
    popup.child(ExchangePart::Title).get<Label>().setText(GM->LocalMng->TXT_shop[exchangeTitle]->text());
    popup.child(ExchangePart::Confirm).child(0).get<Label>().setText(GM->LocalMng->STR_dailyMission[DailyText::Claim]);
    const Object& craft = popup.child(ExchangePart::Craft);
    craft.child(ExchangeCraftPart::Picture).get<Image>().picture = piecePictures(listedKind())[Num_supply];
    craft.child(ExchangeCraftPart::Held).get<Label>().setNumber(craftEntry(listedKind(), Num_supply).pieces());

    GM->OK_specialSupplyResult = true;
    Num_GetSpecialSupply = Num_supply;
    OBJ_SpecialSupplyMenu->child(ExchangeListPart::Gain).hide();

    // Whole steps only: 37 keys at 10 a step allow 3, so the slider runs from 1 to 3. With 7 keys
    // it is fixed at 0.
    const int affordable = keyring(listedKind()).keys / baseKey;
    Slider& steps = stepSlider();
    // The minimum drops to 0 first, because a minimum of 1 left from an earlier opening would lie
    // above a maximum of 0.
    steps.setMinValue(0);
    steps.setMaxValue(static_cast<float>(affordable));
    steps.setMinValue(affordable > 0 ? 1 : 0);
    steps.setValue(steps.minValue());
    Check_SpecialSupplyValue(steps.value());
}

void KeyExchange::Set_SpecialSupplyChoice(bool Up) const {
    stepSlider().setValue(stepSlider().value() + (Up ? 1.F : -1.F));
}

// The argument is ignored and the slider read instead. Zero steps disable the confirm button.
void KeyExchange::Check_SpecialSupplyValue(float /*value*/) {
    GM->AS_click->play();
    const int steps = static_cast<int>(stepSlider().value());
    const int keys = keyring(listedKind()).keys;
    const Object& popup = *OBJ_SpecialSupplyChoice;
    popup.child(ExchangePart::Craft).child(ExchangeCraftPart::Gain).get<Label>().format("+{0}", piecesPerStep * steps);
    // The price shown is never below one step: 7 keys read as a red 7/10, and 37 keys with two
    // steps chosen as 37/20.
    popup.child(ExchangePart::Keys)
        .get<Label>()
        .format(keys >= baseKey ? "{0}/{1}" : "<color=red>{0}</color>/{1}", keys, baseKey * std::max(steps, 1));
    popup.child(ExchangePart::Confirm).get<Button>().setInteractable(steps > 0);
}

Routine KeyExchange::Select_SpecialSupply2(CraftKind kind) {
    GM->Close_SpecialSupplyChoice();
    // Craft and steps are copied before the first wait, since opening the pop-up again would
    // overwrite both.
    const int craft = Num_GetSpecialSupply;
    const int steps = static_cast<int>(stepSlider().value());

    addSupplyKeys(kind, -baseKey * steps);
    // The debt is recorded right after the keys are taken and before any wait, so the pieces are
    // on the books while the animation runs.
    const auto pieces = GM->pendingCredits.owe([this, kind, craft, steps] {
        craftEntry(kind, craft).addPieces(piecesPerStep * steps);
        get<QuestManager>().Check_SecretQuest(SecretQuest::KeyExchanges);
    });
    // Too few keys remain for another step, so the exchange offer and its badge have to go.
    if (keyring(kind).keys < baseKey) {
        showKeyCounter(kind);
        get<RandomBox>().Check_Alarm();
    }

    GM->AS_Unlock->play();
    GM->Vibration_Button();
    Object& gain = OBJ_SpecialSupplyMenu->child(ExchangeListPart::Gain).show();
    gain.setPosition(listedCount(kind, craft).object().parent()->position());
    gain.child(0).get<Label>().format("+{0}", piecesPerStep * steps);

    // Three ticks each add the number of steps: for two steps the list shows +2, +4 and +6 over
    // the old count.
    for (int tick = 1; tick <= piecesPerStep; ++tick) {
        co_await seconds(tick == 1 ? 0.5F : 0.1F);
        GM->AS_click->play();
        Vibration::CreateOneShot(5, 30);
        showListedCount(kind, craft, tick * steps);
    }
    // Settled only after the loop, because showListedCount adds its gain to the pieces held and
    // would count them twice.
    GM->pendingCredits.settle(pieces);
}
