/*
 * Draws a slice by weight and turns the wheel until that slice stops under the pointer. The draw
 * relies on the running totals made at creation. Spin hands the end of the spin to the pending
 * credits as a ticket. The routine's last step, hiding the wheel, and a wheel that cannot turn at
 * all settle that same ticket, and comeToRest then fixes the final angle and reports the slice.
 */
#include "economy/roulette.h"

#include <utility>

#include "core/game_mnger.h"

void RoulettePiece::Setup(const RoulettePieceData& pieceData) const {
    imageIcon->picture = pieceData.icon;
    textDescription->setText(pieceData.description);
}

void Roulette::CalculateWeightsAndIndices() {
    for (int index = 0; RoulettePieceData & slice : roulettePieceData) {
        slice.index = index++;
        // A chance below 1 counts as 1, so chances of 50, 0 and 30 give weights of 50, 51 and 81.
        slice.chance = std::max(slice.chance, 1);
        slice.weight = accumulatedWeight += slice.chance;
    }
}

void Roulette::SpawnPiecesAndLines() const {
    float clockwise = 0;
    for (const RoulettePieceData& slice : roulettePieceData) {
        Object& view = pieceTemplate(*pieceParent);
        view.get<RoulettePiece>().Setup(slice);
        view.setLocalRotation(euler(0, 0, -clockwise));
        lineTemplate(*lineParent).setLocalRotation(euler(0, 0, -clockwise - halfPieceAngle()));
        clockwise += pieceAngle();
    }
}

namespace {

/// The wheel leans back a little.
constexpr float tilt = -10;

}  // namespace

int Roulette::sliceUnderPointer() const {
    const Vec3 top = spinningRoulette->localRotation() * Vec3{0, 1, 0};
    // Half a slice is added because slices are centred on their angles. With eight slices of 45
    // degrees, a turn of 50 becomes 72.5 and gives slice 1.
    const float turned = std::fmod(glm::degrees(std::atan2(-top.x, top.y)) + halfPieceAngle() + 360, 360.F);
    // Seven slices of 51 degrees leave 3 degrees over, which the remainder gives to slice 0.
    return static_cast<int>(turned / pieceAngle()) % static_cast<int>(roulettePieceData.size());
}

int Roulette::GetRandomIndex() const {
    const int roll = randomInt(0, accumulatedWeight - 1);
    // Finds the first weight above the roll: with weights of 50, 51 and 81, a roll of 49 gives the
    // first slice and 50 the second.
    return std::ranges::upper_bound(roulettePieceData, roll, {}, &RoulettePieceData::weight)->index;
}

void Roulette::Spin(Completion action) {
    if (isSpinning) return;
    constexpr float degreesASecond = 720;
    selectedIndex = GetRandomIndex();
    const float middle = pieceAngle() * static_cast<float>(selectedIndex);
    const float rest = randomFloat(middle - halfPieceAngleWithPaddings(), middle + halfPieceAngleWithPaddings());
    // 720 degrees times whole seconds makes full turns, so the resting slice stays the same.
    const float end = rest + static_cast<float>(spinDuration) * degreesASecond;
    isSpinning = true;
    rest_ = GM->pendingCredits.owe([this, end, action = std::move(action)] { comeToRest(end, action); });
    start<&Roulette::OnSpin>(end);
    if (!running<&Roulette::OnSpin>()) GM->pendingCredits.settle(rest_);  // a hidden wheel does not turn
}

Routine Roulette::OnSpin(float end) {
    for (float percent = 0; percent < 1; co_await nextFrame()) {
        percent += deltaTime() / static_cast<float>(spinDuration);
        spinningRoulette->setLocalRotation(euler(tilt, 0, end * clamp01(spinningCurve(percent))));
    }
    GM->pendingCredits.settle(rest_);
}

void Roulette::onDisable() {
    if (isSpinning) GM->pendingCredits.settle(rest_);
}

void Roulette::comeToRest(float end, const Completion& action) {
    stop<&Roulette::OnSpin>();
    spinningRoulette->setLocalRotation(euler(tilt, 0, end * clamp01(spinningCurve(1))));
    isSpinning = false;
    if (action) action(roulettePieceData[selectedIndex]);
}

void RouletteSound::onLateUpdate() {
    const int slice = roulette->sliceUnderPointer();
    // The exchange comes first so that lastSlice_ stays current while the wheel stands still.
    if (std::exchange(lastSlice_, slice) == slice || !roulette->isSpinning) return;
    GM->AS_click->play();
    Eff_tick->reshow();
    tween::kill(*OBJ_Indicator);
    tween::punchRotation(*OBJ_Indicator, {0, 0, -10}, 1, 8);
}
