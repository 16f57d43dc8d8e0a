#include "driver/monkey/monkey.h"
#include "driver/monkey/starting_save.h"
#include "support/journey.h"

namespace {

using driver::Damage;

class DamagedSave : public Journey, public testing::WithParamInterface<std::tuple<Damage, int>> {};

TEST_P(DamagedSave, BootsToAUsableLobby) {
    const auto [damage, rarity] = GetParam();
    driver::Dice dice(rarity);
    game.load(Save::Middle).boot().quit();
    damageSave(game, damage, rarity, dice);

    driver::Coverage coverage;
    driver::Monkey monkey(game.boot(), rarity, coverage);
    monkey.saveDamaged = true;
    monkey.goHome();
    for (int action = 0; action < 100; ++action) monkey.act();
    monkey.goHome();
}

INSTANTIATE_TEST_SUITE_P(, DamagedSave,
                         testing::Combine(testing::Values(Damage::Removed, Damage::Altered, Damage::Wild),
                                          testing::Values(1, 3, 10)));

}  // namespace
