#pragma once
// The city timers running on each plot, in the order they started; the first is the plot's running timer.
// The city keeps one as its `plotToTimerDic`; the timer engine adds and removes identifiers.

#include <map>
#include <string>
#include <vector>

namespace core {

class PlotTimerLists {
public:
    // Appends, making the plot's list for its first timer.
    void Add(const std::string& plot, const std::string& timerId) { lists_[plot].push_back(timerId); }
    // Removes only that identifier; a list left empty goes with it. Returns how many timers are left.
    std::size_t Remove(const std::string& plot, const std::string& timerId) {
        auto list = lists_.find(plot);
        if (list == lists_.end()) return 0;
        std::erase(list->second, timerId);
        const std::size_t left = list->second.size();
        if (left == 0) lists_.erase(list);
        return left;
    }
    // The plot's timers; empty when it has none.
    std::vector<std::string> GetTimerIdRunningOnPlot(const std::string& plot) const {
        auto list = lists_.find(plot);
        return list == lists_.end() ? std::vector<std::string>{} : list->second;
    }
    bool Contains(const std::string& plot) const { return lists_.contains(plot); }

private:
    std::map<std::string, std::vector<std::string>> lists_;
};

}  // namespace core
