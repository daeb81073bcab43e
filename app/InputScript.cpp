/*
 * Turns the text of an input script into two lists, touches and typed texts, each sorted by time.
 * ParseInputScript takes one line at a time, splits it into words and chooses the text or the
 * touch form by the second word; numbers go through ParseNumber, phases through ParsePhase. The
 * first bad line ends the parse with empty lists and an error that names it, so a script is taken
 * whole or not at all.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/ParseNumber.h"

namespace tarnvale::app {
namespace {

bool ParsePhase(const std::string& word, engine::TouchPhase& phase) {
    static const std::pair<const char*, engine::TouchPhase> kPhases[] = {{"began", engine::TouchPhase::Began},
                                                                         {"moved", engine::TouchPhase::Moved},
                                                                         {"stationary", engine::TouchPhase::Stationary},
                                                                         {"ended", engine::TouchPhase::Ended},
                                                                         {"canceled", engine::TouchPhase::Canceled}};
    for (const auto& [name, value] : kPhases) {
        if (word == name) {
            phase = value;
            return true;
        }
    }
    return false;
}

}  // namespace

InputScript ParseInputScript(const std::string& text) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the script.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        auto fail = [&](const std::string& why) {
            script.touches.clear();
            script.texts.clear();
            script.error = "line " + std::to_string(number) + ": " + why;
            return script;
        };
        // Checked before the five-word rule below, since typed text may have any number of words:
        // "1 type 0 10 20" is text, not a touch.
        if (w.size() >= 2 && (w[1] == "type" || w[1] == "submit")) {
            TimedText typed;
            if (!ParseNumber(w[0], typed.time) || !std::isfinite(typed.time) || typed.time < 0) {
                return fail("bad time '" + w[0] + "'");
            }
            if (w[1] == "submit") {
                if (w.size() != 2) return fail("expected <seconds> submit");
                typed.text = "\n";
            } else {
                // The text is the rest of the line after one blank, inner blanks kept.
                const std::size_t at = line.find("type", line.find(w[0]) + w[0].size());
                // In "2 type a b" the word "type" starts at index 2, so the text starts at 2 + 5 =
                // 7 and is "a b".
                if (w.size() < 3 || at + 5 > line.size()) return fail("expected <seconds> type <text>");
                typed.text = line.substr(at + 5);
            }
            script.texts.push_back(std::move(typed));
            continue;
        }
        if (w.size() != 5) return fail("expected <seconds> <phase> <finger> <x> <y>");
        TimedTouch t;
        float x = 0, y = 0;
        // from_chars also reads "inf" and "nan"; a NaN time would break the ordering that the
        // sorts below rely on.
        if (!ParseNumber(w[0], t.time) || !std::isfinite(t.time) || t.time < 0) return fail("bad time '" + w[0] + "'");
        if (!ParsePhase(w[1], t.touch.phase)) return fail("unknown phase '" + w[1] + "'");
        if (!ParseNumber(w[2], t.touch.fingerId) || t.touch.fingerId < 0) return fail("bad finger '" + w[2] + "'");
        if (!ParseNumber(w[3], x) || !ParseNumber(w[4], y) || !std::isfinite(x) || !std::isfinite(y)) {
            return fail("bad position '" + w[3] + " " + w[4] + "'");
        }
        t.touch.position = {x, y};
        script.touches.push_back(t);
    }
    // Stable, so touches with equal times keep their script order: a began and an ended both at 1
    // stay in that order. The runner walks each list forward once.
    std::stable_sort(script.touches.begin(), script.touches.end(),
                     [](const TimedTouch& a, const TimedTouch& b) { return a.time < b.time; });
    std::stable_sort(script.texts.begin(), script.texts.end(),
                     [](const TimedText& a, const TimedText& b) { return a.time < b.time; });
    return script;
}

}  // namespace tarnvale::app
