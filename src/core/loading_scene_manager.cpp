/*
 * Drives the loading screen: the next scene loads in the background while the bar fills, an advert
 * may follow, and only then is the scene activated.
 */
#include "core/loading_scene_manager.h"

#include "core/encrypted_player_prefs.h"
#include "platform/clients.h"
#include "services/app_open_ad_manager.h"

void LoadingSceneManager::BeginLoading() {
    Prefs::installKeys();
    start<&LoadingSceneManager::LoadScene>();
    if (Prefs::HasKey("Language")) {
        showLoadingText(Prefs::GetInt("Language"));
    } else {
        Localizing();
    }
}

void LoadingSceneManager::Localizing() { showLoadingText(static_cast<int>(platform::device().systemLanguage())); }

// The text catalogue belongs to the scene that is being loaded.
void LoadingSceneManager::showLoadingText(int language) {
    constexpr std::array texts{
        "Loading..",    "로드 중..",    "Daten werden geladen…", "Cargando datos..",     "Chargement des données..",
        "数据读取中..", "數據讀取中..", "データ読み込み中..",    "Carregando os dados.."};
    // A language outside the list falls back to entry 0, the English text.
    TXT_loading->setText(texts[language >= 0 && language < std::ssize(texts) ? language : 0]);
}

Routine LoadingSceneManager::LoadScene() {
    app().loadSceneInBackground(nextScene);
    co_await fillBar();
    Prefs::SetInt("AppOpenAds", 0);
    co_await waitForAdvert();
    app().activateLoadedScene();
}

Routine LoadingSceneManager::fillBar() {
    constexpr float loaded = 0.9F;
    float timer = 0;
    while (progressBar->fill() < 1) {
        co_await nextFrame();
        timer += deltaTime();
        const float progress = app().loadProgress();
        // From 0.9 on the load counts as done and the target becomes 1. Until then the timer
        // restarts whenever the bar catches up, so each new stretch eases in again.
        progressBar->setFill(mix(progressBar->fill(), progress < loaded ? progress : 1.F, timer));
        if (progress < loaded && progressBar->fill() >= progress) timer = 0;
    }
}

Routine LoadingSceneManager::waitForAdvert() {
    auto& advert = get<AppOpenAdManager>();
    if (advert.check_RemoveAd > 0) co_return;
    co_await seconds(1);
    for (int check = 0; check < 10; ++check) {
        // Read once per pass, so that after ShowAd a second still passes before the loop ends.
        // With no advert it gives up after ten checks, about 11 seconds in all.
        const bool ready = advert.OK_LoadedAd;
        if (ready) advert.ShowAd();
        co_await seconds(1);
        if (ready) break;
    }
}
