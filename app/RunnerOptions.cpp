/*
 * Walks the argument list once, left to right, filling one RunnerOptions and stopping at the first
 * bad argument with a message in the result. ParseArguments only records choices: --help and the
 * listing flags are left for the caller to act on. An option given twice keeps its last value.
 * HelpText is separate fixed text, so a new option has to be added in both.
 */
#include "app/RunnerOptions.h"

#include <cmath>

#include "app/ParseNumber.h"

namespace tarnvale::app {

// The default of 600 is typed out here, not taken from kDefaultFrames, so the two have to change
// together.
std::string HelpText() {
    return "Usage: tarnvale [options]\n"
           "Runs the game headless on a virtual clock, printing the log, then exits.\n"
           "\n"
           "Options:\n"
           "  --frames N        frames to run (default 600, ten seconds at 60 frames a second)\n"
           "  --seconds S       run for S seconds of virtual time instead of a frame count\n"
           "  --data-dir DIR    the player's data folder (default: $TARNVALE_DATA_DIR, else the XDG data "
           "home)\n"
           "  --resources DIR   the bundled data folder (default: the one the build was made from)\n"
           "  --seed N          seed of the random source (default 0)\n"
           "  --input FILE      a script of timed touches (format below)\n"
           "  --scene NAME      start in this scene instead of the game's first scene\n"
           "  --android         behave as on Android: the first scene is the expansion-file check\n"
           "  --real-time       keep the virtual clock no faster than the wall clock (for network peers)\n"
           "  --list-components print the component types scene data can name, one a line, and exit\n"
           "  --list-objects    after the run, log every object of the scenes with its components' types\n"
           "  --help            this text\n"
           "\n"
           "Input script: one touch a line, \"<seconds> <phase> <finger> <x> <y>\", e.g.\n"
           "  0.5 began 0 540 960\n"
           "  0.6 moved 0 560 940\n"
           "  0.7 ended 0 560 940\n"
           "<seconds> is virtual time since start-up: the touch belongs to the first frame at or after it.\n"
           "<phase> is began, moved, stationary, ended or canceled; <finger> a whole number; <x> <y>\n"
           "pixels with y up. \"<seconds> type <text>\" types the rest of the line into the focused\n"
           "text entry and \"<seconds> submit\" presses its return key. Blank lines and lines starting\n"
           "with # are skipped.\n";
}

// An empty list succeeds with the defaults. After an error the options hold whatever was read
// before it, so check Ok() before using them.
ParseResult ParseArguments(const std::vector<std::string>& args, const std::filesystem::path& defaultResources) {
    ParseResult result;
    RunnerOptions& o = result.options;
    o.resourcesRoot = defaultResources;
    // frames starts at a valid default, so its value cannot show whether the option was given;
    // seconds is an optional and needs no such flag.
    bool framesGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Captures i by reference, so taking a value also moves the loop past it: for "--frames
        // 120" i goes from 0 to 1 here, then to 2 in the loop. The next argument is taken whatever
        // it looks like, so "--scene --help" asks for a scene named "--help".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = "option " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--list-components") {
            o.listComponents = true;
        } else if (arg == "--list-objects") {
            o.listObjects = true;
        } else if (arg == "--frames") {
            if (!value(v)) return result;
            if (!ParseNumber(v, o.frames) || o.frames < 1) {
                result.error = "--frames wants a whole number of at least 1, not '" + v + "'";
                return result;
            }
            framesGiven = true;
        } else if (arg == "--seconds") {
            if (!value(v)) return result;
            float s = 0;
            // Infinity would pass the test against 0, and NaN compares false with everything, so
            // both need the isfinite check.
            if (!ParseNumber(v, s) || !std::isfinite(s) || s <= 0) {
                result.error = "--seconds wants a number above 0, not '" + v + "'";
                return result;
            }
            o.seconds = s;
        } else if (arg == "--data-dir") {
            if (!value(v)) return result;
            if (v.empty()) {
                result.error = "--data-dir wants a folder";
                return result;
            }
            o.dataDir = v;
        } else if (arg == "--resources") {
            if (!value(v)) return result;
            std::error_code ec;
            // The error_code overload returns false on a failed lookup instead of throwing. Unlike
            // --data-dir, which is only checked for being empty, this folder must already exist.
            if (v.empty() || !std::filesystem::is_directory(v, ec)) {
                result.error = "--resources: '" + v + "' is not a folder";
                return result;
            }
            o.resourcesRoot = v;
        } else if (arg == "--seed") {
            if (!value(v)) return result;
            if (!ParseNumber(v, o.seed)) {
                result.error = "--seed wants a whole number from 0 to 4294967295, not '" + v + "'";
                return result;
            }
        } else if (arg == "--scene") {
            if (!value(v)) return result;
            if (v.empty()) {
                result.error = "--scene wants a scene name";
                return result;
            }
            o.scene = v;
        } else if (arg == "--android") {
            o.android = true;
        } else if (arg == "--real-time") {
            o.realTime = true;
        } else if (arg == "--input") {
            if (!value(v)) return result;
            if (v.empty()) {
                result.error = "--input wants a file";
                return result;
            }
            o.inputFile = v;
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    // Checked after the loop so that the order of the two options does not matter. "--frames 600
    // --seconds 5" is refused even though 600 is the default.
    if (framesGiven && o.seconds) result.error = "give --frames or --seconds, not both";
    return result;
}

}  // namespace tarnvale::app
