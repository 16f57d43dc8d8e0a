/*
 * Flies each level of a range of stages in parallel processes and prints one CSV row per run. The
 * options decide the range, the number of processes and how the pilot behaves; the list of sorties
 * fixes the order of the rows. Rows are printed only after all runs have finished, and runs that
 * ended badly are collected and thrown as one error after the table.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <thread>

#include "core/stage_table.h"
#include "dev/commands.h"
#include "dev/parallel.h"
#include "driver/campaign/sortie.h"
#include "hangar/craft_tables.h"

namespace dev {
namespace {

struct CampaignOptions {
    int from = 1;
    int to = stages::count;
    // hardware_concurrency() may return 0 when the number of cores is unknown; at least one job is
    // needed.
    unsigned jobs = std::max(std::thread::hardware_concurrency(), 1U);
    driver::Piloting piloting;
};

void flyCampaign(const CampaignOptions& options) {
    using enum driver::Debriefing::Result;
    // Indexed by the value of Result, so the order must match its enumerators. at() throws for a
    // value beyond the three names.
    constexpr std::array resultNames{"stuck", "clear", "dead"};
    // The command line checks each bound by itself, so a pair such as 5 and 3 gets this far.
    if (options.from > options.to) throw std::runtime_error("--from lies beyond --to");

    const auto sorties = driver::campaignSorties(options.from, options.to);
    // Report i belongs to sortie i, whichever process ends first; the table below relies on that.
    const auto reports = inProcesses(sorties.size(), options.jobs,
                                     [&](std::size_t i) { return driver::flySortie(sorties[i], options.piloting); });

    fmt::print("level,difficulty,result,seconds,kill_share,coin_share,hp_share,peak_bullets\n");
    std::string failed;
    for (std::size_t i = 0; i < sorties.size(); ++i) {
        const driver::Debriefing& report = reports[i];
        const std::string outcome = fmt::format("{},{},{}", sorties[i].levelName(), sorties[i].difficulty,
                                                resultNames.at(static_cast<std::size_t>(report.result)));
        fmt::print("{},{:.1f},{:.3f},{:.3f},{:.3f},{}\n", outcome, report.seconds, report.killShare, report.coinShare,
                   report.hpShare, report.peakBullets);
        // A stuck run is a failure in any case. A death is a normal result for a mortal pilot, but
        // not when the shield is kept up.
        if (report.result == Stuck || (report.result == Dead && options.piloting.invulnerable))
            failed += '\n' + outcome;
    }
    if (!failed.empty()) throw std::runtime_error("these runs did not end as they must:" + failed);
}

}  // namespace

void addCampaignCommand(CLI::App& tool) {
    // Shared with the callback, because parsing happens after this function has returned and still
    // writes into these options.
    const auto options = std::make_shared<CampaignOptions>();
    CLI::App* command =
        tool.add_subcommand("campaign", "Fly every level at every difficulty and print a table (see docs/levels.md)");
    command->add_option("--from", options->from, "The first stage")->check(CLI::Range(1, stages::count));
    command->add_option("--to", options->to, "The last stage")->check(CLI::Range(1, stages::count));
    command->add_flag("--invulnerable", options->piloting.invulnerable, "Keep the shield up; every run must clear");
    command->add_flag("--idle", options->piloting.idle, "Never steer");
    command->add_option("--reaction", options->piloting.reaction, "Seconds that the pilot takes to notice a threat")
        ->capture_default_str()
        ->check(CLI::Range(0.F, 2.F));
    command->add_option("--craft", options->piloting.craft, "The plane and the drone")
        ->check(CLI::Range(0, craftCount - 1));
    command->add_option("--ahead", options->piloting.levelsAhead, "Levels above the recommended ones")
        ->check(CLI::Range(0, 30));
    command->add_option("--seed", options->piloting.seed, "Of the random source");
    command->add_option("--jobs", options->jobs, "Runs at a time; one for each core if left out")
        ->check(CLI::Range(1, 256));
    command->callback([options] { flyCampaign(*options); });
}

}  // namespace dev
