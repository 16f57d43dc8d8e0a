#pragma once

#include "core/pending_credits.h"
#include "engine/engine.h"

struct RoulettePieceData {
    Picture icon;
    std::string description;
    int chance = 100;

    // Set by the wheel.
    int index = 0;
    /// The chances of this slice and of all before it.
    int weight = 0;
};

/// The view of one slice.
class RoulettePiece final : public Component {
public:
    Ref<Image> imageIcon;
    Ref<Label> textDescription;

    void Setup(const RoulettePieceData& pieceData) const;
};

/// A prize wheel. A spin picks a slice by weight and then turns the wheel so that the slice stops under the pointer.
/// The slices follow each other clockwise from the top; the wheel turns the other way.
class Roulette final : public Component {
public:
    using Completion = std::function<void(const RoulettePieceData&)>;

    /// These add a view to a parent, as it stands at the top of the wheel, and give the object that is to be turned.
    std::function<Object&(Object&parent)> pieceTemplate, lineTemplate;
    Ref<Object> pieceParent, lineParent;
    std::vector<RoulettePieceData> roulettePieceData;
    int spinDuration = 4;
    Ref<Object> spinningRoulette;
    /// The share of the way for a share of the time.
    std::function<float(float)> spinningCurve;
    bool isSpinning = false;

    float pieceAngle() const {
        const std::size_t wholeDegrees = 360 / roulettePieceData.size();
        return static_cast<float>(wholeDegrees);
    }
    float halfPieceAngle() const { return pieceAngle() / 2; }
    /// How far from a slice's middle a spin may stop.
    float halfPieceAngleWithPaddings() const { return halfPieceAngle() * 0.75F; }
    int sliceUnderPointer() const;

    void SpawnPiecesAndLines() const;
    /// Does nothing during a spin. Otherwise `action` gets the picked slice once, when the wheel stops: at the end of
    /// its turn, or at once if the wheel is hidden or the game quits before that.
    void Spin(Completion action);
    int GetRandomIndex() const;

private:
    void onCreate() override { CalculateWeightsAndIndices(); }
    /// Hiding ends the turning routine, but not the spin.
    void onDisable() override;
    void CalculateWeightsAndIndices();
    Routine OnSpin(float end);
    void comeToRest(float end, const Completion& action);

    int accumulatedWeight = 0;
    int selectedIndex = 0;
    /// The running spin's coming to rest.
    PendingCredits::Ticket rest_ = -1;
};

/// Makes the pointer tick and swing whenever a divider of the turning wheel passes it.
class RouletteSound final : public Component {
public:
    Ref<Roulette> roulette;
    Ref<Object> OBJ_Indicator;
    Ref<Object> Eff_tick;

private:
    void onLateUpdate() override;

    int lastSlice_ = 0;
};
