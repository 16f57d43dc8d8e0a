/*
 * Sells and opens supply boxes that hold plane or drone pieces. buyDraw checks the gems and takes
 * them, startDraw holds a draw back while a run is on, and the SupplyShuffle routine reveals the
 * slots one after another. Before its first wait the routine registers the pieces, the keys and
 * the mission counts as pending credits, then settles each ticket at the matching moment of the
 * show. What the player receives therefore hangs on the tickets and not on the animation. Skipping
 * changes the waits and effects but not the prizes.
 */
#include "economy/supply_draw.h"

#include "core/game_mnger.h"
#include "daily/event_manager.h"
#include "economy/prices.h"
#include "economy/supply_gacha.h"
#include "frontend/drop_in.h"
#include "frontend/vibration.h"
#include "hangar/craft_entry.h"
#include "services/social_mnger.h"

namespace {

void thump() { Vibration::CreateOneShot(10, 200); }

int drawCraft(const SupplyGacha::Slots<int>& chanceUp, int supplyGroup) {
    // Group 0 gives all crafts the same chance. Any other group draws from the chanceUp slots, so
    // a craft that fills two of them comes up twice as often as one that fills a single slot.
    return supplyGroup != 0 ? chanceUp[randomIndex(chanceUp.size())] : randomIndex(craftCount);
}

}  // namespace

void SupplyDraw::buyDraw(Draw draw) {
    // A draw of several units stops here if the player is first asked about an empty slot. This
    // comes before the gems are spent, so nothing has to be paid back.
    if (!draw.single() && get<SupplyGacha>().askForEmptySlot(draw.kind)) return;

    const int price = draw.units * gemsPerUnit;
    if (GM->NUM_gem < price) {
        // While the flag of a finished draw is set, a shortage passes without a message. Otherwise
        // both boxes are shown again, as opening a draw hides one of them.
        if (GM->OK_supplyResult) return;
        for (const int box : {SupplyMenuPart::PlaneBox, SupplyMenuPart::DroneBox}) OBJ_SupplyMenu[box]->show();
        return GM->reportShortage(Shortage::Gems);
    }
    GM->GemSpend(price);
    startDraw(draw, false);
}

// A postponed draw comes back through this same method and so is checked once more before it
// starts.
void SupplyDraw::startDraw(Draw draw, bool free) {
    // A free draw that a late prize brings into a run is opened when the run is over.
    if (GM->runOn()) return GM->afterRun([this, draw, free] { startDraw(draw, free); });
    // Set before the routine starts, because its first line reads it.
    OK_supplyFree = free;
    start<&SupplyDraw::SupplyShuffle>(draw);
}

Routine SupplyDraw::SupplyShuffle(Draw draw) {
    // The gems are gone already, so all that the reveal hands out is owed from here on.
    const bool paid = !OK_supplyFree;
    PendingCredits& credits = GM->pendingCredits;
    std::vector<PendingCredits::Ticket> units;
    units.reserve(draw.units);
    for (int unit = 0; unit < draw.units; ++unit) {
        // The draw and the slot are copied into the callback, so the credit does not depend on the
        // routine's own variables.
        units.push_back(credits.owe([this, draw, slot = draw.slot(unit)] {
            draw.planes() ? StartShufflePiece(slot, draw.group) : StartShufflePieceDrone(slot, draw.group);
        }));
    }
    // A free draw has this ticket too, but settling it gives no keys.
    const auto keys = credits.owe([this, draw, paid] {
        if (paid) awardKeys(draw);
    });
    const auto counters = credits.owe([this, draw] { countDraw(draw); });

    openResultPanel(draw);
    // Taken after openResultPanel, which loads the saved setting. The player can switch skipping
    // during the reveal, so this copy keeps how the draw began.
    const bool skippedFromStart = OK_supplyShuffleSkip;
    if (!skippedFromStart) {
        co_await seconds(0.15F);
        GM->SfxPlay(sfx::Shuffle, 0.3F);
        GM->Vibration_Button();
        co_await seconds(1);
        GM->AS_respwan->play();
        thump();
        co_await seconds(0.8F);
    }

    if (draw.planes() || !draw.single()) OBJ_SupplyResultMenu->child(SupplyResultPart::RevealLayer).show();
    for (int unit = 0; unit < draw.units; ++unit) {
        // Settling draws the craft and fills the slot, so it must come before the slot's picture
        // is shown below.
        credits.settle(units[unit]);
        // Read afresh for each unit, so switching to skip halfway makes the remaining pieces
        // appear without a wait.
        if (!OK_supplyShuffleSkip) {
            dropIn(*OBJ_SupplyResultIcon[draw.slot(unit)], 150);
            co_await seconds(0.5F);
            thump();
            // The last piece of a free draw appears without this sound, and so does the piece of a
            // free single draw.
            if (paid || unit < draw.units - 1) GM->AS_Unlock->play();
        }
        OBJ_SupplyResultPiece[draw.slot(unit)]->show();
    }

    if (paid && !(draw.single() ? skippedFromStart : OK_supplyShuffleSkip)) co_await seconds(draw.single() ? 1 : 0.5F);
    GM->AS_ShieldOff->play();
    credits.settle(keys);
    if (paid) {
        // The pause moves behind the keys when the reveal was skipped. A paid single plane draw
        // waits one second before the keys, or one second after them if skipping was on from the
        // start.
        if (draw.single() && draw.planes() ? skippedFromStart : OK_supplyShuffleSkip) co_await seconds(1);
        if (draw.single() || !draw.planes()) {
            GM->OBJ_IconGroup->show();
            GM->showBuyButtons(false);
        }
    } else {
        co_await seconds(0.5F);
    }

    OBJ_SupplyResultMenu->child(SupplyResultPart::Close).show();
    if (draw.single()) OK_supplyFree = false;
    GM->OK_supplyResult = true;
    // Lifts the lock that openResultPanel set, now that the close button is there.
    GM->OK_backLock = false;
    credits.settle(counters);
    // The number combines kind and size: 0 and 1 are a single and a multiple plane draw, 2 and 3
    // the same for drones.
    GM->social->Event_SupplyBoxOpen((draw.planes() ? 0 : 2) + (draw.single() ? 0 : 1));
}

void SupplyDraw::openResultPanel(Draw draw) {
    GM->OK_backLock = true;
    Object& close = OBJ_SupplyResultMenu->child(SupplyResultPart::Close).hide();
    close.child(0).get<Label>().setText(GM->LocalMng->TXT_CloseMenuMassage->text());
    // Has to come before the highlights and the opening picture, as both depend on whether the
    // reveal is skipped.
    setSkipping(Prefs::GetInt("supplyShuffleSkip") == 1);

    // Skipping turns the highlights off, except for a free single draw, which keeps them.
    const bool highlighted = !OK_supplyShuffleSkip || (draw.single() && OK_supplyFree);
    for (int slot = 0; slot < slotCount; ++slot) {
        OBJ_SupplyResultIcon[slot]->hide();
        OBJ_SupplyResultPiece[slot]->hide().child(cardHighlight).setActive(highlighted);
    }
    OBJ_SupplyResultIcon[singleFrame]->setActive(draw.single());
    OBJ_SupplyResultKey->hide();
    GM->hideKeyExchanges();
    // An advert's free draw can arrive after the key exchange was opened, whose way out is on this bar.
    GM->OBJ_IconBarSupply->setActive(GM->OK_ShopSupplySelect);
    OBJ_SupplyMenu[draw.planes() ? SupplyMenuPart::PlaneBox : SupplyMenuPart::DroneBox]->hide();
    if (draw.planes() && draw.single()) GM->showBuyButtons(false);
    if (draw.planes() && !draw.single()) OBJ_SupplyResultMenu->child(SupplyResultPart::RevealLayer).hide();

    OBJ_siverBoxOpenImg->hide();
    OBJ_boxOpenImg->hide();
    OBJ_SupplyResultMenu->show();
    (draw.single() ? OBJ_siverBoxOpenImg : OBJ_boxOpenImg)->setActive(!OK_supplyShuffleSkip);
}

void SupplyDraw::StartShufflePiece(int playerNum, int supplyGroup) {
    int plane = drawCraft(get<SupplyGacha>().chanceUp_fighter, supplyGroup);
    // The first pieces ever drawn are for the plane that a new player flies.
    if (Prefs::GetInt("Tuto_Supply") == 0) {
        // Replaces the craft just drawn. The flag is saved at once, so in a multiple draw the
        // slots after the first keep their random planes.
        plane = 0;
        Prefs::SetInt("Tuto_Supply", 1);
    }
    fillSlot(playerNum, CraftKind::Plane, plane, AirplaneRewardPieceNum[plane]);
}

void SupplyDraw::StartShufflePieceDrone(int droneNum, int supplyGroup) {
    const int drone = drawCraft(get<SupplyGacha>().chanceUp_drone, supplyGroup);
    fillSlot(droneNum, CraftKind::Drone, drone, DroneResultPieceNum[drone]);
}

// perUnit refers to the craft's entry in the piece table, so the amount is stored there as well as
// shown and credited. The text and its card take the colour of the craft's grade.
void SupplyDraw::fillSlot(int slot, CraftKind kind, int craft, int& perUnit) {
    perUnit = piecesPerUnit;
    Label& amount = *TXT_ResultAirplanePiece[slot];
    amount.format("+{0}", perUnit);
    amount.color = amount.object().parent()->get<Image>().color = GM->gradeColor(craftEntry(kind, craft).grade);
    IMG_SupplyResultPiece[slot]->picture = piecePictures(kind)[craft];
    craftEntry(kind, craft).addPieces(perUnit);
}

// Gives one key of the draw's kind per unit, so a draw of three units shows +3.
void SupplyDraw::awardKeys(Draw draw) const {
    OBJ_SupplyResultKey->child(KeyLinePart::PlaneKey).setActive(draw.planes());
    OBJ_SupplyResultKey->child(KeyLinePart::DroneKey).setActive(!draw.planes());
    OBJ_SupplyResultKey->show().child(KeyLinePart::Amount).get<Label>().format("+{0}", draw.units);
    GM->addSupplyKeys(draw.kind, draw.units);
    GM->Vibration_Button();
    // The gems were spent in buyDraw, so the price colours are brought up to date here.
    SupplyNeedGemCheck();
}

// Missions and events count units and not draws, so a multiple draw moves them on by several
// steps.
void SupplyDraw::countDraw(Draw draw) const {
    GM->countMission(draw.planes() ? Mission::SupplyOpen : Mission::SupplyOpenDrone, draw.units);
    get<EventManager>().countProgress(EventTask::SupplyBoxes, draw.units);
}

void SupplyDraw::SupplyNeedGemCheck() const {
    colourPrice(*TXT_supplyBtnGem, gemsPerUnit, GM->NUM_gem, Color::bytes(0, 95, 10));
    colourPrice(*TXT_supplyBtnDroneGem, gemsPerUnit, GM->NUM_gem, Color::bytes(0, 60, 100));
    for (Label* price : {TXT_supplyBtnGem5, TXT_supplyBtnDroneGem5}) {
        // The price of a draw that fills all slots, worked out as in buyDraw from units times
        // gemsPerUnit.
        colourPrice(*price, slotCount * gemsPerUnit, GM->NUM_gem, Color::bytes(65, 25, 55));
    }
}

void SupplyDraw::SupplyPieceCheck() {
    AirplaneRewardPieceNum.fill(5);
    DroneResultPieceNum.fill(5);
}

void SupplyDraw::Skip_SupplyShuffle() {
    setSkipping(!OK_supplyShuffleSkip);
    // Saved so that openResultPanel starts the next draw with the same choice.
    Prefs::SetInt("supplyShuffleSkip", OK_supplyShuffleSkip ? 1 : 0);
}

// Keeps the flag and its mark on screen in step. It does not save, so loading the setting can use
// it too.
void SupplyDraw::setSkipping(bool skipping) {
    OK_supplyShuffleSkip = skipping;
    IMG_supplyShuffleSkip->setActive(skipping);
}
