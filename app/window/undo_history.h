#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace app {

/// A bounded history of states to go back and forth between, for a text box's undo and redo. It
/// knows nothing of text boxes: the box hands it a state before each edit and asks for one back.
/// QLineEdit's own history has no bound, and a long session would keep every keystroke; this one
/// keeps at most `maxSteps` states each way, and no more than `maxWeight` in all (the characters
/// of the texts, say), letting the oldest go first, but always the latest one.
template <typename Step> class UndoHistory {
public:
    using Weigh = std::size_t (*)(const Step&);

    UndoHistory(std::size_t maxSteps, std::size_t maxWeight, Weigh weigh)
        : m_maxSteps(maxSteps)
        , m_maxWeight(maxWeight)
        , m_weigh(weigh) {}

    /// An edit is about to change `before`. Where it starts a step of its own, `before` becomes
    /// the state to go back to; where it goes on with the step under way (a run of typing), the
    /// state before that step stays. Either way, nothing is left to redo.
    void edit(Step before, bool newStep) {
        if (newStep)
            remember(m_undo, std::move(before));
        m_redo.clear();
    }

    /// The state to go back to from `current`, which becomes the state to redo; nothing where
    /// there is no step back.
    std::optional<Step> undo(Step current) { return restore(m_undo, m_redo, std::move(current)); }
    /// The state undone last, from `current`, which becomes a step back again.
    std::optional<Step> redo(Step current) { return restore(m_redo, m_undo, std::move(current)); }

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }

private:
    void remember(std::deque<Step>& steps, Step step) {
        steps.push_back(std::move(step));
        while (steps.size() > m_maxSteps || (steps.size() > 1 && weightOf(steps) > m_maxWeight))
            steps.pop_front();
    }

    std::optional<Step> restore(std::deque<Step>& from, std::deque<Step>& to, Step current) {
        if (from.empty())
            return std::nullopt;
        remember(to, std::move(current));
        Step step = std::move(from.back());
        from.pop_back();
        return step;
    }

    std::size_t weightOf(const std::deque<Step>& steps) const {
        std::size_t total = 0;
        for (const Step& step : steps)
            total += m_weigh(step);
        return total;
    }

    std::size_t m_maxSteps;
    std::size_t m_maxWeight;
    Weigh m_weigh;
    std::deque<Step> m_undo;
    std::deque<Step> m_redo;
};

} // namespace app
