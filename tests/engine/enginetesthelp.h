// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the engine tests: slot keys written as the charts print them,
// and snapshots of every text a press may change.
#include "engine/chartmodel.h"
#include "engine/chartpasses.h"
#include "engine/templatecatalog.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillon::test {

inline const ChartTemplate& tmpl(const std::string& name)
{
    const ChartTemplate* t = TemplateCatalog::byName(name);
    if (!t)
        throw std::invalid_argument("no template " + name);
    return *t;
}

struct Key {
    int array = -1;
    int index = 0;
};

// "lblWinner2(3)" -> array id and index; throws for a slot the template lacks.
inline Key key(const ChartTemplate& t, const std::string& text)
{
    const size_t open = text.find('(');
    Key k{t.arrayId(text.substr(0, open)), std::stoi(text.substr(open + 1))};
    if (k.array < 0 || !t.array(k.array).has(k.index))
        throw std::invalid_argument(t.name + " has no slot " + text);
    return k;
}

// Every highlighted player slot, in writing order: the seats of the playable matches.
inline std::vector<Key> highlightedSlots(const ChartModel& c)
{
    std::vector<Key> out;
    const ChartTemplate& t = c.chartTemplate();
    for (size_t id = 0; id < t.arrays.size(); ++id)
        if (t.isPlayerArray(static_cast<int>(id)))
            for (int k : t.arrays[id].indices)
                if (c.highlighted(static_cast<int>(id), k))
                    out.push_back({static_cast<int>(id), k});
    return out;
}

inline std::string name(const ChartTemplate& t, int array, int index)
{
    return t.array(array).name + "(" + std::to_string(index) + ")";
}

inline const std::string& at(const ChartModel& c, const std::string& slot)
{
    const Key k = key(c.chartTemplate(), slot);
    return c.text(k.array, k.index);
}

inline void set(ChartModel& c, const std::string& slot, const std::string& text)
{
    const Key k = key(c.chartTemplate(), slot);
    c.setText(k.array, k.index, text);
}

// Every slot text of the chart, keyed "array(index)".
inline std::map<std::string, std::string> texts(const ChartModel& c)
{
    std::map<std::string, std::string> out;
    const ChartTemplate& t = c.chartTemplate();
    for (size_t id = 0; id < t.arrays.size(); ++id)
        for (int i : t.arrays[id].indices)
            out[name(t, static_cast<int>(id), i)] = c.text(static_cast<int>(id), i);
    return out;
}

// The slots whose text changed, with their new text.
inline std::map<std::string, std::string> changes(const std::map<std::string, std::string>& before,
                                                  const std::map<std::string, std::string>& after)
{
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : after)
        if (before.at(k) != v)
            out[k] = v;
    return out;
}

// A started chart in which every player slot and place row holds its own key as text, so a
// copied text names where it came from. Recounted once, so later recounts change no text.
inline ChartModel labelled(const std::string& templateName)
{
    ChartModel c(tmpl(templateName));
    const ChartTemplate& t = c.chartTemplate();
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        if (a.kind == SlotArrayKind::Player || static_cast<int>(id) == t.idFinish)
            for (int i : a.indices)
                c.setText(static_cast<int>(id), i, name(t, static_cast<int>(id), i));
    }
    c.markStarted();
    ChartPasses::run(c);
    return c;
}

}  // namespace quillon::test
