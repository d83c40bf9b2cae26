// The designer's balance report: every level of every mode played by the bot with several
// deals, summed up in one Markdown table per mode.
#include <algorithm>
#include <cstdio>
#include <string>

#include "scenes/LevelChecker.h"
#include "scenes/LevelFile.h"
#include "tools/sim/ParallelRuns.h"
#include "tools/sim/PlayBot.h"
#include "tools/sim/PlayCommands.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/SolveCommands.h"

namespace pairlink::sim {
namespace {

// Both name tables are indexed by the enum's numeric value, so their entries must stand in the
// enum's order, and a new enum value needs an entry here.
const char* kSizeNames[] = {"Custom", "Large", "Medium", "Small"};
const char* kGravityNames[] = {"Up", "Down", "Right", "Left", "None"};

// Columns come first: a Medium board of 8 columns and 6 rows gives "8x6 Medium", while a Custom
// one gives just "8x6".
std::string BoardText(const LevelBoard& b) {
    const auto s = b.Size();
    std::string text = std::to_string(s.columns) + "x" + std::to_string(s.rows);
    if (b.matrixSize != HandleGameplay::MatrixSize::Custom)
        text += " " + std::string(kSizeNames[static_cast<int>(b.matrixSize)]);
    return text;
}

std::string Fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Totals over the deals of one level. The fields are sums that ModeTable divides by runs, except
// gap, which keeps the worst value of any deal and must not be divided.
struct Sums {
    int runs = 0, wins = 0;
    double stars = 0, swaps = 0, time = 0, gap = 0;
    void Add(const PlayResult& r) {
        ++runs;
        wins += r.won ? 1 : 0;
        stars += r.stars;
        swaps += r.swaps;
        time += r.time;
        gap = std::max<double>(gap, r.longestGap);
    }
};

// A level's result as a line of text, so that it can come back from another process.
std::string ResultText(const PlayResult& r) {
    char buf[160];
    // Nine significant digits are enough to bring a float back exactly. ResultOf reads the fields
    // by position, so change both together.
    std::snprintf(buf, sizeof buf, "%d %d %d %.9g %.9g", r.won ? 1 : 0, r.stars, r.swaps, r.time, r.longestGap);
    return buf;
}
PlayResult ResultOf(const std::string& text) {
    PlayResult r;
    int won = 0;
    std::sscanf(text.c_str(), "%d %d %d %f %f", &won, &r.stars, &r.swaps, &r.time, &r.longestGap);
    r.won = won != 0;
    return r;
}

// The ending goes last and must be a single word of at most 63 characters, since ModeRunOf reads
// it with %63s, which stops at white space.
std::string ModeRunText(const ModeRun& m) {
    return std::to_string(m.completed ? 1 : 0) + " " + std::to_string(m.lastLevel) + " " + std::to_string(m.swapsLeft) +
           " " + std::to_string(m.score) + " " + m.ending;
}
ModeRun ModeRunOf(const std::string& text) {
    ModeRun m;
    int completed = 0;
    char ending[64] = "";
    std::sscanf(text.c_str(), "%d %d %d %d %63s", &completed, &m.lastLevel, &m.swapsLeft, &m.score, ending);
    m.completed = completed != 0;
    m.ending = ending;
    return m;
}

// Writes one mode's section: it runs all the jobs first, then turns their texts back into numbers
// for the level rows, the whole-mode summary and the table of solvable deals.
void ModeTable(const ModeLevels& m, int runs, float pace, std::ostream& out) {
    // In this mode the limit is held against the longest gap between links instead of the time for
    // the whole level.
    const bool perPair = m.mode == KuvoGame::GameMode::TimeChallenge;
    out << "### " << KuvoGame::ToString(m.mode) << " (\"" << m.GameModeName
        << "\", container " << m.container << ")\n\n";
    out << "| Level | Board | Pictures | Gravity | Rules | Limit | Win rate | Mean stars | Mean swaps | "
        << (perPair ? "Longest gap / limit" : "Mean time / limit") << " |\n";
    out << "|---|---|---|---|---|---|---|---|---|---|\n";
    // Every deal of every level, then every whole-mode run: all on the machine's cores at once.
    const int levelJobs = static_cast<int>(m.Levels.size()) * runs;
    // Jobs are numbered level by level, with the whole-mode runs at the end. With 3 levels and 5
    // runs, 0 to 14 are deals and 15 to 19 whole modes; job 7 is level 2 with seed 3. A job may
    // run in a forked process, so only the text it returns comes back.
    const std::vector<std::string> results = RunInParallel(levelJobs + runs, [&](int n) {
        PlayOptions o;
        o.mode = m.mode;
        o.pace = pace;
        if (n < levelJobs) {
            o.level = n / runs + 1;
            o.seed = static_cast<uint64_t>(n % runs) + 1;
            return ResultText(PlayBot::Play(o));
        }
        // Seeds start again at 1 here, so in the example above job 17 plays the whole mode with
        // seed 3.
        o.seed = static_cast<uint64_t>(n - levelJobs) + 1;
        return ModeRunText(PlayBot::PlayMode(o));
    });
    for (size_t i = 0; i < m.Levels.size(); ++i) {
        const LevelBoard& b = m.Levels[i];
        Sums s;
        // Undoes the job numbering: the second level's third deal, i = 1 and k = 2 with 5 runs, is
        // result 7.
        for (int k = 0; k < runs; ++k) s.Add(ResultOf(results[i * static_cast<size_t>(runs) + static_cast<size_t>(k)]));
        std::string rules;
        if (b.Mode == KuvoGame::GameMode::Explosion)
            rules = std::to_string(b.ArcadeExplosionItemsLockedCouple) + " locked, " +
                    std::to_string(b.ArcadeExplosionItems) + " marks";
        else if (b.Mode == KuvoGame::GameMode::TimeChallenge)
            rules = std::to_string(b.ArcadeExplosionItems) + " marks";
        if (!b.isAutoSearch) rules += std::string(rules.empty() ? "" : ", ") + "no auto hint";
        if (rules.empty()) rules = "-";
        // The gap is the worst over all deals, while the time is a mean, so the last column means
        // different things in different modes.
        const double used = perPair ? s.gap : s.time / s.runs;
        out << "| " << i + 1 << " | " << BoardText(b) << " | " << b.maxTypeOfItems << " | "
            << kGravityNames[static_cast<int>(b._ArcadeGravityDirection)] << " | " << rules << " | "
            << LevelChecker::Format(b.timer) << " s | " << Fixed(100.0 * s.wins / s.runs, 0) << " % | "
            << Fixed(s.stars / s.runs, 2) << " | " << Fixed(s.swaps / s.runs, 2) << " | " << Fixed(used, 1) << " s / "
            << LevelChecker::Format(b.timer) << " s (" << Fixed(100.0 * used / b.timer, 0) << " %) |\n";
        out.flush();
    }
    // The whole mode as a player meets it: allowances carried, a dead board without swaps ends the run.
    int completed = 0;
    double swapsLeft = 0, score = 0;
    std::string lost;
    for (int k = 0; k < runs; ++k) {
        // The whole-mode results start right after the levelJobs deals.
        const ModeRun run = ModeRunOf(results[static_cast<size_t>(levelJobs + k)]);
        completed += run.completed ? 1 : 0;
        swapsLeft += run.swapsLeft;
        score += run.score;
        // Gathers the failed runs in seed order, parted by commas, each as the level reached and
        // its ending in brackets.
        if (!run.completed)
            lost += std::string(lost.empty() ? "" : ", ") + "level " + std::to_string(run.lastLevel) + " (" + run.ending + ")";
    }
    out << "\nWhole mode from level 1, hints and swaps carried: completed " << completed << " of " << runs
        << " runs; mean swaps left at the end " << Fixed(swapsLeft / runs, 1) << " of " << m.Swap
        << "; mean final score " << Fixed(score / runs, 0);
    if (!lost.empty()) out << "; lost at " << lost;
    out << ".\n\n";
    SolvableDealTable(m, runs, out);
}

}  // namespace

// Checks the options and loads the levels before writing to out, so bad input leaves the report
// empty and returns kBadInput.
int RunBalance(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SimOptions opts;
    int runs = 5;
    float pace = 2;
    // The lower bound of 1 for --runs also keeps the divisions by runs in ModeTable away from
    // zero.
    if (!opts.Parse(args, {"--runs", "--pace", "--mode"}, err) || !opts.Int("--runs", 1, 1000, runs, err) ||
        !opts.Pace(pace, err)) {
        err << "usage: pairlink-sim balance [--runs K] [--pace SECONDS] [--mode NAME]\n";
        return kBadInput;
    }
    // The modes list holds bare pointers and owns nothing, so levels is kept in the same scope
    // until the last table is written.
    LevelLoad levels;
    std::vector<const ModeLevels*> modes;
    if (!LevelsToRun(opts, levels, modes, err)) return kBadInput;
    out << "Bot: finds every link, one action every " << LevelChecker::Format(pace) << " s of game time, " << runs
        << " deals (seeds 1 to " << runs << ") per level.\n\n";
    for (const ModeLevels* m : modes) ModeTable(*m, runs, pace, out);
    return 0;
}

}  // namespace pairlink::sim
