#pragma once

#include <optional>

#include "engine/engine.h"

/// The children of OBJ_ClearMenu. The banner holds the label that both outcomes share.
enum class ClearMenuChild { Shade, Triumph, Defeat, Banner };

/// The end of a won run, from the last kill to the hand-over, and the banner that ends any run.
class StageVictory : public virtual Component {
public:
    Ref<Object> OBJ_ClearMenu;

    /// Safe to call any number of times in a run.
    void StageClear() { start<&StageVictory::StageClear2>(); }
    /// Raises the stage's saved stars to the difficulty just played.
    void StageClearSave();
    /// A plane lost after the clear has begun loses nothing. Says whether that is so, and if it is, keeps play going.
    bool clearOverridesDeath();

    void showBanner(const std::string& text, bool won, float dropTime);
    void hideBanner();

private:
    Routine StageClear2();
    void showClearBanner();
    void handOverVictory();

    /// The run whose clear is past its waiting.
    std::optional<int> clearedRun_;
};
