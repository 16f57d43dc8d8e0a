#pragma once

#include "engine/engine.h"

/// Runs the boot scene: loads the main scene behind a progress bar, and gives an app-open advert its chance.
class LoadingSceneManager final : public Component {
public:
    static constexpr const char* nextScene = "MainScene";

    Ref<Label> TXT_loading;
    Ref<Image> progressBar;

private:
    void onStart() override { BeginLoading(); }
    void BeginLoading();
    void Localizing();
    void showLoadingText(int language);
    Routine LoadScene();
    Routine fillBar();
    Routine waitForAdvert();
};
